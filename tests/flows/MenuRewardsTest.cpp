// The rewards on the main page: the offer cycle's pop-ups, the gift button
// and trophy badge, and the grown-ups' switch for advert cards.
#include <gtest/gtest.h>

#include "flows/FlowSupport.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct MenuRewards : ::testing::Test {
  GameHarness h;
  void Open(int showing) {
    h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
    h.engine().prefs().SetInt(keys::RandomSelected, showing);
    h.Load("Main_Page");
    h.Frames(2);
  }
};

TEST_F(MenuRewards, OfferCycleShowsTheRatingThenTheGiftBox) {
  Open(3);
  EXPECT_TRUE(h.IsShown("RateUsOffer"));
  EXPECT_FALSE(h.IsShown("GiftBoxes"));
  ASSERT_TRUE(h.Tap("RateUsNow"));
  EXPECT_TRUE(h.IsShown("ParentalGate"));  // rating is for grown-ups
  Open(4);
  EXPECT_FALSE(h.IsShown("RateUsOffer"));
  EXPECT_TRUE(h.IsShown("GiftBoxes"));
  EXPECT_TRUE(h.IsShown("GiftButton"));
  EXPECT_TRUE(h.IsShown("AchievementTimer"));
}

TEST_F(MenuRewards, GrownUpSwitchTurnsAdvertCardsOffBehindTheGate) {
  Open(0);
  ASSERT_TRUE(h.Tap("SettingsButton"));
  ASSERT_TRUE(h.Tap("SettingsAdverts"));
  EXPECT_TRUE(h.IsShown("ParentalGate"));
  EXPECT_EQ(h.StoredInt(keys::AdvertCardsOff), 0);
  h.Hold("GateSpotA");
  h.Hold("GateSpotB");
  h.Seconds(3.1);
  h.Release("GateSpotA");
  h.Release("GateSpotB");
  EXPECT_EQ(h.StoredInt(keys::AdvertCardsOff), 1);
  h.Frames(1);
  EXPECT_TRUE(h.IsShown("SettingsAdvertsOff"));
}

}  // namespace
}  // namespace bb
