// A game controller as the keyboard: the d-pad and the left stick press the
// arrow keys (left and right are the "Horizontal" axis of gas and brake,
// all four move the focus on menus), A presses PadA (jump, or the focused
// button), B the back key and Start PadStart (pause). The window feeds it
// the controller's events; it sends key presses and releases.
#pragma once

#include <utility>
#include <vector>

#include "platform/Renderer.h"

namespace bb {

enum class PadButton { A, B, Start, DpadUp, DpadDown, DpadLeft, DpadRight, Other };
enum class PadAxis { LeftX, LeftY, Other };

class GamepadKeys {
 public:
  using KeyChange = std::pair<Key, bool>;  // key, down
  // A stick counts as pushed past this much, and let go below the second.
  static constexpr float kPush = 0.5f;
  static constexpr float kLetGo = 0.3f;

  void Button(PadButton button, bool down, std::vector<KeyChange>& out);
  // value from -1 (left or up) to 1 (right or down).
  void Axis(PadAxis axis, float value, std::vector<KeyChange>& out);
  // Lets go of everything (the controller was unplugged).
  void ReleaseAll(std::vector<KeyChange>& out);

 private:
  enum Dir { kLeft, kRight, kUp, kDown, kDirs };
  void SetDir(int dir, bool fromStick, bool held, std::vector<KeyChange>& out);
  bool pad_[kDirs] = {}, stick_[kDirs] = {};
  bool a_ = false, b_ = false, start_ = false;
};

}  // namespace bb
