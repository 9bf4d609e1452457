// The unlock meter after a race: which car it brings, how it counts, the
// buttons that follow, and what increase, claim, give-up and no-thanks keep.
// Increase and claim each play an advert the child chose first.
#include <gtest/gtest.h>

#include <string>

#include "content/CarCatalogue.h"
#include "content/scenes/SharedOverlays.h"
#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/garage/Percentage_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

struct UnlockMeter : ::testing::Test {
  GameHarness h;
  void SetUp() override { AddAdvertCard(h.engine()); }
  SettingsStore& Prefs() { return h.engine().prefs(); }
  // The advert card is up; it is watched to its end and closed.
  void WatchTheAdvert() {
    h.Frames(2);
    ASSERT_TRUE(h.IsShown("AdvertBackdrop"));
    h.Seconds(5.2);
    ASSERT_TRUE(h.Tap("AdvertClose"));
    h.Frames(2);
  }
  int Adverts(int kind) {
    return AdsManager::Instance->service.Count(AdRequest::Rewarded, "WatchAdReward" + std::to_string(kind));
  }
  // The gameplay scene with its meter shown, as the level flow shows it.
  void Show() {
    h.Load("GamePlay");
    h.Frames(2);
    h.Find("UnlockMeter")->SetActive(true);
    h.Frames(1);
  }
  std::string Candidate() { return h.Find("MeterCar")->GetComponent<Image>()->sprite; }
  static const std::string& Picture(int car) { return Cars()[static_cast<std::size_t>(car)].picture; }
  float Fill() { return h.Find("MeterBarFill")->GetComponent<Image>()->fillAmount; }
  // The meter closes and the scene comes again (a fresh meter).
  bool Reloading() {
    GameObject* before = h.Find("UnlockMeter");
    return h.RunUntil([&] { return h.Find("UnlockMeter") != before; }, 3);
  }
};

TEST_F(UnlockMeter, FreshStoreBringsCarThreeAndCountsToTwentyFive) {
  Show();
  EXPECT_EQ(Candidate(), Picture(3));
  EXPECT_EQ(h.Label("MeterPercent"), "0 %");
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 25);
  EXPECT_FLOAT_EQ(h.StoredFloat(keys::FillImage), 0.25f);
  EXPECT_EQ(h.StoredInt(keys::CurrentCount), 25);
  h.Seconds(0.5);
  EXPECT_EQ(h.Label("MeterPercent"), "10 %") << "one step per 0.05 s";
  EXPECT_NEAR(Fill(), 0.5f * 0.15f, 0.02f) << "the bar rises at 0.15 a second";
  h.Seconds(0.85);
  EXPECT_EQ(h.Label("MeterPercent"), "25 %");
  EXPECT_FALSE(h.IsShown("MeterIncrease"));
  h.Seconds(1);
  EXPECT_TRUE(h.IsShown("MeterIncrease")) << "1 s after the count";
  EXPECT_FALSE(h.IsShown("MeterNoThanks"));
  h.Seconds(2);
  EXPECT_TRUE(h.IsShown("MeterNoThanks")) << "2 s later";
  EXPECT_FALSE(h.IsShown("MeterClaim"));
  EXPECT_FALSE(h.IsShown("MeterGiveUp"));
  h.Seconds(1);
  EXPECT_LT(Fill(), 0.27f) << "stops just past its target";
  EXPECT_GT(Fill(), 0.25f);

  // Increase: an advert, then a further 25, once in a showing.
  ASSERT_TRUE(h.Tap("MeterIncrease"));
  h.Frames(2);
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 25) << "nothing before the advert is watched";
  WatchTheAdvert();
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 50);
  h.Seconds(1.5);
  EXPECT_EQ(h.Label("MeterPercent"), "50 %");
  h.Tap("MeterIncrease");
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("AdvertBackdrop")) << "a used step button plays no second advert";
  EXPECT_EQ(Adverts(11), 1);
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 50);

  // No-thanks keeps the progress and starts the next race.
  h.Seconds(3);
  ASSERT_TRUE(h.Tap("MeterNoThanks"));
  EXPECT_TRUE(Reloading());
  EXPECT_EQ(h.engine().ActiveSceneName(), "GamePlay");
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 50);
}

TEST_F(UnlockMeter, ReachingAHundredThenClaimOrGiveUp) {
  for (bool claim : {true, false}) {
    Prefs().DeleteAll();
    Prefs().SetInt(keys::PercentageCoun, 75);
    Prefs().SetFloat(keys::FillImage, 0.75f);
    Prefs().SetInt(keys::CurrentCount, 75);
    Show();
    EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 100);
    h.Seconds(26 * 0.05 + 0.1);
    EXPECT_EQ(h.Label("MeterPercent"), "100 %");
    h.Seconds(0.5);
    EXPECT_FALSE(h.IsShown("MeterBarBack")) << "0.5 s after the count";
    EXPECT_FALSE(h.IsShown("MeterNoThanks"));
    EXPECT_FALSE(h.IsShown("MeterClaim"));
    h.Seconds(0.5);
    EXPECT_TRUE(h.IsShown("MeterClaim")) << "0.5 s later";
    EXPECT_FALSE(h.IsShown("MeterIncrease"));
    EXPECT_FALSE(h.IsShown("MeterGiveUp"));
    h.Seconds(2.1);
    EXPECT_TRUE(h.IsShown("MeterGiveUp")) << "2 s later";
    h.Seconds(0.6);

    ASSERT_TRUE(h.Tap(claim ? "MeterClaim" : "MeterGiveUp"));
    if (claim) {
      h.Frames(2);
      EXPECT_EQ(h.StoredInt(keys::SelectedCar), 0) << "the car waits for the advert";
      WatchTheAdvert();
    }
    EXPECT_TRUE(Reloading());
    EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 0);
    EXPECT_FLOAT_EQ(h.StoredFloat(keys::FillImage), 0);
    EXPECT_EQ(h.StoredInt(keys::CurrentCount), 0);
    EXPECT_EQ(h.StoredInt(keys::SelectedCar), claim ? 3 : 0);
    EXPECT_EQ(h.StoredText(keys::UnlockedCars, "0,1,2"), claim ? "0,1,2,3" : "0,1,2");
    EXPECT_EQ(h.StoredInt(keys::UnlockCarpercent(Picture(3))), claim ? 1 : 0);
    EXPECT_EQ(h.StoredInt(keys::SelectedCarStaticOf(Picture(3))), claim ? 0 : 1);

    // The next showing brings car 4; car 3 never comes back.
    h.Find("UnlockMeter")->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(Candidate(), Picture(4));
    EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 25);
  }
}

// With the grown-ups' switch off the advert is skipped and the step is paid at
// once; offline, the meter steps all the same, so the child is never left with
// only the give-up button.
TEST_F(UnlockMeter, StepAndClaimWithoutAnAdvertCard) {
  for (const bool offline : {false, true}) {
    for (const bool claim : {false, true}) {
      SCOPED_TRACE(std::string(offline ? "offline" : "cards off") + (claim ? ", claim" : ", increase"));
      Prefs().DeleteAll();
      Prefs().SetInt(keys::AdvertCardsOff, offline ? 0 : 1);
      if (claim) {
        Prefs().SetInt(keys::PercentageCoun, 75);
        Prefs().SetFloat(keys::FillImage, 0.75f);
        Prefs().SetInt(keys::CurrentCount, 75);
      }
      Show();
      AdsManager::Instance->service.online = !offline;
      AdsManager::Instance->service.ClearRecord();
      const std::string button = claim ? "MeterClaim" : "MeterIncrease";
      ASSERT_TRUE(h.RunUntil([&] { return h.IsShown(button); }, 4));
      ASSERT_TRUE(h.Tap(button));
      h.Frames(3);
      EXPECT_FALSE(h.IsShown("AdvertBackdrop"));
      if (claim) {
        EXPECT_EQ(h.StoredInt(keys::SelectedCar), 3);
        EXPECT_TRUE(Reloading());
      } else {
        EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 50);
        EXPECT_FALSE(h.Find(button)->GetComponent<Button>()->interactable);
      }
      EXPECT_EQ(Adverts(claim ? 12 : 11), offline ? 0 : 1);
      AdsManager::Instance->service.online = true;
    }
  }
}

TEST_F(UnlockMeter, OwnedAndFlaggedCarsAreSkipped) {
  const struct {
    const char* flag;
    int expected;
  } cases[] = {{nullptr, 4}, {keys::NormalCarUnlock, 12}, {keys::ClassicCarUnlock, 4}};
  for (const auto& c : cases) {
    Prefs().DeleteAll();
    Prefs().SetInt(keys::UnlockCarpercent(Picture(3)), 1);  // bought in the garage
    if (c.flag) Prefs().SetInt(c.flag, 1);
    Show();
    EXPECT_EQ(Candidate(), Picture(c.expected)) << (c.flag ? c.flag : "none");
  }
  Prefs().DeleteAll();
  Prefs().SetInt(keys::ClassicCarUnlock, 1);
  for (int i = 0; i < 12; ++i) Prefs().SetInt(keys::UnlockCarpercent(Picture(i)), 1);
  Show();
  EXPECT_EQ(Candidate(), Picture(24)) << "with the Classic flag, cars 12-23 are never candidates";
}

TEST_F(UnlockMeter, NoCarLeftClosesAtOnce) {
  for (const CarInfo& car : Cars()) Prefs().SetInt(keys::UnlockCarpercent(car.picture), 1);
  Show();
  EXPECT_EQ(h.StoredInt(keys::PercentageCoun), 0) << "nothing advances";
  EXPECT_TRUE(Reloading()) << "no button to leave by: it closes as no-thanks does";
}

}  // namespace
}  // namespace bb
