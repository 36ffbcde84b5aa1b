// The names of the game's configuration settings, each equal to its own name.
#pragma once

#include <string_view>

namespace game::RemoteConfigParams {

inline constexpr std::string_view AdsTimeScenes = "AdsTimeScenes";
inline constexpr std::string_view AdsTimeLose = "AdsTimeLose";
inline constexpr std::string_view AdsTimeLoseLab = "AdsTimeLoseLab";
inline constexpr std::string_view AdsTimeScenesLab = "AdsTimeScenesLab";
inline constexpr std::string_view MonkeyTime = "MonkeyTime";
inline constexpr std::string_view SceneLoaderTimeTrigger = "SceneLoaderTimeTrigger";
inline constexpr std::string_view SceneLoaderWait = "SceneLoaderWait";
inline constexpr std::string_view RewardViewUsers = "RewardViewUsers";
inline constexpr std::string_view StarterScene = "StarterScene";
inline constexpr std::string_view ComingSoonUrlAndroid = "ComingSoonUrlAndroid";
inline constexpr std::string_view ComingSoonUrlIOS = "ComingSoonUrlIOS";
inline constexpr std::string_view ComingSoonText = "ComingSoonText";
// The game's store page, opened by the rate prompt, and the community's invite page; empty: no page.
inline constexpr std::string_view RateUrl = "RateUrl";
inline constexpr std::string_view CommunityUrl = "CommunityUrl";

}  // namespace game::RemoteConfigParams
