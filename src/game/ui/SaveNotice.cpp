/*
 * Watches the store's save state frame by frame and slides a slip in from the top edge when that
 * state changes, or again while a failure lasts. The slip is made at the first showing and reused,
 * its words and mark chosen by the outcome. Since failing_ starts false, saves that work from the
 * start show nothing.
 */
#include "game/ui/SaveNotice.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/KeptInstance.h"
#include "game/ui/ScreenEdge.h"

namespace game {

namespace {

using Kept = KeptInstance<SaveNotice>;

struct Words {
  std::string_view title, body, mark;
};
constexpr Words FAILED{"save_failed_title", "save_failed_body", "Failed"};
constexpr Words SAVED{"save_again_title", "save_again_body", "Saved"};

void SetKey(engine::Object& slip, std::string_view child, std::string_view key) {
  engine::Object* holder = slip.FindDeep(child);
  if (engine::Label* label = holder ? holder->GetInChildren<engine::Label>() : nullptr) label->SetKey(std::string(key));
}

}  // namespace

SaveNotice& SaveNotice::Instance(engine::World& world) {
  return Kept::Ensure(world, "SaveNotice");
}

SaveNotice* SaveNotice::Existing() {
  return Kept::Get();
}

SaveNotice::~SaveNotice() {
  Kept::Release(*this);
}

void SaveNotice::OnCreate() {
  Kept::Claim(*this);
}

void SaveNotice::OnFrame() {
  if (!Game::Exists()) return;
  const bool failing = Game::Current().GetStore().SaveFailed();
  // The reminder counts from the last showing: a failure shown at 10 s and still lasting is shown
  // again at 130 s.
  if (failing != failing_)
    Show(failing);
  else if (failing && GetWorld().Time() - shownAt_ >= REMIND)
    Show(true);
  failing_ = failing;
}

void SaveNotice::Show(bool failed) {
  shownAt_ = GetWorld().Time();
  if (!slip_) slip_ = GetWorld().Instantiate(kTemplate, &GetObject());
  engine::Object* slip = slip_.Get();
  if (!slip) return;
  const Words& words = failed ? FAILED : SAVED;
  SetKey(*slip, "Title", words.title);
  SetKey(*slip, "Content", words.body);
  // Goes through both marks, so that the one from an earlier showing is hidden.
  for (const Words* mark : {&FAILED, &SAVED})
    if (engine::Object* shown = slip->FindDeep(mark->mark)) shown->SetActive(mark == &words);

  const float height = DrawnHeight(*slip);
  const float hidden = HiddenY(*slip, height, true);
  // Left running, the earlier sequence would move the same slip and hide it at its end.
  if (motion_) motion_->Kill();
  // A slip still on screen slides on from where it is; only a hidden one starts beyond the edge.
  if (!slip->ActiveSelf()) {
    slip->position.y = hidden;
    slip->SetActive(true);
  }
  // One height below the hidden place: under an unscaled parent at the origin, a slip 100 high
  // goes from 650 to 550, its top at 600.
  auto down = engine::MoveTo(*slip, {slip->position.x, hidden - height}, SLIDE);
  down->SetEase(engine::Ease::InSine);
  auto up = engine::MoveTo(*slip, {slip->position.x, hidden}, SLIDE);
  up->SetEase(engine::Ease::OutSine);
  auto sequence = std::make_unique<engine::Sequence>();
  sequence->Append(std::move(down)).AppendInterval(STAY).Append(std::move(up));
  engine::Handle<engine::Object> shown = slip;
  sequence->OnComplete([shown] {
    if (shown) shown->SetActive(false);
  });
  sequence->SetOwner(this);
  motion_ = &GetWorld().GetTweens().Play(std::move(sequence));
}

}  // namespace game
