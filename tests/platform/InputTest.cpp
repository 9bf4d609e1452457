// Touches reach the topmost element under them; several fingers at once;
// the back key and the keyboard axis.
#include <gtest/gtest.h>

#include "platform/Harness.h"
#include "platform/Ui.h"

namespace bb {
namespace {

struct Counts {
  int down = 0, up = 0, click = 0;
};

// Both anchors sit at the parent's {0, 0} corner, so pos is measured from there, with y going up.
GameObject* Element(Engine& e, GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
  GameObject* o = e.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
  o->AddComponent<Image>();
  return o;
}

// The listeners hold a reference to the counts, so c must outlive every event the object can still
// receive.
PointerEvents* Relay(GameObject* o, Counts& c) {
  auto* p = o->AddComponent<PointerEvents>();
  p->onDown.push_back([&c] { ++c.down; });
  p->onUp.push_back([&c] { ++c.up; });
  p->onClick.push_back([&c] { ++c.click; });
  return p;
}

struct InputFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  GameObject* canvas = nullptr;
  void SetUp() override { canvas = e.CreateObject("Canvas"); canvas->AddComponent<Canvas>(); }
};

TEST_F(InputFixture, TheTopmostElementTakesThePressAndChildrenPassItUp) {
  Counts back, front;
  Relay(Element(e, canvas, "Back", {500, 500}, {400, 400}), back);
  GameObject* frontObject = Element(e, canvas, "Front", {500, 500}, {100, 100});
  Relay(frontObject, front);
  // A picture inside the front element without its own handler passes the touch to it.
  GameObject* icon = Element(e, frontObject, "Icon", {0, 0}, {50, 50});
  // With its anchors in the middle of Front, the icon's offset of {0, 0} puts it at Front's centre
  // instead of its corner.
  icon->GetComponent<RectTransform>()->anchorMin = icon->GetComponent<RectTransform>()->anchorMax = {0.5f, 0.5f};
  h.Frames(1);
  EXPECT_TRUE(h.Tap("Icon"));
  EXPECT_EQ(front.click, 1);
  // The press went up from the icon to its parent Front; it must not also fall through to Back,
  // which lies under the same point.
  EXPECT_EQ(back.down, 0);
  // A hidden element takes nothing: the one below gets the touch.
  frontObject->SetActive(false);
  EXPECT_TRUE(h.Tap("Back"));
  EXPECT_EQ(back.click, 1);
}

TEST_F(InputFixture, TwoFingersHoldAndTapTogether) {
  Counts gas, jump;
  Relay(Element(e, canvas, "Gas", {1700, 200}, {250, 300}), gas);
  GameObject* jumpObject = Element(e, canvas, "Jump", {1400, 150}, {200, 200});
  auto* button = jumpObject->AddComponent<Button>();
  button->AddListener([&jump] { ++jump.click; });
  h.Frames(1);
  // Hold leaves its finger down until Release, so the tap on Jump below has to come from a second
  // finger.
  ASSERT_TRUE(h.Hold("Gas"));
  EXPECT_EQ(h.engine().input().touchCount(), 1);
  EXPECT_TRUE(h.Tap("Jump"));
  EXPECT_EQ(jump.click, 1);
  EXPECT_EQ(gas.up, 0);  // still held
  ASSERT_TRUE(h.Release("Gas"));
  EXPECT_EQ(gas.down, 1);
  EXPECT_EQ(gas.up, 1);
  // A button that cannot be pressed gives no click.
  button->interactable = false;
  h.Tap("Jump");
  EXPECT_EQ(jump.click, 1);
}

TEST_F(InputFixture, ReleasingElsewhereIsNoClick) {
  Counts c;
  Relay(Element(e, canvas, "Pad", {300, 300}, {100, 100}), c);
  h.Frames(1);
  // Pointer positions count y from the top and the UI from the bottom: 300 up on a screen 1080
  // high is 780 down, the middle of the pad.
  e.input().QueuePointer({RawPointer::Down, 1, {300, 1080 - 300}});
  h.Frames(1);
  e.input().QueuePointer({RawPointer::Move, 1, {900, 500}});
  // The finger lifts far from the pad, yet the pad that took the press still gets the up event.
  // Only the click is withheld.
  e.input().QueuePointer({RawPointer::Up, 1, {900, 500}});
  h.Frames(1);
  EXPECT_EQ(c.down, 1);
  EXPECT_EQ(c.up, 1);
  EXPECT_EQ(c.click, 0);
}

TEST_F(InputFixture, BackKeyAndHorizontalAxis) {
  Input& in = e.input();
  // The key stays set over the next two frames, so BackKeyDown turning false in the second comes
  // from the frame passing, not from a release.
  in.SetKey(InputKey::Escape, true);
  h.Frames(1);
  EXPECT_TRUE(in.BackKeyDown());
  h.Frames(1);
  EXPECT_FALSE(in.BackKeyDown());  // down only in the frame it was pressed
  in.SetKey(InputKey::Escape, false);
  h.Frames(1);
  EXPECT_TRUE(in.BackKeyUp());
  const struct {
    std::vector<InputKey> keys;
    float axis;
  } cases[] = {{{InputKey::Right}, 1}, {{InputKey::D}, 1}, {{InputKey::Left}, -1}, {{InputKey::A}, -1}, {{InputKey::Left, InputKey::Right}, 0}, {{}, 0}};
  for (const auto& c : cases) {
    for (InputKey k : c.keys) in.SetKey(k, true);
    h.Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), c.axis);
    // Letting go and running a frame starts the next case with no key held. Left and Right
    // together give -1 + 1 = 0.
    for (InputKey k : c.keys) in.SetKey(k, false);
    h.Frames(1);
  }
}

}  // namespace
}  // namespace bb
