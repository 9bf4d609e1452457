/*
 * Translates controller buttons and stick positions into key changes appended to the caller's
 * list. Each arrow key has two sources, d-pad and stick, kept in separate flags that SetDir joins:
 * the key goes down with the first and up with the last. Repeated reports of the same state add
 * nothing.
 */
#include "platform/Gamepad.h"

namespace bb {

namespace {
// SetDir indexes this by Dir, so the order must match that enum.
constexpr Key kDirKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down};
}

void GamepadKeys::SetDir(int dir, bool fromStick, bool held, std::vector<KeyChange>& out) {
  const bool before = pad_[dir] || stick_[dir];
  (fromStick ? stick_ : pad_)[dir] = held;
  const bool after = pad_[dir] || stick_[dir];
  if (before != after) out.push_back({kDirKeys[dir], after});
}

void GamepadKeys::Button(PadButton button, bool down, std::vector<KeyChange>& out) {
  auto press = [&](bool& state, Key key) {
    if (state == down) return;
    state = down;
    out.push_back({key, down});
  };
  switch (button) {
    case PadButton::A: press(a_, Key::PadA); break;
    case PadButton::B: press(b_, Key::AndroidBack); break;
    case PadButton::Start: press(start_, Key::PadStart); break;
    case PadButton::DpadLeft: SetDir(kLeft, false, down, out); break;
    case PadButton::DpadRight: SetDir(kRight, false, down, out); break;
    case PadButton::DpadUp: SetDir(kUp, false, down, out); break;
    case PadButton::DpadDown: SetDir(kDown, false, down, out); break;
    case PadButton::Other: break;
  }
}

void GamepadKeys::Axis(PadAxis axis, float value, std::vector<KeyChange>& out) {
  if (axis == PadAxis::Other || !(value == value)) return;  // NaN: ignored
  const int neg = axis == PadAxis::LeftX ? kLeft : kUp;
  const int pos = axis == PadAxis::LeftX ? kRight : kDown;
  // Past kPush a direction is pushed; it stays pushed until below kLetGo, so
  // a stick resting near the edge does not flicker.
  auto held = [&](int dir, float amount) { return stick_[dir] ? amount >= kLetGo : amount >= kPush; };
  // Both directions are updated at each report, so a jump from -0.8 to 0.8 releases Left and
  // presses Right. At 0.4 a held key stays down, but a free one is not pressed.
  SetDir(neg, true, held(neg, -value), out);
  SetDir(pos, true, held(pos, value), out);
}

void GamepadKeys::ReleaseAll(std::vector<KeyChange>& out) {
  for (PadButton b : {PadButton::A, PadButton::B, PadButton::Start}) Button(b, false, out);
  // Clearing both sources releases a shared key once, with the second.
  for (int d = 0; d < kDirs; ++d) {
    SetDir(d, false, false, out);
    SetDir(d, true, false, out);
  }
}

}  // namespace bb
