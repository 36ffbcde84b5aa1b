/*
 * Reads the settings through typed getters and the shared flags as a fresh run leaves them. The
 * tests pin down the default values, the neutral answer for a name or type that does not fit, and
 * the rule that the first manager made in a world is the one that stays.
 */
#include <gtest/gtest.h>

#include "../modal/ServicesFixture.h"
#include "game/config/Parameters.h"
#include "game/config/RemoteConfigManager.h"

namespace game {
namespace {

using ConfigTest = testing::ServicesFixture;

TEST_F(ConfigTest, ASecondCopyDestroysItselfAndTheTableHasOneEntryPerSetting) {
  RemoteConfigManager& first = RemoteConfigManager::Instance(world);
  engine::Object& placed = world.SceneRoot().AddChild("RemoteConfigManager");
  // This copy comes after Instance has made the first one, so it is the one that must go; the
  // frame that follows gives it time to do so before the count.
  placed.Add<RemoteConfigManager>();
  Frames();
  EXPECT_EQ(world.FindAll("RemoteConfigManager").size(), 1u);
  EXPECT_EQ(&RemoteConfigManager::Instance(world), &first);
  EXPECT_EQ(first.defaults.size(), 14u);
}

TEST_F(ConfigTest, SettingsAnswerTheirDefaultsAndAnUnknownOneReadsEmpty) {
  const RemoteConfigManager& config = RemoteConfigManager::Instance(world);
  EXPECT_EQ(config.GetIntRemoteConfigParameter("AdsTimeScenes"), 4);
  EXPECT_EQ(config.GetIntRemoteConfigParameter("AdsTimeLoseLab"), 90);
  EXPECT_EQ(config.GetIntRemoteConfigParameter("SceneLoaderTimeTrigger"), 60);
  EXPECT_EQ(config.GetIntRemoteConfigParameter("StarterScene"), 0);
  EXPECT_TRUE(config.GetBoolRemoteConfigParameter("RewardViewUsers"));
  EXPECT_EQ(config.GetStringRemoteConfigParameter("ComingSoonText"), "pre_register");
  // An unknown number reads as 0, which a caller cannot tell from a setting that really holds 0,
  // such as StarterScene above.
  EXPECT_EQ(config.GetIntRemoteConfigParameter("NoSuchSetting"), 0);
  EXPECT_EQ(config.GetStringRemoteConfigParameter("AdsTimeScenes"), "") << "a number is not read as a text";
  EXPECT_FALSE(config.GetBoolRemoteConfigParameter("NoSuchSetting"));
}

TEST_F(ConfigTest, AFreshRunHasOnlyTheLoadingFlagRaised) {
  EXPECT_TRUE(Parameters::LOADING_RC);
  EXPECT_FALSE(Parameters::SHOWING_MODAL || Parameters::FADING_MODAL || Parameters::ShownRateModalInSession ||
               Parameters::BackToGame);
  EXPECT_TRUE(Parameters::SELECTED_MISSION.empty());
}

}  // namespace
}  // namespace game
