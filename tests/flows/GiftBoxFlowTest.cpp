// The gift box on a menu screen, played through its own buttons: the offer
// cycle opens it, a box is chosen, the prize is claimed through a rewarded
// advert or declined; the gift button then waits for its timer.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/SharedRewards.h"
#include "flows/FlowSupport.h"
#include "game/rewards/StartMoment.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"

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

// Opened, the lid swings back beside the box and leaves the prize that jumps
// out in the clear, a car or a pile of coins alike.
TEST_F(GiftBoxFlow, TheOpenLidLeavesThePrizeInTheClear) {
  std::set<std::string> seen;
  for (int opening = 0; opening < 12 && seen.size() < 2; ++opening) {
    e.prefs().SetInt(keys::RandomSelected, 4);
    e.prefs().SetInt(keys::TimeStartOf(1), 0);
    h.Load("RewardsHost");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("GiftBox" + std::to_string(opening % 3)));
    h.Seconds(4);  // the lid is open and the prize has landed
    const bool car = h.IsShown("GiftPrize");
    seen.insert(car ? "car" : "coins");
    const UiFrame lid = ComputeUiFrame(*h.Find("GiftLid"));
    for (const char* part : car ? std::vector<const char*>{"GiftPrize"} : std::vector<const char*>{"GiftCashCoin", "GiftCashText"}) {
      const UiFrame f = ComputeUiFrame(*h.Find(part));
      const Vec2 c = f.Center(), half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
      int covered = 0;  // of a grid of points over the part
      for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
          covered += lid.Contains({c.x - half.x + half.x * 0.2f * static_cast<float>(i),
                                   c.y - half.y + half.y * 0.2f * static_cast<float>(j)});
      EXPECT_EQ(covered, 0) << part << " lies under the lid";
    }
  }
  EXPECT_EQ(seen.size(), 2u) << "both kinds of prize were opened";
}

// The gift button and the offer of the gift box follow the gift timer as it
// stands when the screen opens, not its last tick: the button is locked in
// the very first frame while the timer runs, and a box due long ago is offered.
TEST_F(GiftBoxFlow, GiftButtonAndOfferFollowTheGiftTimerFromTheFirstFrame) {
  constexpr std::int64_t kNow = 1790000000, kHour = 3600;
  const struct {
    const char* name;
    bool started;
    std::int64_t startedAgo;
    int staleTimeLeft;
    bool running;
  } cases[] = {
      {"due 30 h ago, a stale time left", true, 30 * kHour, 3600, false},
      {"never started, a stale time left", false, 0, 86000, false},
      {"running for an hour, a stale 0", true, kHour, 0, true},
      {"running for an hour, a stale time far below 0", true, kHour, -2147483647 - 1, true},
      {"started while the clock was a day ahead", true, -24 * kHour, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    e.SetWallClock(std::make_unique<ManualWallClock>(kNow, 0));
    e.prefs().SetInt(keys::RandomSelected, 4);
    e.prefs().SetInt(keys::TimeStartOf(1), c.started ? 1 : 0);
    e.prefs().SetText(keys::StringOf(1), StartMomentText(kNow - c.startedAgo));
    e.prefs().SetInt(keys::RemainingTime, c.staleTimeLeft);
    h.Load("RewardsHost");
    if (c.running) {
      ASSERT_TRUE(h.Tap("GiftButton"));  // in the screen's first frame
      EXPECT_FALSE(h.IsShown("GiftBoxes"));
      EXPECT_FALSE(h.Find("GiftButton")->GetComponent<Button>()->interactable);
      EXPECT_LT(h.Find("GiftButton")->GetComponent<Image>()->color.a, 1.0f) << "drawn faded, as it is locked";
      EXPECT_TRUE(h.IsShown("GiftCountdown"));
      EXPECT_NE(h.Label("GiftTimerText"), "");
      EXPECT_NE(h.Label("GiftTimerText"), "00:00:00");
    } else {
      h.Frames(1);
      EXPECT_TRUE(h.IsShown("GiftBoxes")) << "the box is due";
      EXPECT_TRUE(h.Find("GiftButton")->GetComponent<Button>()->interactable);
      EXPECT_EQ(h.Find("GiftButton")->GetComponent<Image>()->color.a, 1.0f);
    }
    EXPECT_GE(h.StoredInt(keys::RemainingTime), 0);
  }
}

}  // namespace
}  // namespace bb
