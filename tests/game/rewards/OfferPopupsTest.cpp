// The offer pop-up cycle of the menu screens and its shared close button.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/rewards/RandomPopUp_Handler.h"
#include "game/save/Keys.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// Drives the pop-up cycle by switching the host object off and on and reading which of two offer
// objects came up. The host is built inactive and gets both offers before its first activation,
// since each activation moves the cycle on. The stored counter is the state that the tests and the
// component share.
struct OfferFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  RandomPopUp_Handler* host = nullptr;
  GameObject* rateUs = nullptr;
  GameObject* gift = nullptr;

  void SetUp() override {
    e.RegisterScene("Main_Page", [](Engine&) {});
    e.RegisterScene("Car_Selection", [](Engine&) {});
    e.LoadSceneNow("Main_Page");
    AdsManager::Ensure(e);
    GameObject* o = e.CreateObject("PopupHost");
    o->SetActive(false);
    host = o->AddComponent<RandomPopUp_Handler>();
    rateUs = e.CreateObject("RateUs");
    gift = e.CreateObject("GiftBox");
    host->RateUs = rateUs;
    host->GifBox = gift;
  }
  // One showing of the menu screen: what it showed.
  const char* Show() {
    rateUs->SetActive(false);
    gift->SetActive(false);
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    if (rateUs->activeSelf()) return "rate";
    if (gift->activeSelf()) return "gift";
    return "-";
  }
};

TEST_F(OfferFixture, CycleFromAFreshInstall) {
  // The counter before a showing picks the result: 3 gives the rating offer, 4 the gift box. A
  // fresh install starts at 0, but later rounds run from 1 to 6, so 0 is passed once.
  const char* expected[] = {"-", "-", "-", "rate", "gift", "-", "-", "-", "-", "rate", "gift", "-", "-"};
  for (const char* what : expected) EXPECT_STREQ(Show(), what);
  EXPECT_EQ(RandomPopUp_Handler::instance.get(), host);
  EXPECT_TRUE(AdsManager::Instance->service.bannerShown());
}

TEST_F(OfferFixture, CounterAfterEachShowing) {
  // Of these values just 6 wraps, to 1; 7 and -3 simply gain one.
  const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {4, 5}, {5, 6}, {6, 1}, {7, 8}, {-3, -2}};
  for (auto [before, after] : cases) {
    e.prefs().SetInt(keys::RandomSelected, before);
    Show();
    EXPECT_EQ(h.StoredInt(keys::RandomSelected), after) << before;
  }
}

TEST_F(OfferFixture, RunningGiftTimerSkipsTheBoxButTheCycleMovesOn) {
  e.prefs().SetInt(keys::RandomSelected, 4);
  e.prefs().SetInt(keys::RemainingTime, 3600);
  EXPECT_STREQ(Show(), "-");
  EXPECT_EQ(h.StoredInt(keys::RandomSelected), 5);
}

TEST_F(OfferFixture, SharedCloseGoesToTheGarageAfterSixLevels) {
  // The count has to be exactly 6: at 7 the close button neither leaves the menu nor resets the
  // key.
  const int counts[] = {5, 7};
  for (int count : counts) {
    e.prefs().SetInt(keys::CarSelection, count);
    host->CommonCross();
    h.Frames(3);
    EXPECT_EQ(e.ActiveSceneName(), "Main_Page");
    EXPECT_EQ(h.StoredInt(keys::CarSelection), count);
  }
  e.prefs().SetInt(keys::CarSelection, 6);
  host->CommonCross();
  EXPECT_EQ(h.StoredInt(keys::CarSelection), 0);
  EXPECT_TRUE(h.RunUntil([&] { return e.ActiveSceneName() == "Car_Selection"; }, 2));
}

}  // namespace
}  // namespace bb
