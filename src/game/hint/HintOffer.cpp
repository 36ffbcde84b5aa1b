/*
 * Decides whether a hint is shown at once or has to be earned, and carries the request through to
 * the pager. ShowAdsModal sends free hints straight to ShowPager and puts a yes/no question before
 * the others. A yes leads to WatchRewardedAd; an earned reward queues ShowPager, and a failed one
 * goes to OnRewardedFailed, which tries an interstitial instead. The answers may come long after
 * the call, so the callbacks carry their own copy of the offer, and ShowPager works out the text
 * only when it runs.
 */
#include "game/hint/HintOffer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <spdlog/spdlog.h>

#include "engine/World.h"
#include "game/Constants.h"
#include "game/Game.h"
#include "game/controller/GameController.h"
#include "game/dialog/DialogHooks.h"
#include "game/hint/Pager.h"
#include "game/mission/Mission.h"
#include "game/state/Tools.h"
#include "game/text/Texts.h"

namespace game {

namespace {

// Modals under which a hint stays away: the pause and the two option screens.
constexpr std::array<std::string_view, 3> kPauseModals{"PauseModal", "ConfigurationModal", "ControlsUIModal"};
// Tutorial pages stay open when a hint is asked for.
constexpr std::array<std::string_view, 4> kTutorialPages{"help_1", "help_2", "help_3", "help_4"};

engine::World& W() {
  return Game::Current().World();
}

bool AnyExists(std::span<const std::string_view> names) {
  return std::ranges::any_of(names, [](std::string_view name) { return W().Find(name) != nullptr; });
}

void Report(std::string_view event) {
  if (dialogHooks().report) dialogHooks().report(event);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

HintOffer::HintOffer() {
  // The stored mission is used not only without a controller but also while the controller has no
  // mission set.
  const GameController* controller = GameController::instance();
  mission_ =
      controller && !controller->currentMission.empty() ? controller->currentMission : Tools::GetCurrentMission();
}

std::string HintOffer::HintKey(std::string_view progressKey) const {
  // Mission "Train" and step "door" give "help_direct_train_door"; only the mission part is
  // lowered, the step keeps its case.
  return std::string(HELP_DIRECT) + Lower(mission_) + "_" + std::string(progressKey);
}

// The hint list sets the order, not the order of earning: with a list of a, b, c and both c and a
// earned, the answer is b. The word "null" is an ordinary string that callers compare with, so no
// step may bear that name.
std::string HintOffer::GetPrefHelp() const {
  const std::vector<std::string> earned = Tools::GetProgressList(mission_);
  for (const std::string& key : Tools::GetHelpValues(mission_))
    if (std::ranges::find(earned, key) == earned.end()) return key;
  return "null";
}

std::string HintOffer::GetHelpString() const {
  if (Tools::GetPrefBool(mission_, PREFS_SUCCESS, false))
    return std::string(Tools::GetMissionExtrasPercentage(mission_) >= 100 ? HELP_EMPTY : HELP_PUT_BACK);
  return GetPrefHelp() != "null" ? std::string(HELP_DIRECT) + Lower(mission_) : std::string(HELP_EMPTY_BEFORE_WIN);
}

void HintOffer::ShowAdsModal(bool clicked) const {
  // When no step is left this looks up a key ending in "_null", which does not matter: the text is
  // then one of the three free kinds whatever the lookup says.
  const bool seen = Tools::GetPrefBool(mission_, HintKey(GetPrefHelp()), false);
  const std::string text = GetHelpString();
  const Mission* record = Game::Current().FindMission(mission_);
  const bool free = text == HELP_EMPTY || text == HELP_EMPTY_BEFORE_WIN || text == HELP_PUT_BACK || seen ||
                    (record && record->freeHints);
  if (free) {
    if (clicked) Tools::SetPrefGlobalBool(PREFS_PAGER_USED, true);
    return ShowPager();
  }
  // One question at a time, and none under the pause or the options: its answer would have nowhere to show.
  if (W().Find(OFFER_MODAL) || AnyExists(kPauseModals)) return;
  Report("Hint_Modal_Show");
  Report("Hint_Modal_Show_Regular_Rewarded");
  ShowRegularRewrdedModal(clicked);
}

void HintOffer::ShowPager() const {
  // An open pager turns the request into a toggle: a hint is closed, a tutorial page stays, and in
  // neither case does a second pager appear.
  if (engine::Object* open = W().Find("Pager")) {
    Pager* pager = open->Get<Pager>();
    if (pager && std::ranges::find(kTutorialPages, pager->currentKey) == kTutorialPages.end()) pager->Close();
    return;
  }
  // Comes before the check for pause modals, so the icon stops blinking even when the pager is
  // then held back.
  if (dialogHooks().stopPagerBlink) dialogHooks().stopPagerBlink();
  if (AnyExists(kPauseModals)) return;
  if (GameController* controller = GameController::instance()) controller->PlaySound(Sound::pager);
  engine::Object* made = W().Instantiate(Pager::TEMPLATE);
  Pager* pager = made ? made->Get<Pager>() : nullptr;
  if (!pager) {
    spdlog::error("The template {} has no pager", Pager::TEMPLATE);
    if (made) made->Destroy();
    return;
  }
  std::string text;
  if (Tools::GetPrefBool(mission_, PREFS_SUCCESS, false)) {
    text = Tools::GetMissionExtrasPercentage(mission_) >= 100 ? HELP_EMPTY : HELP_PUT_BACK;
  } else if (const std::string next = GetPrefHelp(); next != "null") {
    text = HintKey(next);
    // Marks the hint as seen under the same key that ShowAdsModal reads, which makes asking for
    // this step again free.
    Tools::SetPrefBool(mission_, text, true);
  } else {
    text = HELP_EMPTY_BEFORE_WIN;
  }
  pager->Show(true, true, text);
}

void HintOffer::ShowRegularRewrdedModal(bool clicked) const {
  const auto cancelled = [] { Report("Hint_Modal_Clicked_Cancel"); };
  const HintOffer self = *this;
  YesNoQuestion question{
      Tools::GetString("watch_ad"),
      Tools::GetString("watch_ad_content"),
      Tools::GetString("Yes"),
      Tools::GetString("No"),
      [self, clicked] { self.WatchRewardedAd(clicked); },
      cancelled,
      cancelled,
  };
  if (!dialogHooks().showYesNo) {
    spdlog::error("No yes/no modal to offer the hint with");
    return;
  }
  // The name is what ShowAdsModal searches for to keep a second question from opening over this
  // one.
  if (engine::Object* modal = dialogHooks().showYesNo(std::move(question))) modal->SetName(std::string(OFFER_MODAL));
}

void HintOffer::WatchRewardedAd(bool clicked) const {
  Report("Hint_Modal_Clicked_Watch");
  const HintOffer self = *this;
  auto done = [self, clicked](bool earned) {
    if (!earned) return self.OnRewardedFailed(false);
    Report("Hint_Rewarded_Success");
    if (clicked) Tools::SetPrefGlobalBool(PREFS_PAGER_USED, true);
    // Queued instead of called here, so the pager is not created from inside the advert's own
    // callback.
    GameController::Enqueue([self] { self.ShowPager(); });
  };
  if (dialogHooks().showRewardedAd) {
    dialogHooks().showRewardedAd(std::move(done));
  } else {
    // No advert service: the reward is never earned, and the answer comes through the queue as an advert's would.
    GameController::Enqueue([done] { done(false); });
  }
}

// A result of 0 still brings the hint, and any other result shows an error notice whose buttons
// have no actions. With neither advert hook set, a yes runs through done(false) to this method,
// then done(0), and ends with the hint on the pager.
void HintOffer::OnRewardedFailed(bool isInterReward) const {
  Report(isInterReward ? "Hint_Inter_Rewarded_Incomplete" : "Hint_Rewarded_Incomplete");
  const HintOffer self = *this;
  auto done = [self](int result) {
    if (result == 0) return GameController::Enqueue([self] { self.ShowPager(); });
    if (dialogHooks().showYesNo)
      dialogHooks().showYesNo({Tools::GetString("watch_ad"),
                               Tools::GetString("watch_ad_error"),
                               Tools::GetString("ButOK"),
                               Tools::GetString("ButCancel"),
                               {},
                               {},
                               {}});
  };
  if (dialogHooks().showInter) {
    dialogHooks().showInter(std::move(done));
  } else {
    // No advert service on a desktop: the interstitial counts as shown and closed at once.
    done(0);
  }
}

}  // namespace game
