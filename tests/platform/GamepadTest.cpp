// A game controller as the keyboard: d-pad and stick press the arrows
// (merged, with a stick that does not flicker), A, B and Start their keys.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Gamepad.h"

namespace bb {
namespace {

using Changes = std::vector<GamepadKeys::KeyChange>;

TEST(GamepadKeys, ButtonsPressTheirKeysOnce) {
  const struct {
    PadButton button;
    Key key;
  } cases[] = {{PadButton::A, Key::PadA},         {PadButton::B, Key::AndroidBack}, {PadButton::Start, Key::PadStart},
               {PadButton::DpadLeft, Key::Left},  {PadButton::DpadRight, Key::Right}, {PadButton::DpadUp, Key::Up},
               {PadButton::DpadDown, Key::Down}};
  for (const auto& c : cases) {
    // Each row gets a fresh pad, so a key left held by one case cannot affect the next.
    GamepadKeys pad;
    Changes out;
    pad.Button(c.button, true, out);
    pad.Button(c.button, true, out);  // a repeated press is one press
    pad.Button(c.button, false, out);
    EXPECT_EQ(out, (Changes{{c.key, true}, {c.key, false}})) << static_cast<int>(c.key);
  }
  GamepadKeys pad;
  Changes out;
  pad.Button(PadButton::Other, true, out);
  EXPECT_TRUE(out.empty());
}

TEST(GamepadKeys, StickPushesPastHalfAndLetsGoBelowAThird) {
  GamepadKeys pad;
  Changes out;
  // The rows run in order on one pad, so a result depends on the state before it: 0.4 from rest
  // presses nothing, while 0.35 after 0.6 leaves Right held. The swing from -0.9 to 1.0 must
  // release Left before it presses Right.
  const struct {
    float x;
    Changes expected;
  } steps[] = {{0.4f, {}},
               {0.6f, {{Key::Right, true}}},
               {0.35f, {}},  // still pushed: no flicker near the edge
               {0.2f, {{Key::Right, false}}},
               {-0.9f, {{Key::Left, true}}},
               {1.0f, {{Key::Left, false}, {Key::Right, true}}},
               {0.0f, {{Key::Right, false}}}};
  for (const auto& s : steps) {
    // Axis appends to the list, so it is emptied to leave just this reading's changes.
    out.clear();
    pad.Axis(PadAxis::LeftX, s.x, out);
    EXPECT_EQ(out, s.expected) << s.x;
  }
  out.clear();
  pad.Axis(PadAxis::LeftY, -0.8f, out);
  EXPECT_EQ(out, (Changes{{Key::Up, true}}));
  out.clear();
  // 0/0 gives NaN. X is at rest by now and Up is still held from the Y reading; neither may
  // change.
  pad.Axis(PadAxis::LeftX, 0.0f / 0.0f, out);
  EXPECT_TRUE(out.empty()) << "a broken reading is ignored";
}

TEST(GamepadKeys, DpadAndStickShareADirectionAndUnplugLetsGo) {
  GamepadKeys pad;
  Changes out;
  pad.Button(PadButton::DpadRight, true, out);
  pad.Axis(PadAxis::LeftX, 1, out);
  // The list gathers all three calls: the stick adds no second press, and letting go of the d-pad
  // adds no release while the stick holds Right.
  pad.Button(PadButton::DpadRight, false, out);
  EXPECT_EQ(out, (Changes{{Key::Right, true}})) << "still held by the stick";
  out.clear();
  pad.Button(PadButton::A, true, out);
  pad.ReleaseAll(out);
  EXPECT_EQ(out, (Changes{{Key::PadA, true}, {Key::PadA, false}, {Key::Right, false}}));
}

}  // namespace
}  // namespace bb
