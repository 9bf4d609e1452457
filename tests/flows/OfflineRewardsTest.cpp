// Every button that offers a reward for an advert, pressed with no
// connection: no advert can play, and the press never goes unanswered. It
// gives its reward all the same; pressed again once used up or resting, it
// says not yet (a wobble and a boing) and pays nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/SharedOverlays.h"
#include "content/scenes/SharedRewards.h"
#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/effects/NotYetAnswer.h"
#include "game/garage/Car_Selection.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"
#include "platform/WallClock.h"

namespace bb {
namespace {

struct OfflineRewards : ::testing::Test {
  GameHarness h;
  void SetUp() override {
    h.engine().SetWallClock(std::make_unique<ManualWallClock>(1790000000, 0));
    AddAdvertCard(h.engine());  // as the game has it: online, a rewarded advert shows its card
    h.engine().RegisterScene("RewardsHost", [](Engine& en) {
      AddRewardPanels(en, ui::Canvas(en, "Canvas"), ui::At(1, 1, -140, -300, 170, 170), ui::At(1, 1, -140, -560, 170, 170));
    });
    GameManager::IsEndless = false;
  }
  void TearDown() override {
    Car_Selection::id = 0;
    GameManager::IsEndless = false;
  }
  SettingsStore& Prefs() { return h.engine().prefs(); }
  AdsManager& Ads() { return AdsManager::Ensure(h.engine()); }
  // A screen as the child finds it, without the offer pop-ups that come every few screens.
  void Open(const char* scene) {
    h.Load(scene);
    h.Seconds(1);
    for (const char* offer : {"RateUsOffer", "GiftBoxes", "AchievementPop"})
      if (GameObject* o = h.Find(offer)) o->SetActive(false);
    h.Frames(2);
  }
  // A career race driven to its results.
  bool RaceToTheResults() {
    Open("GamePlay");
    EXPECT_TRUE(h.Tap("PlayButton"));
    EXPECT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
    EXPECT_TRUE(h.Hold("GasPedal"));
    const bool done = h.RunUntil([&] { return h.IsShown("CoinPanel"); }, 90);
    h.Release("GasPedal");
    EXPECT_TRUE(done);
    return done && h.RunUntil([&] { return h.IsShown("CoinOfferBig") || h.IsShown("CoinOfferSmall"); }, 15);
  }
};

// After its reward a button is gone with its screen or pop-up, stays on
// screen used up, or rests and is found resting when its pop-up is reopened.
enum class Afterwards { Gone, UsedUp, ReopenedResting };

TEST_F(OfflineRewards, EveryAdvertButtonGivesItsRewardOrSaysNotYet) {
  using enum Afterwards;
  int coins = 0, doubled = 0;
  const struct Case {
    const char* what;
    std::function<bool()> reach;           // opens the screen and shows the button
    std::function<std::string()> button;   // the button then on screen
    std::function<bool()> granted;
    Afterwards afterwards;
  } cases[] = {
      {"free coins beside the wallet",
       [&] { Open("MiniGames"); return h.Tap("CoinOfferButton"); },
       [] { return "CoinOfferWatch"; }, [&] { return h.StoredInt(keys::Coins) == coins + 50; }, ReopenedResting},
      {"the garage's not-enough coins",
       [&] { Car_Selection::id = 1; Open("Car_Selection"); return h.Tap("Price5"); },
       [] { return "NotenoughWatch"; }, [&] { return h.StoredInt(keys::Coins) == coins + 50; }, ReopenedResting},
      {"the garage's coins tip",
       [&] { Car_Selection::id = 0; h.Load("Car_Selection"); h.Frames(2); return h.IsShown("UnlockCoins"); },
       [] { return "UnlockCoinsWatch"; }, [&] { return h.StoredInt(keys::Coins) == coins + 100; }, ReopenedResting},
      {"the balloon game's coins again",
       [&] {
         h.Load("Balloon_Pop");
         h.Frames(2);
         if (!Baloon_Handler::instance || !h.RunUntil([&] { return !Baloon_Handler::instance->isBaloon; }, 120)) return false;
         Baloon_Handler::instance->EarnCoin = 7;  // what this game earned
         h.Seconds(1.5);
         return true;
       },
       [] { return "BalloonCoinsAgain"; },
       [&] { return h.StoredInt(keys::Coins) == coins + 7 && h.StoredInt(keys::watcAdd) == 1; }, UsedUp},
      {"the race's coins doubled",
       [&] {
         // The run's coins are paid in first; they are what the offer pays again.
         if (!RaceToTheResults() || !h.RunUntil([&] { return h.StoredInt(keys::DoubleCoin) > 0; }, 10)) return false;
         doubled = h.StoredInt(keys::DoubleCoin);
         return true;
       },
       [&] { return std::string(h.IsShown("CoinOfferBig") ? "CoinOfferBig" : "CoinOfferSmall"); },
       [&] { return h.StoredInt(keys::Coins) == coins + doubled && h.StoredInt(keys::DoubleCoin) == 0; }, UsedUp},
      {"a step of the unlock meter",
       [&] {
         Open("GamePlay");
         h.Find("UnlockMeter")->SetActive(true);
         return h.RunUntil([&] { return h.IsShown("MeterIncrease"); }, 4);
       },
       [] { return "MeterIncrease"; }, [&] { return h.StoredInt(keys::PercentageCoun) == 50; }, UsedUp},
      {"the unlock meter's car",
       [&] {
         Prefs().SetInt(keys::PercentageCoun, 75);
         Prefs().SetFloat(keys::FillImage, 0.75f);
         Prefs().SetInt(keys::CurrentCount, 75);
         Open("GamePlay");
         h.Find("UnlockMeter")->SetActive(true);
         return h.RunUntil([&] { return h.IsShown("MeterClaim"); }, 4);
       },
       [] { return "MeterClaim"; }, [&] { return h.StoredInt(keys::SelectedCar) == 3; }, Gone},
      {"the gift box's prize",
       [&] {
         Prefs().SetInt(keys::RandomSelected, 4);  // this showing offers the gift box
         h.Load("RewardsHost");
         h.Frames(2);
         if (!h.Tap("GiftBox2")) return false;
         return h.RunUntil([&] { return h.IsShown("GiftClaim"); }, 5);
       },
       [] { return "GiftClaim"; }, [&] { return h.StoredInt(keys::Coins) > coins || Prefs().HasKey(keys::SelectedCar); },
       Gone},
      {"trying a map not yet open",
       [&] { Open("Map_Selection"); return h.IsShown("MapTry3"); },
       [] { return "MapTry3"; },
       [&] {
         return h.StoredInt(keys::SelectedTry) == 1 && h.StoredInt(keys::SelectedMap) == 3 &&
                h.engine().ActiveSceneName() == "Level_Selection";
       },
       Gone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs().DeleteAll();
    ApplyStartupDefaults(Prefs());
    Prefs().SetInt(keys::ScrollRectMove, 1);  // no first-visit glide of the garage list
    Ads().service.online = false;
    ASSERT_TRUE(c.reach()) << "the button is not reached";
    Ads().service.ClearRecord();
    coins = h.StoredInt(keys::Coins);
    const std::string button = c.button();
    ASSERT_TRUE(h.Tap(button));
    EXPECT_TRUE(h.RunUntil(c.granted, 10)) << "the reward is given";
    EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
    EXPECT_EQ(Ads().service.Count(AdRequest::Rewarded), 0) << "no advert waited on";

    if (c.afterwards == Gone) {
      h.Seconds(5);  // what the reward goes on to do (the gift box loads its screen again) is over
      continue;
    }
    if (c.afterwards == ReopenedResting) {
      ASSERT_TRUE(c.reach());
    }
    GameObject* o = h.Find(button);
    ASSERT_TRUE(h.IsShown(button));
    auto* b = o->GetComponent<Button>();
    EXPECT_FALSE(b->interactable && b->isActiveAndEnabled());
    auto* answer = o->GetComponent<NotYetAnswer>();
    ASSERT_NE(answer, nullptr);
    const int paid = h.StoredInt(keys::Coins), boings = answer->sound->playCount;
    ASSERT_TRUE(h.Tap(button));
    EXPECT_TRUE(answer->answering()) << "pressed again, it says not yet";
    EXPECT_EQ(answer->sound->playCount, boings + 1);
    h.Seconds(1);
    EXPECT_EQ(h.StoredInt(keys::Coins), paid) << "and pays nothing more";
  }
  Ads().service.online = true;
}

}  // namespace
}  // namespace bb
