// From launch to a finished career race and back to the main page, through
// taps only, as a child would go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/app/Autoplay.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"

namespace bb {
namespace {

struct LaunchFlow : ::testing::Test {
  GameHarness h;
  std::string Scene() { return h.engine().ActiveSceneName(); }
  bool ReachScene(const std::string& scene, double seconds) {
    return h.RunUntil([&] { return Scene() == scene; }, seconds);
  }
  // Taps the first of these buttons that is on screen, once a second, until the scene is reached.
  bool TapOnUntil(const std::vector<std::string>& buttons, const std::string& scene, double seconds) {
    for (double t = 0; t < seconds; t += 1) {
      if (Scene() == scene) return true;
      for (const std::string& b : buttons)
        if (h.IsShown(b.c_str()) && h.Tap(b)) break;
      if (ReachScene(scene, 1)) return true;
    }
    return Scene() == scene;
  }
};

TEST_F(LaunchFlow, LaunchToAFinishedRaceAndBackHomeByTapsOnly) {
  h.Load(h.engine().SceneName(0));
  EXPECT_EQ(Scene(), "Splash");
  ASSERT_TRUE(ReachScene("Loading", 8)) << "the logo plays, then the loading screen";
  ASSERT_TRUE(ReachScene("Main_Page", 15));
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PrivacyAccept"));
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.Tap("RacingMode"));
  ASSERT_TRUE(h.RunUntil([&] { return Scene() != "Main_Page"; }, 2)) << "the racing card leads on";
  // The garage, map and level screens on the way, where the game has them:
  // their buttons that lead on towards the race, and the close of the offer
  // pop-up a fresh install shows on its fourth menu screen.
  const std::vector<std::string> onTowardsTheRace = {"UnlockCoinsClose", "RateUsClose", "Car0", "MapPlay1", "Level1"};
  ASSERT_TRUE(TapOnUntil(onTowardsTheRace, "GamePlay", 60)) << "stuck on " << Scene();
  h.Frames(2);
  const int racesBefore = h.StoredInt(keys::SelectLevel);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace; }, 15));
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("NextButton"); }, 150));
  h.Release("GasPedal");
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), racesBefore + 1) << "the career moved on";
  if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
  ASSERT_TRUE(h.Tap("HomeButton"));
  ASSERT_TRUE(ReachScene("Splash", 1)) << "home runs the start-up path again";
  ASSERT_TRUE(h.Tap("Pink-Arrow") || h.Tap("Logo")) << "a touch skips the logo";
  ASSERT_TRUE(ReachScene("Loading", 1));
  ASSERT_TRUE(ReachScene("Main_Page", 15));
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("PrivacyNotice")) << "accepted once";
  EXPECT_TRUE(h.IsShown("PlayButton"));
}

TEST_F(LaunchFlow, HomeReachesTheMainPageWithOneTapOnTheLogoAndOneOnTheLoadingScreen) {
  // Home goes through the start-up path, from the pre-race panel and from the results.
  const struct {
    const char* way;
    bool fromResults;
    bool backKey;
  } cases[] = {{"back key on the pre-race panel", false, true},
               {"home button on the pre-race panel", false, false},
               {"home button on the results", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    h.Load("GamePlay");
    h.Frames(2);
    if (c.fromResults) {
      ASSERT_TRUE(h.Tap("PlayButton"));
      ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
      ASSERT_TRUE(h.Hold("GasPedal"));
      ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("HomeButton"); }, 150));
      h.Release("GasPedal");
      if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
      ASSERT_TRUE(h.Tap("HomeButton"));
    } else if (c.backKey) {
      h.Back();
    } else {
      ASSERT_TRUE(h.Tap("PreRaceHome"));
    }
    const double left = h.engine().time().realtimeSinceStartup();
    ASSERT_TRUE(ReachScene("Splash", 0.1));
    h.Frames(1);
    ASSERT_TRUE(h.Tap("Logo"));
    ASSERT_TRUE(ReachScene("Loading", 0.1));
    h.Frames(1);
    ASSERT_TRUE(h.Tap("LoadingTap"));
    ASSERT_TRUE(ReachScene("Main_Page", 0.5)) << "as soon as the main page has loaded";
    EXPECT_LT(h.engine().time().realtimeSinceStartup() - left, 1.5);
  }
}

}  // namespace
}  // namespace bb
