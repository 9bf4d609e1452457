// The gift box on a menu screen, played through its own buttons: the offer
// cycle opens it, a box is chosen, the prize is claimed through a rewarded
// advert or declined; the gift button then waits for its timer.
#include <gtest/gtest.h>

#include "content/scenes/RewardPanels.h"
#include "flows/FlowSupport.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct GiftBoxFlow : ::testing::Test {
  GameHarness h{11};
  Engine& e = h.engine();

  void SetUp() override {
    e.RegisterScene("RewardsHost", [](Engine& en) {
      GameObject* canvas = ui::Canvas(en, "Canvas");
      AddRewardPanels(en, canvas, ui::At(1, 1, -140, -300, 170, 170), ui::At(1, 1, -140, -560, 170, 170));
    });
    e.prefs().SetInt(keys::RandomSelected, 4);  // this showing offers the gift box
    e.prefs().SetInt(keys::Coins, 0);
    h.Load("RewardsHost");
    h.Frames(2);
  }
};

TEST_F(GiftBoxFlow, ChosenBoxClaimedThroughTheAdvertStoresItsPrize) {
  ASSERT_TRUE(h.IsShown("GiftBoxes"));
  ASSERT_TRUE(h.Tap("GiftBox2"));
  h.Seconds(1);
  EXPECT_FALSE(h.IsShown("GiftBoxes"));
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 1);
  EXPECT_FALSE(h.IsShown("GiftClaim"));
  h.Seconds(2.5);
  ASSERT_TRUE(h.IsShown("GiftClaim"));
  ASSERT_TRUE(h.Tap("GiftClaim"));
  ASSERT_TRUE(h.RunUntil([&] { return h.StoredInt(keys::Coins) > 0 || e.prefs().HasKey(keys::SelectedCar); }, 8));
  const int coins = h.StoredInt(keys::Coins);
  if (coins > 0) {
    EXPECT_GE(coins, 500);
    EXPECT_LE(coins, 999);
  } else {
    EXPECT_GE(h.StoredInt(keys::SelectedCar), 3);
  }
}

TEST_F(GiftBoxFlow, DeclinedBoxStoresNothingAndTheGiftButtonWaits) {
  ASSERT_TRUE(h.Tap("GiftBox0"));
  h.Seconds(6.5);
  ASSERT_TRUE(h.Tap("GiftNoThanks"));
  h.Seconds(1);
  EXPECT_FALSE(h.IsShown("GiftOpen"));
  EXPECT_EQ(h.StoredInt(keys::Coins), 0);
  EXPECT_FALSE(e.prefs().HasKey(keys::SelectedCar));
  EXPECT_TRUE(h.IsShown("GiftCountdown"));
  EXPECT_EQ(h.Label("GiftTimerText").substr(0, 5), "23:59");
  EXPECT_FALSE(h.Find("GiftButton")->GetComponent<Button>()->interactable);
}

TEST_F(GiftBoxFlow, BoxesCanBeLeftWithoutChoosing) {
  ASSERT_TRUE(h.Tap("GiftBoxesClose"));
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("GiftBoxes"));
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 0);
}

}  // namespace
}  // namespace bb
