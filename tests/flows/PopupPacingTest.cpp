// Pop-ups that open by themselves on the menus: the offer cycle moves one
// step per showing of the main page and none on the other menu screens; two
// pop-ups are never open at once; none opens under a pressing finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/rewards/StartMoment.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// Everything that can lie over the main page.
const char* const kPopups[] = {"PrivacyNotice", "RatePanel",    "RateUsOffer",   "GiftBoxes", "GiftOpen",
                               "AchievementPop", "SettingsPanel", "ModeSelection", "ExitPanel", "ParentalGate"};

int ShownPopups(Harness& h) {
  int shown = 0;
  for (const char* p : kPopups) shown += h.IsShown(p) ? 1 : 0;
  return shown;
}

// Runs `seconds`, failing if two pop-ups are ever open together.
void RunWithOnePopupAtMost(Harness& h, double seconds) {
  for (double t = 0; t < seconds; t += Harness::kFrame) {
    h.Frames(1);
    ASSERT_LE(ShownPopups(h), 1) << "at " << t << " s";
  }
}

// The achievement timer's time was up while the game was closed.
void AchievementDue(SettingsStore& prefs) {
  prefs.SetInt(keys::TimeStart, 1);
  prefs.SetText(keys::StringOf(0), StartMomentText(WallClock().NowUtcSeconds() - 49 * 3600));
}

TEST(PopupPacing, TheOfferCycleMovesOneStepPerShowingOfTheMainPageOnly) {
  GameHarness h;
  h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
  const struct {
    const char* scene;
    bool endless;
    int counterAfter;
  } visits[] = {{"Main_Page", false, 1},     {"Car_Selection", false, 1}, {"Map_Selection", false, 1},
                {"Level_Selection", false, 1}, {"Main_Page", false, 2},    {"Map_Selection", true, 2},
                {"Main_Page", false, 3},     {"Main_Page", false, 4}};
  for (const auto& v : visits) {
    SCOPED_TRACE(v.scene);
    GameManager::IsEndless = v.endless;
    h.Load(v.scene);
    h.Seconds(1);
    EXPECT_EQ(h.StoredInt(keys::RandomSelected), v.counterAfter);
  }
  GameManager::IsEndless = false;
}

// Two pop-ups that want the page at the same showing: the second waits until
// the first is closed, then comes.
TEST(PopupPacing, TwoPopupsAreNeverOpenAtOnce) {
  const struct {
    const char* name;
    std::function<void(SettingsStore&)> setUp;
    const char* first;
    const char* close;
    const char* second;
  } cases[] = {
      {"privacy notice, then the rating offer", [](SettingsStore& p) { p.SetInt(keys::PrivacyPolicy, 0); },
       "PrivacyNotice", "PrivacyAccept", "RateUsOffer"},
      {"rating reminder, then the rating offer", [](SettingsStore& p) { p.SetInt(keys::ratePopupCount, 3); },
       "RatePanel", "RateLater", "RateUsOffer"},
      {"rating reminder, then the gift box",
       [](SettingsStore& p) {
         p.SetInt(keys::ratePopupCount, 3);
         p.SetInt(keys::RandomSelected, 4);
       },
       "RatePanel", "RateLater", "GiftBoxes"},
      {"rating offer, then the achievement celebration", AchievementDue, "RateUsOffer", "RateUsClose",
       "AchievementPop"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness h;
    SettingsStore& prefs = h.engine().prefs();
    prefs.SetInt(keys::PrivacyPolicy, 1);
    prefs.SetInt(keys::RandomSelected, 3);
    c.setUp(prefs);
    h.Load("Main_Page");
    RunWithOnePopupAtMost(h, 3);
    ASSERT_TRUE(h.IsShown(c.first));
    ASSERT_TRUE(h.Tap(c.close));
    RunWithOnePopupAtMost(h, 2);
    EXPECT_FALSE(h.IsShown(c.first));
    EXPECT_TRUE(h.IsShown(c.second));
  }
}

// A finger already down as the page opens (the tap that brought the child
// here, a hand resting on the screen): nothing opens under it; the pop-up
// comes once the finger lifts.
TEST(PopupPacing, NoPopupOpensUnderAPressingFinger) {
  const struct {
    const char* popup;
    std::function<void(SettingsStore&)> setUp;
  } cases[] = {
      {"RateUsOffer", [](SettingsStore& p) { p.SetInt(keys::RandomSelected, 3); }},
      {"GiftBoxes", [](SettingsStore& p) { p.SetInt(keys::RandomSelected, 4); }},
      {"RatePanel", [](SettingsStore& p) { p.SetInt(keys::ratePopupCount, 3); }},
      {"AchievementPop", AchievementDue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    GameHarness h;
    SettingsStore& prefs = h.engine().prefs();
    prefs.SetInt(keys::PrivacyPolicy, 1);
    c.setUp(prefs);
    const Vec2 spot{1500, 420};  // open sky over the demonstration drive
    h.engine().input().QueuePointer({RawPointer::Down, 7, spot});
    h.Frames(1);
    h.Load("Main_Page");
    h.Seconds(2.5);
    EXPECT_EQ(ShownPopups(h), 0);
    h.engine().input().QueuePointer({RawPointer::Up, 7, spot});
    h.Frames(1);
    EXPECT_TRUE(h.IsShown(c.popup));
    EXPECT_EQ(ShownPopups(h), 1);
  }
}

// A child who taps through the logo and the loading screen and on to the
// play button: a pop-up due on the main page does not come up under those
// quick taps, so the play button gets its tap; the pop-up waits for a quiet
// moment (and, once the child has left the page, does not come at all).
TEST(PopupPacing, QuickTapsThroughTheStartReachThePlayButton) {
  const struct {
    const char* popup;
    std::function<void(SettingsStore&)> setUp;
  } cases[] = {
      {"RateUsOffer", [](SettingsStore& p) { p.SetInt(keys::RandomSelected, 3); }},
      {"GiftBoxes", [](SettingsStore& p) { p.SetInt(keys::RandomSelected, 4); }},
      {"RatePanel", [](SettingsStore& p) { p.SetInt(keys::ratePopupCount, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    GameHarness h;
    SettingsStore& prefs = h.engine().prefs();
    prefs.SetInt(keys::PrivacyPolicy, 1);
    c.setUp(prefs);
    h.Load("Splash");
    h.Frames(1);
    ASSERT_TRUE(h.Tap("Logo"));
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Loading"; }, 0.5));
    h.Frames(1);
    ASSERT_TRUE(h.Tap("LoadingTap"));
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Main_Page"; }, 0.5));
    h.Seconds(0.25);
    ASSERT_TRUE(h.Tap("PlayButton"));
    h.Frames(2);
    EXPECT_TRUE(h.IsShown("ModeSelection")) << "the play button took the tap";
    EXPECT_EQ(ShownPopups(h), 1);
  }
}

// Once the child has stopped tapping a moment, the pop-up comes on the page.
TEST(PopupPacing, APopupComesAfterAQuietMoment) {
  GameHarness h;
  SettingsStore& prefs = h.engine().prefs();
  prefs.SetInt(keys::PrivacyPolicy, 1);
  prefs.SetInt(keys::RandomSelected, 3);
  h.Load("Loading");
  h.Frames(1);
  ASSERT_TRUE(h.Tap("LoadingTap"));
  ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Main_Page"; }, 0.5));
  EXPECT_FALSE(h.IsShown("RateUsOffer")) << "not straight after the tap that brought the child here";
  EXPECT_TRUE(h.RunUntil([&] { return h.IsShown("RateUsOffer"); }, 1.5));
}

}  // namespace
}  // namespace bb
