// A tap (or a quick second tap) on a button that leads to another screen
// builds that screen once: a copy built and thrown away would still run its
// start-up steps, such as moving the offer pop-ups on.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

TEST(OneTapOneScreen, EachButtonThatLeadsOnBuildsItsScreenOnce) {
  const struct {
    const char* from;
    const char* opener;  // tapped first, if any (the mode choice opens over the page)
    const char* button;
    int taps;
    const char* to;
    void (*build)(Engine&);
  } cases[] = {
      {"Main_Page", "PlayButton", "RacingMode", 2, "Car_Selection", BuildCarSelection},
      {"Main_Page", "PlayButton", "MiniGamesMode", 2, "MiniGames", BuildMiniGames},
      {"MiniGames", nullptr, "MiniGame6", 1, "Map_Selection", BuildMapSelection},
      {"MiniGames", nullptr, "MiniGame6", 2, "Map_Selection", BuildMapSelection},
      {"MiniGames", nullptr, "MiniGame1", 2, "Balloon_Pop", BuildBalloonPop},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.taps));
    GameHarness h;
    int builds = 0;
    auto build = c.build;
    h.engine().RegisterScene(c.to, [&builds, build](Engine& e) {
      ++builds;
      build(e);
    });
    h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
    h.Load(c.from);
    h.Frames(2);
    if (c.opener) { ASSERT_TRUE(h.Tap(c.opener)); }
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(h.Tap(c.button));
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == c.to; }, 3));
    h.Seconds(1);
    EXPECT_EQ(h.engine().ActiveSceneName(), c.to);
    EXPECT_EQ(builds, 1);
    GameManager::IsEndless = false;
  }
}

}  // namespace
}  // namespace bb
