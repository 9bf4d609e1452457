// The run loop, headless or in a window: the headless run on the virtual
// clock, what both runs share, and what a tap on the world hits. The window's
// run is in AppLoopWindow.cpp, its clocks in AppLoopClocks.cpp.
#include "platform/AppLoop.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/AppLoopInternal.h"
#include "platform/Collider2D.h"
#include "platform/Physics.h"
#include "platform/PngWriter.h"
#include "platform/Renderer.h"
#include "platform/SettingsStore.h"
#include "platform/SceneRenderer.h"

namespace bb {

namespace {

using PictureSource = ScaledPictureSource;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kClockSlack = 1e-9;

// The object of the collider under a world point.
GameObject* ColliderObjectAt(Engine& engine, Vec2 point) {
  Collider2D* collider = engine.physics().OverlapPoint(point);
  return collider ? collider->gameObject() : nullptr;
}

int RunHeadless(Engine& engine, const RunOptions& options, const PictureSource& pictures) {
  RunOptions o = options;
  if (!o.screenshotPath.empty() && o.seconds > 0 && o.screenshotAt > o.seconds) {
    std::fprintf(stderr, "[app] screenshot at %.2f s is after the end of the run: taken at %.2f s\n", o.screenshotAt,
                 o.seconds);
    o.screenshotAt = o.seconds;
  }
  bool shotTaken = false;
  auto draw = [&] {
    if (!ShotDue(engine, o, shotTaken)) return;
    shotTaken = true;
    RendererOptions ro;
    ro.window = false;
    auto renderer = Renderer::Create(ro);
    if (!renderer) return;
    SceneRenderer scene(*renderer, pictures);
    scene.Draw(engine);
    SaveShot(o.screenshotPath, scene.Screenshot());
  };
  // The virtual clock runs far ahead of the wall: autosaves at most once a wall second.
  engine.prefs().SetWallSaveGap(1.0);
  StatsRecorder stats(o.stats);
  while (!engine.quitRequested() && !TimeUp(engine, o)) {
    const auto began = Clock::now();
    engine.Frame(kFrame, draw);
    stats.Frame(began, false, engine);
  }
  stats.Finish(engine);
  if (!o.screenshotPath.empty() && !shotTaken)
    std::fprintf(stderr, "[app] the game quit before the screenshot at %.2f s\n", o.screenshotAt);
  return 0;
}

}  // namespace

bool SaveShot(const std::string& path, const Picture& picture) {
  if (picture.Empty() || !SavePng(path, picture)) {
    std::fprintf(stderr, "[app] screenshot not saved: %s\n", path.c_str());
    return false;
  }
  std::printf("screenshot saved: %s\n", path.c_str());
  std::fflush(stdout);
  return true;
}

bool TimeUp(const Engine& engine, const RunOptions& options) {
  return options.seconds > 0 && engine.time().realtimeSinceStartup() >= options.seconds - kClockSlack;
}

bool ShotDue(const Engine& engine, const RunOptions& options, bool taken) {
  return !taken && !options.screenshotPath.empty() &&
         engine.time().realtimeSinceStartup() >= options.screenshotAt - kClockSlack;
}

GameObject* WorldObjectAt(Engine& engine, Vec2 layoutPos) {
  Camera* camera = MainCamera(engine);
  if (!camera) return nullptr;
  const float depth = -camera->gameObject()->position().z;  // distance to the plane z = 0
  if (!(depth > 0)) return nullptr;
  const Vec3 world = camera->LayoutToWorld(layoutPos, depth);
  return ColliderObjectAt(engine, world.xy());
}

int RunGame(Engine& engine, const RunOptions& options, ScaledPictureSource pictureSource) {
  engine.worldHitTest = [&engine](Vec2 layoutPos) { return WorldObjectAt(engine, layoutPos); };
  return options.headless ? RunHeadless(engine, options, pictureSource)
                          : RunWindowed(engine, options, pictureSource);
}

int RunGame(Engine& engine, const RunOptions& options, std::function<Picture(const std::string&)> pictureSource) {
  return RunGame(engine, options, [source = std::move(pictureSource)](const std::string& name, float) {
    return source ? source(name) : Picture{};
  });
}

}  // namespace bb
