// How the player gets a hint: always the next unsolved step of the mission, in the order of its hint list, shown on
// the pager. A hint seen before, the tutorial mission and the states with nothing left to hint are free; any other
// is offered behind a question first. The game controller forwards its hint calls here under the same names.
#pragma once

#include <string>
#include <string_view>

namespace game {

class HintOffer {
 public:
  static constexpr std::string_view OFFER_MODAL = "HintOfferModal";
  static constexpr std::string_view HELP_EMPTY = "help_empty";
  static constexpr std::string_view HELP_EMPTY_BEFORE_WIN = "help_empty_1";
  static constexpr std::string_view HELP_PUT_BACK = "help_put_back";
  static constexpr std::string_view HELP_DIRECT = "help_direct_";

  // For the game controller's current mission (the stored one when no controller runs).
  HintOffer();
  explicit HintOffer(std::string mission) : mission_(std::move(mission)) {}
  const std::string& MissionName() const { return mission_; }

  // The first key of the mission's hint list not yet earned; "null" when none is left.
  std::string GetPrefHelp() const;
  // What a request would show, by kind: "help_empty", "help_put_back", "help_direct_<mission>" or "help_empty_1".
  std::string GetHelpString() const;
  // The player asks for a hint; `clicked` when by the pager icon.
  void ShowAdsModal(bool clicked) const;
  // Shows the current hint on the pager, or closes an open hint.
  void ShowPager() const;
  void ShowRegularRewrdedModal(bool clicked) const;
  void WatchRewardedAd(bool clicked) const;
  void OnRewardedFailed(bool isInterReward) const;

  // The mission key that marks a hint seen, which is also its text key.
  std::string HintKey(std::string_view progressKey) const;

 private:
  std::string mission_;
};

}  // namespace game
