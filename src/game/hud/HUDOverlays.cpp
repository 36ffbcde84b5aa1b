// What the overlay shows besides the briefcase: the black panel that says how much time has passed while a room
// changes behind it, the bars of a cut scene, the achievement bar, the map icon, and the pager icon's blink.
#include <algorithm>
#include <cctype>

#include "engine/Label.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/achievements/Achievements.h"
#include "game/hud/HUD.h"
#include "game/hud/HudHooks.h"
#include "game/room/Fades.h"
#include "game/state/Tools.h"
#include "game/ui/ScreenEdge.h"

namespace game {

namespace {

constexpr float MAP_ICON_ALPHA = 0.6f;
constexpr float MAP_ICON_FADE = 0.5f;
constexpr float PAGER_BLINK = 0.5f;
constexpr int PAGER_BLINKS = 2;

// Starts the tween at once and returns the running one, so a caller can still chain OnComplete on
// it. The bar keeps the x it has at the moment of the call.
engine::Tween& SlideTo(engine::Object& bar, float y, float seconds, engine::Ease ease) {
  auto& tween = Game::Current().World().GetTweens().Play(engine::MoveTo(bar, {bar.position.x, y}, seconds));
  tween.SetEase(ease);
  return tween;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

// Runs in two stages. The panel fades in, and at full cover the text is set and middleCallback
// runs, hidden from the player. A second sequence then holds, clears the text, fades out and calls
// finalCallback. Without a panel both callbacks still run, at once and in the same order, so
// callers may rely on them for game logic.
void HUD::ShowTimePassed(const std::string& value, std::function<void()> middleCallback,
                         std::function<void()> finalCallback) {
  showingTimePassed = true;
  Tools::HideBackButton();
  engine::Object* panel = timePassedPanel.Get();
  if (!panel) {
    if (middleCallback) middleCallback();
    showingTimePassed = false;
    if (finalCallback) finalCallback();
    return;
  }
  panel->SetActive(true);
  auto& tweens = GetWorld().GetTweens();
  tweens.Play(engine::AlphaTo(*panel, 1, TIME_PASSED_FADE))
      .OnComplete([this, value, middle = std::move(middleCallback), final = std::move(finalCallback)]() mutable {
        SetTimePassedText(value);
        if (middle) middle();
        // Looked up afresh, as the pointer taken before the fade may be stale by now, and middle
        // has just run code that can change the room.
        engine::Object* shown = timePassedPanel.Get();
        if (!shown) return;
        auto out = std::make_unique<engine::Sequence>();
        out->AppendInterval(TIME_PASSED_HOLD)
            .AppendCallback([this] { SetTimePassedText(""); })
            .Append(engine::AlphaTo(*shown, 0, TIME_PASSED_FADE))
            .OnComplete([this, final = std::move(final)] {
              // Lowered before the final callback, so code run from there already sees the overlay
              // as finished. The path without a panel keeps the same order.
              showingTimePassed = false;
              if (timePassedPanel) timePassedPanel->SetActive(false);
              if (final) final();
            });
        out->SetOwner(this);
        GetWorld().GetTweens().Play(std::move(out));
      });
}

void HUD::SetTimePassedText(const std::string& t) {
  engine::Object* message = timePassedPanel ? timePassedPanel->Find("Message") : nullptr;
  if (engine::Label* label = message ? message->GetInChildren<engine::Label>() : nullptr) label->SetText(t);
}

engine::Object* HUD::CutSceneBars() const {
  // A room may bring its own bars; the overlay's wait hidden.
  if (engine::Object* room = GetWorld().Find("CutScene")) return room;
  return Child("CutScene");
}

void HUD::ShowCutScene() {
  engine::Object* bars = CutSceneBars();
  engine::Object* top = bars ? bars->Find("Top") : nullptr;
  engine::Object* bottom = bars ? bars->Find("Bottom") : nullptr;
  if (!top || !bottom) return;
  // Raised only once both bars are found, since it is the end of the bottom bar's slide in
  // HideCutScene that lowers it.
  showingCutScene = true;
  // The bars wait off the screen while the cut scene is over, so they start from there.
  const float height = DrawnHeight(*top);
  // Bars that are already active are not put back to the edge; they slide on from wherever they
  // stand.
  if (!bars->ActiveSelf()) {
    top->position.y = HiddenY(*top, height, true);
    bottom->position.y = HiddenY(*bottom, height, false);
    bars->SetActive(true);
  }
  // The target is one bar height inwards from the hidden place. If HiddenY gave 590 for a top bar
  // 100 high, the bar would stop at 490; the bottom one mirrors this with a plus.
  SlideTo(*top, HiddenY(*top, height, true) - height, CUT_SCENE_SPEED, engine::Ease::InSine);
  SlideTo(*bottom, HiddenY(*bottom, height, false) + height, CUT_SCENE_SPEED, engine::Ease::InSine);
}

void HUD::HideCutScene() {
  engine::Object* bars = CutSceneBars();
  engine::Object* top = bars ? bars->Find("Top") : nullptr;
  engine::Object* bottom = bars ? bars->Find("Bottom") : nullptr;
  if (!top || !bottom) return;
  // The bottom bar's way out is measured by the top one, as both are of one height.
  const float height = DrawnHeight(*top);
  // The callback runs after the slide, when a room's own bars may be gone, so it holds a handle
  // and tests it instead of keeping the raw pointer.
  engine::Handle<engine::Object> group = bars;
  SlideTo(*top, HiddenY(*top, height, true), CUT_SCENE_SPEED, engine::Ease::OutSine);
  // One callback is enough for both bars, as both slides start together and last CUT_SCENE_SPEED.
  SlideTo(*bottom, HiddenY(*bottom, height, false), CUT_SCENE_SPEED, engine::Ease::OutSine).OnComplete([this, group] {
    showingCutScene = false;
    if (group) group->SetActive(false);
  });
}

void HUD::ShowAchievement(const Achievements& achievement) {
  engine::Object* bar = achievementsBar.Get();
  if (!bar) return;
  // A Name of "NightOwl" gives the keys "achievement_nightowl_title" and
  // "achievement_nightowl_desc".
  const std::string key = "achievement_" + Lower(achievement.Name);
  for (const auto& [child, suffix] : {std::pair{"Title", "_title"}, std::pair{"Content", "_desc"}}) {
    engine::Object* holder = bar->FindDeep(child);
    if (engine::Label* label = holder ? holder->GetInChildren<engine::Label>() : nullptr)
      label->SetText(LookUpText(key + suffix));
  }
  const float height = DrawnHeight(*bar);
  if (!bar->ActiveSelf()) {
    bar->position.y = HiddenY(*bar, height, true);
    bar->SetActive(true);
  }
  // The way out is chained to the end of the way in, so the stay is counted from when the bar is
  // fully shown.
  SlideTo(*bar, HiddenY(*bar, height, true) - height, ACHIEVEMENT_SPEED, engine::Ease::InSine).OnComplete([this] {
    HideAchievement();
  });
}

// Waits ACHIEVEMENT_STAY, then slides the bar out. The target is worked out now, before the wait.
// The bar is left active, so the next ShowAchievement skips the placing and slides in from where
// this one ended.
void HUD::HideAchievement() {
  engine::Object* bar = achievementsBar.Get();
  if (!bar) return;
  auto away = std::make_unique<engine::Sequence>();
  away->AppendInterval(ACHIEVEMENT_STAY);
  auto slide = engine::MoveTo(*bar, {bar->position.x, HiddenY(*bar, DrawnHeight(*bar), true)}, ACHIEVEMENT_SPEED);
  slide->SetEase(engine::Ease::OutSine);
  away->Append(std::move(slide));
  away->SetOwner(this);
  GetWorld().GetTweens().Play(std::move(away));
}

void HUD::ActivateSnowMap() {
  if (!mapIcon) return;
  mapIcon->SetActive(true);
  GetWorld().GetTweens().Play(engine::GroupAlphaTo(*mapIcon, MAP_ICON_ALPHA, MAP_ICON_FADE));
}

void HUD::DeactivateSnowMap() {
  if (!mapIcon) return;
  GetWorld().GetTweens().Play(engine::GroupAlphaTo(*mapIcon, 0, MAP_ICON_FADE));
}

// Does nothing while an earlier blink runs, as animatingHint stays up until the sequence
// completes, nor while the pause modal is open.
void HUD::PagerIconEffect(bool addVibration) {
  if (animatingHint || !pagerIcon || GetWorld().Find("PauseModal")) return;
  SetPagerOn(true);
  animatingHint = true;
  const engine::Handle<engine::Object> pagerInv = inventory ? inventory->FindDeep("PagerInv") : nullptr;
  auto blink = std::make_unique<engine::Sequence>();
  // One pass switches the pager off after 0.5 seconds and on again after 1, so however many passes
  // run, the blink ends with the pager on. Without a "PagerInv" object the callbacks change
  // nothing, but the sequence still runs and lowers animatingHint.
  blink->AppendInterval(PAGER_BLINK)
      .AppendCallback([this, pagerInv] {
        if (pagerInv) SetPagerOn(false);
      })
      .AppendInterval(PAGER_BLINK)
      .AppendCallback([this, pagerInv] {
        if (pagerInv) SetPagerOn(true);
      })
      .SetLoops(PAGER_BLINKS);
  blink->OnComplete([this] { animatingHint = false; });
  blink->SetOwner(this);
  pagerSequence = &GetWorld().GetTweens().Play(std::move(blink));
  if (addVibration) PlayClip(Sound::smsTone);
}

}  // namespace game
