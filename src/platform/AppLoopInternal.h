// What the pieces of the run loop share: the clock, the frame statistics
// recorder and the steps both runs take (AppLoop.cpp, AppLoopWindow.cpp).
// Private to src/platform.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/AppLoop.h"
#include "platform/DrawnPoses.h"
#include "platform/Engine.h"
#include "platform/FrameStats.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"

namespace bb {

using Clock = std::chrono::steady_clock;

// Frame statistics when asked for: a no-op otherwise.
class StatsRecorder {
 public:
  // `perScreen`: also a line for each screen when it ends, with the frames
  // run and the pictures shown while it was up (a window's run).
  explicit StatsRecorder(bool on, bool perScreen = false) : on_(on), perScreen_(on && perScreen), start_(Clock::now()) {}
  void Frame(Clock::time_point began, bool presented, const Engine& engine) {
    if (!on_) return;
    const auto now = Clock::now();
    stats_.Add(Seconds(now - began), presented, Seconds(now - start_), engine.time().realtimeSinceStartup());
    CountForScreen(now, presented, engine.ActiveSceneName());
    if (presented && engine.ActiveSceneName() != shownScene_) {
      // On the wall clock, so a script can measure from the moment it started the game.
      shownScene_ = engine.ActiveSceneName();
      const double epoch =
          std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
      std::printf("[stats] first frame of scene \"%s\" at epoch %.3f\n", shownScene_.c_str(), epoch);
      std::fflush(stdout);
    }
  }
  void Finish(const Engine& engine) {
    if (!on_) return;
    stats_.Finish(Seconds(Clock::now() - start_), engine.time().realtimeSinceStartup());
    CountForScreen(Clock::now(), false, {});
  }
  // After a frame's drawing: where the car the camera follows is shown this
  // refresh (from the picture presented now, or the one still showing).
  void Shown(Engine& engine, bool presented, double period) {
    if (!on_) return;
    GameObject* car = CameraLeader(engine);
    auto* body = car ? car->GetComponent<Rigidbody2D>() : nullptr;
    if (!body) return;
    if (presented) {
      const DrawnPoses drawn(engine);
      shownX_ = car->position().x;
      shownOf_ = car;
    }
    if (shownOf_ == car) stats_.AddShown(shownX_, body->velocity().x, period);
  }

 private:
  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  // "[stats] screen "Main_Page": 600 frames, 301 pictures in 10.02 s (59.9 and 30.0 a second)"
  // once the screen is gone: a screen's own rate, the same figure in a window and in the page.
  void CountForScreen(Clock::time_point now, bool presented, const std::string& scene) {
    if (!perScreen_) return;
    if (scene != countedScene_) {
      const double seconds = Seconds(now - countedSince_);
      if (!countedScene_.empty() && seconds > 0) {
        std::printf("[stats] screen \"%s\": %lld frames, %lld pictures in %.2f s (%.1f and %.1f a second)\n",
                    countedScene_.c_str(), screenFrames_, screenPictures_, seconds,
                    static_cast<double>(screenFrames_) / seconds, static_cast<double>(screenPictures_) / seconds);
        std::fflush(stdout);
      }
      countedScene_ = scene;
      countedSince_ = now;
      screenFrames_ = screenPictures_ = 0;
    }
    ++screenFrames_;
    if (presented) ++screenPictures_;
  }
  bool on_, perScreen_;
  Clock::time_point start_;
  std::string countedScene_;
  Clock::time_point countedSince_;
  long long screenFrames_ = 0, screenPictures_ = 0;
  // The object the main camera is drawn with (the car it follows), if any.
  static GameObject* CameraLeader(Engine& engine) {
    Camera* camera = MainCamera(engine);
    if (!camera) return nullptr;
    for (const Engine::DrawnFollower& f : engine.drawnFollowers())
      if (f.follower.get() == camera->gameObject()) return f.leader.get();
    return nullptr;
  }
  FrameStats stats_;
  std::string shownScene_;
  double shownX_ = 0;
  const GameObject* shownOf_ = nullptr;
};

// Saves a screenshot, with one line either way; false if it was not saved.
bool SaveShot(const std::string& path, const Picture& picture);
// The run's time is up (never, for a run with no end).
bool TimeUp(const Engine& engine, const RunOptions& options);
// The screenshot asked for is due and not yet taken.
bool ShotDue(const Engine& engine, const RunOptions& options, bool taken);

// A window's run at real time; 1 when no window opens.
int RunWindowed(Engine& engine, const RunOptions& options, const ScaledPictureSource& pictures);

}  // namespace bb
