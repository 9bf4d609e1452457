// Advert callers: interstitials on panels, rewarded adverts from buttons and
// the prize of every reward kind.
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AdsCaller_CB.h"
#include "game/ads/AdsManager.h"
#include "game/ads/RewardedAdAdapter.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/garage/Car_Selection.h"
#include "game/garage/Percentage_Controller.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/rewards/GifBoxMain_Controller.h"
#include "game/save/Keys.h"
#include "game/shell/RewardVideoAdCaller_CB.h"
#include "game/tracks/Level_Selection.h"
#include "game/tracks/Map_Selection.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Animation.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Plays adverts through the simulated service and checks what their callers do before, during and
// after one. A test builds a reward button of a given kind, asks for the advert and lets game time
// pass, since the prize is paid only when the advert has ended. It then reads the wallet, other
// stored keys and the screen objects the prize touches. The service counts requests by placement
// name, which shows whether an advert was asked for at all.
constexpr double kWatch = 7;  // long enough for any advert to be watched

struct AdvertFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  AdsManager* ads = nullptr;

  void SetUp() override {
    e.RegisterScene("Menu", [](Engine&) {});
    e.LoadSceneNow("Menu");
    ads = &AdsManager::Ensure(e);
  }
  // The Button sits on the same object as the caller, because some reward kinds disable it once
  // the prize is paid.
  RewardVideoAdCaller_CB* RewardButton(int kind) {
    GameObject* o = e.CreateObject("Reward" + std::to_string(kind));
    o->AddComponent<Button>();
    auto* caller = o->AddComponent<RewardVideoAdCaller_CB>();
    caller->RewardInteger = kind;
    return caller;
  }
};

TEST_F(AdvertFixture, InterstitialOnEveryShowingButNeverOnTheSplash) {
  GameObject* panel = e.CreateObject("Panel");
  // Inactive while the caller is added, so that its advert type is set before the first showing
  // asks for an advert.
  panel->SetActive(false);
  auto* caller = panel->AddComponent<AdsCaller_CB>();
  caller->AdsType = Adspref::GameEnd;
  for (int shown = 0; shown < 2; ++shown) {
    panel->SetActive(true);
    panel->SetActive(false);
  }
  GameObject* splash = e.CreateObject("Splash");
  splash->SetActive(false);
  auto* quiet = splash->AddComponent<AdsCaller_CB>();
  quiet->isSplash = true;
  splash->SetActive(true);
  // Two showings of the panel make two requests; the total staying at 2 after the splash was
  // activated proves the splash asked for none.
  EXPECT_EQ(ads->service.Count(AdRequest::Interstitial), 2);
  EXPECT_EQ(ads->service.Count(AdRequest::Interstitial, "GameEnd"), 2);
}

TEST_F(AdvertFixture, AdapterRaisesItsEventOnceAfterTheAdvert) {
  auto* adapter = e.CreateObject("Adapter")->AddComponent<RewardedAdAdapter>();
  adapter->PlacementName = "UnlockMap";
  int rewards = 0;
  adapter->OnRewardComplete.push_back([&] { ++rewards; });
  adapter->CallRewardedAd();
  // The call returns before the advert is over, so nothing has been paid yet.
  EXPECT_EQ(rewards, 0);
  h.Seconds(kWatch);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads->service.Count(AdRequest::Rewarded, "UnlockMap"), 1);
}

TEST_F(AdvertFixture, EachRewardKindPaysItsPrize) {
  struct Case {
    int kind;
    int coins;        // wallet after, from 1000
    bool buttonOff;   // the button is disabled afterwards
    int watched;      // "watcAdd" afterwards
  };
  // Only kinds 0 and 5 pay a fixed sum, 50 and 100. Several others act on a screen that is absent
  // here and must leave the wallet alone; 13 and -1 pay nothing either. Kind 10 has its own test
  // below.
  const Case cases[] = {{0, 1050, false, 0}, {1, 1000, false, 0}, {2, 1000, true, 1},  {3, 1000, false, 0},
                        {4, 1000, false, 0}, {5, 1100, false, 0}, {6, 1000, false, 0}, {7, 1000, false, 0},
                        {8, 1000, false, 0}, {9, 1000, true, 0},  {11, 1000, true, 0}, {12, 1000, false, 0},
                        {13, 1000, false, 0}, {-1, 1000, false, 0}};
  for (const Case& c : cases) {
    e.prefs().SetInt(keys::Coins, 1000);
    e.prefs().SetInt(keys::watcAdd, 0);
    RewardVideoAdCaller_CB* caller = RewardButton(c.kind);
    // Starts at a value the wallet never has here, so a handler that did not run cannot pass for
    // one that saw the coins.
    int seenCoins = -1;
    caller->OnWatchVideoSuccess.push_back([&] { seenCoins = e.prefs().GetInt(keys::Coins); });
    caller->CallRewardedVideo();
    h.Seconds(kWatch);
    EXPECT_EQ(seenCoins, 1000) << c.kind;  // the scene's handlers run before the prize
    EXPECT_EQ(h.StoredInt(keys::Coins), c.coins) << c.kind;
    EXPECT_EQ(!caller->GetComponent<Button>()->interactable, c.buttonOff) << c.kind;
    EXPECT_EQ(h.StoredInt(keys::watcAdd), c.watched) << c.kind;
    // The kind is part of the placement name, so each count stays at 1 although all cases share
    // one service.
    EXPECT_EQ(ads->service.Count(AdRequest::Rewarded, "WatchAdReward" + std::to_string(c.kind)), 1) << c.kind;
  }
}

TEST_F(AdvertFixture, FiftyCoinsRefreshTheWalletLabelAndCloseItsOffer) {
  GameObject* wallet = e.CreateObject("Wallet");
  auto* label = wallet->AddComponent<Coin_Update>();
  label->Coin_Text = e.CreateObject("WalletText", wallet)->AddComponent<Text>();
  GameObject* offer = e.CreateObject("GetCoins");
  label->GetCoinToPlayVideo = offer;
  // One frame lets the wallet label start before the coins change.
  h.Frames(1);
  // 70 + 50 gives the 120 on the label, which the reward itself has to refresh.
  e.prefs().SetInt(keys::Coins, 70);
  RewardButton(0)->CallRewardedVideo();
  h.Seconds(kWatch);
  EXPECT_EQ(label->Coin_Text->text, "120");
  EXPECT_FALSE(offer->activeSelf());
}

// Components of other screens, present but not started (their screens are elsewhere).
template <class T>
T* Waiting(Engine& e, const char* name) {
  GameObject* o = e.CreateObject(name);
  o->SetActive(false);
  return o->AddComponent<T>();
}

TEST_F(AdvertFixture, CoinRewardsOnTheGarageMapAndLevelScreens) {
  auto* garage = Waiting<Car_Selection>(e, "Garage");
  // The component does not start on its inactive object, so the test sets the shared instance by
  // hand; the reward reaches the screen through it. The map and level screens below need the same.
  Car_Selection::instance = garage;
  garage->coinprice = e.CreateObject("Price")->AddComponent<Text>();
  garage->Notenough = e.CreateObject("NotEnough");
  garage->UnlockCoins = e.CreateObject("UnlockCoins");
  auto* maps = Waiting<Map_Selection>(e, "Maps");
  Map_Selection::instance = maps;
  maps->Back = e.CreateObject("MapBack");
  maps->Back->SetActive(false);
  auto* levels = Waiting<Level_Selection>(e, "Levels");
  Level_Selection::instance = levels;
  levels->back = e.CreateObject("LevelBack");
  levels->back->SetActive(false);
  e.prefs().SetInt(keys::Coins, 10);
  RewardButton(0)->CallRewardedVideo();
  h.Seconds(kWatch);
  // 10 + 50. The second reward then adds 100 to reach 160, and each kind closes its own panel.
  EXPECT_EQ(garage->coinprice->text, "60");
  EXPECT_FALSE(garage->Notenough->activeSelf());
  EXPECT_TRUE(maps->Back->activeSelf());
  EXPECT_TRUE(levels->back->activeSelf());
  RewardButton(5)->CallRewardedVideo();
  h.Seconds(kWatch);
  EXPECT_EQ(h.StoredInt(keys::Coins), 160);
  EXPECT_FALSE(garage->UnlockCoins->activeSelf());
}

TEST_F(AdvertFixture, UnlockMeterClaimThroughTheAdvert) {
  auto* meter = Waiting<Percentage_Controller>(e, "Meter");
  Percentage_Controller::instance = meter;
  // The car index picks a name from this list, and that name completes the unlock key: index 9
  // leads to "Car_9".
  for (int i = 0; i < 78; ++i) meter->VehicleSprite.push_back("Car_" + std::to_string(i));
  meter->carIndex = 9;
  e.prefs().SetInt(keys::PercentageCoun, 100);
  RewardButton(12)->CallRewardedVideo();
  h.Seconds(kWatch);
  EXPECT_EQ(h.StoredInt(keys::SelectedCar), 9);
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 0);
  EXPECT_EQ(h.StoredInt(keys::UnlockCarpercent("Car_9")), 1);
}

TEST_F(AdvertFixture, BalloonCoinsArePaidASecondTime) {
  GameObject* game = e.CreateObject("Balloons");
  game->SetActive(false);
  auto* balloons = game->AddComponent<Baloon_Handler>();
  Baloon_Handler::instance = balloons;
  balloons->EarnCoin = 37;
  e.prefs().SetInt(keys::Coins, 100);
  RewardButton(2)->CallRewardedVideo();
  h.Seconds(kWatch);
  // The wallet gains the round's 37 coins: 100 + 37. Without a balloon game, as in the table
  // above, the same kind pays nothing.
  EXPECT_EQ(h.StoredInt(keys::Coins), 137);
  EXPECT_EQ(h.StoredInt(keys::watcAdd), 1);
}

TEST_F(AdvertFixture, DoubleRunCoinsShowTheNextButtonAndDropTheOfferEffects) {
  GameObject* results = e.CreateObject("Results");
  results->SetActive(false);
  auto* level = results->AddComponent<LevelComplete_Controller>();
  LevelComplete_Controller::instance = level;
  GameObject* next = e.CreateObject("Next");
  next->SetActive(false);
  level->next = next;
  RewardVideoAdCaller_CB* caller = RewardButton(9);
  // Added before the advert, so that finding both gone afterwards shows that the reward removed
  // them from the button.
  caller->gameObject()->AddComponent<TweenAnimation>();
  caller->gameObject()->AddComponent<SimpleAnimation>();
  caller->CallRewardedVideo();
  h.Seconds(kWatch);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(caller->GetComponent<TweenAnimation>(), nullptr);
  EXPECT_EQ(caller->GetComponent<SimpleAnimation>(), nullptr);
}

TEST_F(AdvertFixture, GiftBoxRewardClaimsThePrize) {
  GameObject* o = e.CreateObject("GiftOpen");
  auto* gift = o->AddComponent<GifBoxMain_Controller>();
  h.Frames(1);
  gift->cuurentId = 3;
  gift->cuurentcash = 600;
  e.prefs().SetInt(keys::Coins, 10);
  RewardButton(10)->CallRewardedVideo();
  h.Seconds(kWatch);
  // The sum comes from the gift box's current cash, not from the kind: 10 + 600.
  EXPECT_EQ(h.StoredInt(keys::Coins), 610);
}

TEST_F(AdvertFixture, OfflineFailsWithoutAnAdvert) {
  ads->service.online = false;
  RewardVideoAdCaller_CB* caller = RewardButton(5);
  int failed = 0, succeeded = 0;
  caller->OnWatchVideoFailed.push_back([&] { ++failed; });
  caller->OnWatchVideoSuccess.push_back([&] { ++succeeded; });
  // Offline, the failure handlers run once and no request reaches the service.
  caller->CallRewardedVideoLovin();
  h.Seconds(kWatch);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(ads->service.Count(AdRequest::Rewarded), 0);
}

TEST_F(AdvertFixture, ConfirmationFirstThenTheAdvertHidesIt) {
  RewardVideoAdCaller_CB* caller = RewardButton(5);
  GameObject* confirm = e.CreateObject("Confirm");
  confirm->SetActive(false);
  // With a confirmation set, pressing the button only opens the pop-up: no advert is requested and
  // no coins are paid however long one waits.
  caller->showPopup = true;
  caller->confirmationPopup = confirm;
  e.prefs().SetInt(keys::Coins, 0);
  caller->CallRewardedVideo();
  h.Seconds(kWatch);
  EXPECT_TRUE(confirm->activeSelf());
  EXPECT_EQ(ads->service.Count(AdRequest::Rewarded), 0);
  EXPECT_EQ(h.StoredInt(keys::Coins), 0);
  // The pop-up's own button asks for the advert; the prize closes the pop-up.
  ads->ShowRewarded([caller] { caller->VideoWatches(); }, "WatchAdReward5");
  h.Seconds(kWatch);
  EXPECT_EQ(h.StoredInt(keys::Coins), 100);
  EXPECT_FALSE(confirm->activeSelf());
}

TEST_F(AdvertFixture, ButtonGoneBeforeTheAdvertEndsPaysNothing) {
  RewardVideoAdCaller_CB* caller = RewardButton(0);
  e.prefs().SetInt(keys::Coins, 0);
  caller->CallRewardedVideo();
  // The advert is still running when its button goes, so its end finds no caller to pay through.
  // The callback must not touch the destroyed component.
  e.Destroy(caller->gameObject());
  h.Seconds(kWatch);
  EXPECT_EQ(h.StoredInt(keys::Coins), 0);
}

}  // namespace
}  // namespace bb
