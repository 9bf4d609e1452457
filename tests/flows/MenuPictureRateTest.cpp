// The logo, the loading screen and the main page move all over, so each of
// their pictures is drawn whole: they ask for 30 pictures a second; the
// screens after them keep one a display refresh.
#include <gtest/gtest.h>

#include <string>

#include "flows/FlowSupport.h"

namespace bb {
namespace {

TEST(MenuPictureRate, TheMovingMenusAskForThirtyAndTheRestForEveryRefresh) {
  const std::pair<const char*, int> cases[] = {
      {"Splash", 30}, {"Loading", 30}, {"Main_Page", 30}, {"Car_Selection", 0}, {"GamePlay", 0}, {"MiniGames", 0},
  };
  GameHarness h;
  for (const auto& [scene, rate] : cases) {
    h.Load(scene);
    h.Frames(2);
    EXPECT_EQ(h.engine().ActiveSceneName(), scene);
    EXPECT_EQ(h.engine().pictureRate(), rate) << scene;
  }
}

}  // namespace
}  // namespace bb
