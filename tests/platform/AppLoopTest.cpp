// The run loop, headless and in a window (on the dummy video driver): when
// it stops, the screenshot it saves, the camera shake of a vibration, and
// frame times in whole display refreshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/AppLoop.h"
#include "platform/Engine.h"
#include "platform/PngWriter.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

constexpr Color kSky = Color::Hex(0x203040);

// Asks for a vibration on the third frame and notes the largest camera shake seen.
struct Buzzer : Component {
  Camera* camera = nullptr;
  float biggestShake = 0;
  void Update() override {
    if (time().frameCount == 3) engine().Vibrate();
    biggestShake = std::max(biggestShake, camera->shake.Length());
  }
};

TEST(AppLoop, RunsStopOnTimeOrQuitAndSaveTheScreenshot) {
  for (bool headless : {true, false}) {  // the window runs on the dummy video driver
    SCOPED_TRACE(headless ? "headless" : "window");
    Engine engine;
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->localPosition = {0, 0, -15};
    auto* camera = cam->AddComponent<Camera>();
    camera->background = kSky;
    const std::string path = (std::filesystem::temp_directory_path() / "scenedraw-shot.png").string();
    std::filesystem::remove(path);
    RunOptions o;
    o.headless = headless;
    o.seconds = 0.5;
    o.screenshotPath = path;
    o.screenshotAt = 0.25;
    auto* buzzer = cam->AddComponent<Buzzer>();
    buzzer->camera = camera;
    EXPECT_EQ(RunGame(engine, o, [](const std::string&) { return Picture{}; }), 0);
    EXPECT_GE(engine.time().realtimeSinceStartup(), 0.5 - 1e-9);
    if (headless) {
      EXPECT_EQ(engine.time().frameCount, 30);  // exactly 1/60 s a frame
    }
    EXPECT_EQ(buzzer->biggestShake > 0.01f, !headless);  // the window shakes the camera...
    EXPECT_EQ(camera->shake, Vec2{});                    // ...and settles it again
    EXPECT_TRUE(engine.worldHitTest);
    auto png = ReadPng(path);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 1280);
    EXPECT_EQ(png->height, 720);
    EXPECT_EQ(png->At(640, 360) & 0xFFFFFFu, 0x203040u);
    std::filesystem::remove(path);

    const auto frames = engine.time().frameCount;
    engine.Quit();  // a game that quits stops the run at once
    EXPECT_EQ(RunGame(engine, RunOptions{headless, 0, "", 0}, [](const std::string&) { return Picture{}; }), 0);
    EXPECT_EQ(engine.time().frameCount, frames);
  }
}

TEST(AppLoop, CameraShakeDiesAwayToExactlyZero) {
  CameraShake shake;
  EXPECT_EQ(shake.Next(1.0 / 60), Vec2{});
  shake.Kick();
  float biggest = 0;
  for (int i = 0; i < 10; ++i) biggest = std::max(biggest, shake.Next(1.0 / 60).Length());
  EXPECT_GT(biggest, 0.05f);
  EXPECT_LE(biggest, CameraShake::kAmplitude * 1.5f);
  for (int i = 0; i < 10; ++i) shake.Next(1.0 / 60);
  EXPECT_FALSE(shake.Active());
  EXPECT_EQ(shake.Next(1.0 / 60), Vec2{});
}

TEST(AppLoop, FrameTimesComeInWholeRefreshesAndKeepToTheWall) {
  constexpr double kPeriod = 1.0 / 60;
  struct Case {
    const char* what;
    std::vector<double> wall;      // what each frame took on the wall
    std::vector<double> refreshes;  // what it runs for, in refreshes (0: as it came)
  };
  const Case cases[] = {
      {"woken a little late or early", {0.0172, 0.0161, 0.0171, 0.0163, 0.0168}, {1, 1, 1, 1, 1}},
      {"a frame that missed a refresh", {0.0167, 0.0334, 0.0167}, {1, 2, 1}},
      {"a refresh and a half each", {0.0250, 0.0250, 0.0250, 0.0250}, {2, 1, 2, 1}},
      {"an early wake for a timed wait", {0.004, 0.0167}, {0, 1}},
      {"a long stall", {0.5, 0.0167}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefreshClock clock;
    double wall = 0, run = 0;
    for (std::size_t i = 0; i < c.wall.size(); ++i) {
      const double got = clock.Next(c.wall[i], kPeriod);
      if (c.refreshes[i] > 0)
        EXPECT_NEAR(got, c.refreshes[i] * kPeriod, 1e-12) << "frame " << i;
      else
        EXPECT_GT(got, 0) << "frame " << i;
      wall += c.wall[i];
      run += got;
      EXPECT_LE(std::fabs(run - wall), kPeriod / 2 + 1e-12) << "frame " << i;
    }
  }
}

TEST(AppLoop, APageRunsItsFramesAtTheRateTheyComeInWholeRefreshes) {
  struct Case {
    double display;  // how often the page's animation frames really come
    double learnt;   // the rate the loop runs them at
    int slow;        // every this many frames one takes two refreshes (0: none)
  };
  const Case cases[] = {{60, 60, 0},  {59.94, 60, 0}, {90, 90, 0}, {120, 120, 0},
                        {144, 144, 0}, {110, 110, 0},  {60, 60, 2}, {120, 120, 3}};
  constexpr double kJitter[] = {0.0003, -0.0002, 0, -0.0003, 0.0002};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.display << " Hz, slow every " << c.slow);
    RefreshRateGuess guess;
    RefreshClock clock;
    for (int i = 0; i < 90; ++i) {
      // Frames woken a little early or late; one that missed a refresh; a stall.
      double refreshes = c.slow > 0 && i % c.slow == 0 ? 2 : 1;
      if (i == 40) refreshes = 3;
      double wall = refreshes / c.display + kJitter[i % 5];
      if (i == 60) wall = 0.4;
      guess.Add(wall);
      if (i + 1 < RefreshRateGuess::kFewest) {
        EXPECT_EQ(guess.Rate(), 0) << "frame " << i;
        continue;
      }
      ASSERT_NEAR(guess.Rate(), c.learnt, c.learnt * 0.005) << "frame " << i;
      if (i < 20 || i == 60) continue;  // the clock settles; a stall runs as it came
      EXPECT_NEAR(clock.Next(wall, 1 / guess.Rate()), refreshes / guess.Rate(), 1e-9) << "frame " << i;
    }
  }
}

}  // namespace
}  // namespace bb
