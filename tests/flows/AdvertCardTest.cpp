// The advert card over a screen: a reward button the child taps, the card
// with its close button after the watch, the prize once it is closed, the
// back key, the grown-up switch that turns cards off, and the pacing of the
// cards nobody asked for.
#include <gtest/gtest.h>

#include "content/UiKit.h"
#include "content/scenes/SharedOverlays.h"
#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "game/shell/RewardVideoAdCaller_CB.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct AdvertCardFlow : ::testing::Test {
  GameHarness h;
  Engine& e = h.engine();

  void SetUp() override {
    AddAdvertCard(e);
    h.Load("MiniGames");
    h.Frames(2);
    e.prefs().SetInt(keys::Coins, 0);
    // A reward button on the screen: a hundred coins.
    GameObject* canvas = ui::Canvas(e, "RewardCanvas", 10);
    Button* b = ui::PictureButton(e, canvas, "CoinsForAdvert", "Icon_Ad", ui::At(0.5f, 0.5f, 0, 0, 250, 250));
    auto* caller = b->gameObject()->AddComponent<RewardVideoAdCaller_CB>();
    caller->RewardInteger = 5;
    b->AddListener([caller] { caller->CallRewardedVideo(); });
    h.Frames(1);
  }
};

TEST_F(AdvertCardFlow, CardClosesOnlyAfterItsWatchAndThenPays) {
  ASSERT_TRUE(h.Tap("CoinsForAdvert"));
  h.Frames(2);
  EXPECT_TRUE(h.IsShown("AdvertBackdrop"));
  EXPECT_TRUE(h.IsShown("AdvertReward"));
  EXPECT_FALSE(h.IsShown("AdvertClose"));
  EXPECT_FALSE(h.Tap("CoinsForAdvert") && !h.IsShown("AdvertBackdrop"));  // the card covers the screen
  h.Seconds(6);
  EXPECT_EQ(h.StoredInt(keys::Coins), 0);  // watched, not yet closed
  ASSERT_TRUE(h.IsShown("AdvertClose"));
  ASSERT_TRUE(h.Tap("AdvertClose"));
  h.Frames(3);
  EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
  EXPECT_EQ(h.StoredInt(keys::Coins), 100);
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::Rewarded, "WatchAdReward5"), 1);
}

TEST_F(AdvertCardFlow, BackKeyClosesTheCardOnceItCanClose) {
  ASSERT_TRUE(h.Tap("CoinsForAdvert"));
  h.Frames(2);
  h.Back();
  EXPECT_TRUE(h.IsShown("AdvertBackdrop"));
  h.Seconds(5.5);
  h.Back();
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
  EXPECT_EQ(h.StoredInt(keys::Coins), 100);
}

TEST_F(AdvertCardFlow, GrownUpSwitchPaysAtOnceWithoutACard) {
  e.prefs().SetInt(keys::AdvertCardsOff, 1);
  ASSERT_TRUE(h.Tap("CoinsForAdvert"));
  h.Frames(3);
  EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
  EXPECT_EQ(h.StoredInt(keys::Coins), 100);
}

// The pause menu, the level screen and the way home are what the child asked
// for: no card takes their place. A card owed by them comes when a race is
// over, once in that race.
TEST(AdvertCardPacing, NeverInPlaceOfWhatTheChildAskedForAndOncePerRaceAtItsEnd) {
  GameHarness h;
  Engine& e = h.engine();
  AddAdvertCard(e);
  LocalAdService& ads = AdsManager::Ensure(e).service;
  ads.quietStartSeconds = 0;
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
  for (int pause = 0; pause < 2; ++pause) {
    ASSERT_TRUE(h.Tap("PauseButton"));
    h.Frames(3);
    EXPECT_TRUE(h.IsShown("PauseMenu")) << "pause " << pause;
    EXPECT_FALSE(h.IsShown("AdvertBackdrop")) << "pause " << pause;
    ASSERT_TRUE(h.Tap("PauseResume"));
  }
  EXPECT_EQ(ads.Count(AdRequest::Interstitial, "LevelComplete"), 2) << "the requests are still made";
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 90)) << "the race is over";
  h.Release("GasPedal");
  h.Frames(2);
  EXPECT_TRUE(h.IsShown("AdvertBackdrop")) << "the owed card, at the break";
  h.Seconds(ads.watchSeconds + 0.5);
  ASSERT_TRUE(h.Tap("AdvertClose"));
  h.Frames(2);
  // Asked for next: the level screen comes up with no card over it.
  h.Load("Level_Selection");
  h.Seconds(2);
  EXPECT_GT(ads.Count(AdRequest::Interstitial, "Selection"), 0);
  EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
}

}  // namespace
}  // namespace bb
