// The run loop: a window at real time, or headless frames on the virtual
// clock; either may save a screenshot at a chosen moment.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/Math.h"
#include "platform/Picture.h"

namespace bb {

class Engine;
class GameObject;

struct RunOptions {
  bool headless = false;
  double seconds = 0;  // 0: until quit
  std::string screenshotPath;
  double screenshotAt = 0;  // seconds of the run's unscaled clock
  bool stats = false;       // print frame statistics every 5 s and at the end (FrameStats)
};

// Runs frames until the time is up or the game quits; 0 on a normal end,
// 1 when a window was asked for and no display is available. Pictures are
// asked for at the window's scale.
int RunGame(Engine& engine, const RunOptions& options, ScaledPictureSource pictureSource);
// The same with pictures of one size whatever the window.
int RunGame(Engine& engine, const RunOptions& options, std::function<Picture(const std::string&)> pictureSource);

// The object whose collider lies under a layout point, on the world plane
// z = 0 seen through the main camera; null if none. RunGame installs it as
// engine.worldHitTest.
GameObject* WorldObjectAt(Engine& engine, Vec2 layoutPos);

// Screen shake for a vibration on the desktop: a few tenths of a world unit,
// dying away over 0.3 s, then exactly zero.
class CameraShake {
 public:
  static constexpr double kDuration = 0.3;
  static constexpr float kAmplitude = 0.3f;
  void Kick() { left_ = kDuration; }
  // Advances by dt real seconds and returns the offset to apply now.
  Vec2 Next(double dt);
  bool Active() const { return left_ > 0; }

 private:
  double left_ = 0;
  double phase_ = 0;
};

// A window's frame time in whole display refreshes while the loop keeps to
// them: pictures are shown whole refreshes apart, so motion drawn for that
// time moves evenly however late the loop woke. What is left over is carried
// to the next frame, so the clock keeps to the wall; an early wake (for a
// timed wait) or a frame of more than a few refreshes runs as it came.
class RefreshClock {
 public:
  static constexpr double kMostRefreshes = 4;
  // The seconds to run for a frame that took `elapsed` on the wall.
  double Next(double elapsed, double period);
  void Reset() { carried_ = 0; }

 private:
  double carried_ = 0;
};

// The refresh rate of a display that does not say it, learnt from frames
// that come once per refresh (a page's animation frames at 60, 90, 120 or
// 144 Hz): from the last intervals one refresh long, so missed refreshes,
// late frames, a game that takes two refreshes a frame or a stall do not
// move it.
class RefreshRateGuess {
 public:
  static constexpr int kFrames = 31;
  static constexpr int kFewest = 9;  // fewer intervals seen give no guess
  void Add(double interval);
  // Refreshes a second; 0 until kFewest intervals are known.
  double Rate() const;

 private:
  std::array<double, kFrames> recent_{};
  int count_ = 0, next_ = 0;
};

}  // namespace bb
