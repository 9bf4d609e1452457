// Scene loads: one at a time, survivors, background loads with held activation.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// The count is static, so it outlives the objects and carries over from test to test; a test that
// reads it has to zero it first.
struct Counter : Component {
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

struct SceneTest : ::testing::Test {
  Harness h;
  void SetUp() override {
    // Registration order fixes the build indices: Splash 0, Menu 1, Game 2. Each builder leaves
    // one object named after its scene, so finding "in_Game" shows that Game was built.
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

struct Builds : Component {
  static inline int menus = 0;
  void Awake() override { ++menus; }
};

TEST_F(SceneTest, ASecondLoadWhileOneWaitsIsDroppedAndTheFirstIsBuiltOnce) {
  Engine& e = h.engine();
  // Registers Menu again with a builder that counts its runs. LoadScene(1) below must still reach
  // it, so the name has to keep its index.
  e.RegisterScene("Menu", [](Engine& en) { en.CreateObject("in_Menu")->AddComponent<Builds>(); });
  // Set only by the last of the first requests; in the other rounds it stays null and the held
  // part of the loop is skipped.
  std::shared_ptr<AsyncLoad> held;
  // The first request, then the second in the same frame and again while the
  // first is on its way (a background one held back until allowed).
  const std::function<void()> firsts[] = {
      [&] { e.LoadScene("Menu"); },
      [&] { e.LoadScene(1); },
      [&] { e.LoadSceneAsync("Menu"); },
      [&] { (held = e.LoadSceneAsync("Menu"))->allowSceneActivation = false; },
  };
  const std::function<void()> seconds[] = {
      [&] { e.LoadScene("Menu"); },
      [&] { e.LoadSceneAsync("Menu"); },
      [&] { e.LoadScene("Game"); },
      [&] { e.LoadSceneAsync(2); },
  };
  for (std::size_t f = 0; f < std::size(firsts); ++f)
    for (std::size_t s = 0; s < std::size(seconds); ++s) {
      h.Load("Splash");
      // Zeroed after Splash is back, so that only this round's requests are counted.
      Builds::menus = 0;
      held.reset();
      firsts[f]();
      seconds[s]();
      const bool background = f >= 2;  // takes a few frames
      if (background) {
        h.Frames(1);
        seconds[s]();
      }
      // While activation is held, 20 frames must not switch the scene, and yet another request
      // must still be dropped.
      if (held) {
        h.Frames(20);
        seconds[s]();
        EXPECT_EQ(e.ActiveSceneName(), "Splash");
        held->allowSceneActivation = true;
      }
      h.Frames(20);
      EXPECT_EQ(e.ActiveSceneName(), "Menu") << f << " " << s;
      // A second request for Menu that was queued instead of dropped would make this 2.
      EXPECT_EQ(Builds::menus, 1) << f << " " << s;
      EXPECT_EQ(h.Find("in_Game"), nullptr) << f << " " << s;
    }
}

TEST_F(SceneTest, ADroppedBackgroundLoadNeverReportsDone) {
  h.engine().LoadScene("Menu");
  auto dropped = h.engine().LoadSceneAsync("Game");
  h.Frames(20);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Menu");
  // The handle of a dropped load stays valid but never finishes, so code that waits for isDone
  // alone would wait for ever.
  EXPECT_FALSE(dropped->isDone);
  // Once the first is in, the next request is taken again.
  h.engine().LoadScene("Game");
  h.Frames(1);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Game");
}

TEST_F(SceneTest, SurvivorsAndStaticsOutliveLoads) {
  GameObject* music = h.engine().CreateObject("Music");
  h.engine().DontDestroyOnLoad(music);
  Counter::destroyed = 0;
  h.engine().LoadScene("Menu");
  h.Frames(1);
  EXPECT_EQ(h.Find("Music"), music);
  // The 1 comes from in_Splash. Music carries no Counter, so its survival shows only in the
  // pointer check above.
  EXPECT_EQ(Counter::destroyed, 1);  // the splash object went, the survivor stayed
}

TEST_F(SceneTest, BackgroundLoadWaitsAtNinetyPercentUntilAllowed) {
  auto op = h.engine().LoadSceneAsync("Game");
  op->allowSceneActivation = false;
  h.Frames(30);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash");
  op->allowSceneActivation = true;
  // The loading itself is finished by now, so one frame is enough to activate the scene and go
  // from 0.9 to 1.
  h.Frames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Game");
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndNothingChanges) {
  h.engine().LoadScene("Nowhere");
  // Only indices 0 to 2 are registered.
  h.engine().LoadScene(42);
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Splash");
}

TEST_F(SceneTest, LoadsSaveTheStore) {
  SettingsStore& s = h.engine().prefs();
  s.SetInt("Coins", 5);
  h.engine().LoadScene("Menu");
  h.Frames(1);
  // The test never calls Save itself, so the change to Coins must have been written while the
  // scene was loading.
  EXPECT_FALSE(s.Dirty());
}

}  // namespace
}  // namespace bb
