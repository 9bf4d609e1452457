// Scene loads: request order, survivors, background loads with held activation.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// The count is a static shared by each instance and each test in the process, so a test that
// checks it has to reset it first.
struct Counter : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

struct SceneTest : ::testing::Test {
  Harness h;
  void SetUp() override {
    // Registration order fixes the build index: Splash 0, Menu 1, Game 2. The builder captures the
    // name pointer by value, which stays valid after the loop because it points at a string
    // literal.
    for (const char* name : {"Splash", "Menu", "Game"})
      h.engine().RegisterScene(name, [name](Engine& e) { e.CreateObject(std::string("in_") + name)->AddComponent<Counter>(); });
    h.Load("Splash");
  }
};

TEST_F(SceneTest, BuildIndicesFollowRegistration) {
  EXPECT_EQ(h.engine().SceneIndex("Menu"), 1);
  EXPECT_EQ(h.engine().SceneName(2), "Game");
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash");
  EXPECT_EQ(h.engine().ActiveSceneIndex(), 0);
}

TEST_F(SceneTest, TwoLoadsInOneFrameLeaveTheSecond) {
  h.engine().LoadScene("Menu");
  // Index 2 is Game. The later request replaces the earlier one, so no object of Menu is left
  // after the frame.
  h.engine().LoadScene(2);
  EXPECT_NE(h.Find("in_Splash"), nullptr);  // nothing happens before the frame ends
  h.Frames(1);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Game");
  EXPECT_EQ(h.Find("in_Splash"), nullptr);
  EXPECT_EQ(h.Find("in_Menu"), nullptr);
  EXPECT_NE(h.Find("in_Game"), nullptr);
}

TEST_F(SceneTest, SurvivorsAndStaticsOutliveLoads) {
  GameObject* music = h.engine().CreateObject("Music");
  h.engine().DontDestroyOnLoad(music);
  // Reset just before the load. Music carries no Counter, so the expected 1 can come only from
  // in_Splash.
  Counter::destroyed = 0;
  h.engine().LoadScene("Menu");
  h.Frames(1);
  EXPECT_EQ(h.Find("Music"), music);
  EXPECT_EQ(Counter::destroyed, 1);  // the splash object went, the survivor stayed
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = h.engine().LoadSceneAsync("Game");
  op->allowSceneActivation = false;
  // However many frames pass, the held load must neither finish nor switch the active scene.
  h.Frames(30);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash");
  op->allowSceneActivation = true;
  h.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Game");
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndNothingChanges) {
  h.engine().LoadScene("Nowhere");
  // With three scenes registered, the valid indices end at 2.
  h.engine().LoadScene(42);
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash");
}

TEST_F(SceneTest, LoadsSaveTheStore) {
  SettingsStore& s = h.engine().prefs();
  s.SetInt("Coins", 5);
  // No Save or Tick is called here, so the store can become clean only through the engine's own
  // work.
  h.engine().LoadScene("Menu");
  h.Frames(1);
  EXPECT_FALSE(s.Dirty());
}

}  // namespace
}  // namespace bb
