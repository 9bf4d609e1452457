// The input model: touches (mouse and fingers), the device back key and the
// keyboard axis. The window or the test harness feeds it; the engine turns
// presses into pointer events on the topmost element under the touch.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/Math.h"

namespace bb {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  long long id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // layout pixels, y down
};

// PadA and PadStart: a game controller's A (jump, press) and Start (pause).
enum class InputKey { Left, Right, A, D, Space, Escape, Back, F11, F12, Enter, Up, Down, PadA, PadStart };

struct RawPointer {
  enum Kind { Down, Move, Up } kind;
  long long id;
  Vec2 position;
};

class Input {
 public:
  // Feeding (window or harness); applied at the start of the next frame.
  void QueuePointer(RawPointer p) { queued_.push_back(p); }
  void SetKey(InputKey key, bool down);
  // Mouse-wheel notches (positive: the list moves on to later items).
  void AddWheel(float notches) { pendingWheel_ += notches; }

  // Reading (game code).
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  bool GetKey(InputKey key) const { return held_.count(key) > 0; }
  bool GetKeyDown(InputKey key) const { return pressed_.count(key) > 0; }
  bool GetKeyUp(InputKey key) const { return released_.count(key) > 0; }
  // The device back key (Escape on the desktop).
  bool BackKeyDown() const { return GetKeyDown(InputKey::Escape) || GetKeyDown(InputKey::Back); }
  bool BackKeyUp() const { return GetKeyUp(InputKey::Escape) || GetKeyUp(InputKey::Back); }
  // Takes this frame's back-key press away from the components after the
  // caller (an overlay that answered it).
  void ConsumeBackKey() {
    pressed_.erase(InputKey::Escape);
    pressed_.erase(InputKey::Back);
  }
  // "Horizontal": +1 for Right/D, -1 for Left/A, 0 for none or both.
  float GetAxis(std::string_view axis) const;
  // Wheel notches turned since the last frame.
  float wheel() const { return wheel_; }

  // When a finger last went down (real clock ticks), or nothing before any press.
  std::optional<std::int64_t> lastPressTicks() const { return lastPressTicks_; }

  // Engine side: moves queued input into this frame's state; `nowTicks` is
  // the real clock, kept for the presses of this frame.
  std::vector<RawPointer> BeginFrame(std::int64_t nowTicks);

 private:
  std::vector<RawPointer> queued_;
  std::vector<Touch> touches_;
  float pendingWheel_ = 0, wheel_ = 0;
  std::optional<std::int64_t> lastPressTicks_;
  std::set<InputKey> held_, pressed_, released_, pendingDown_, pendingUp_;
};

}  // namespace bb
