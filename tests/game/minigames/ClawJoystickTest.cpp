// The claw machine's joystick handle and the touch queries it reads: one
// finger just down on the handle grabs it, the drag is held within its
// track, and letting go springs it back and moves the first-play hint on.
#include <gtest/gtest.h>

#include "game/minigames/Drag_Asf.h"
#include "game/minigames/Utility.h"
#include "game/save/Keys.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Plays a finger on the claw machine's handle and checks what the touch queries and the drag
// component make of it. SetUp builds a camera, a 2 by 2 handle and the hint objects under the
// names the tests look up. Finger turns a world point into a screen point, queues it and runs one
// frame, after which a test reads Utility, the Drag_Asf fields or a component's enabled state. The
// stored StartToturial value must be set before the finger goes down, as it decides whether the
// hint moves on.
struct Joystick : ::testing::Test {
  Harness h;
  Camera* cam = nullptr;
  GameObject* handle = nullptr;
  Drag_Asf* drag = nullptr;
  GameObject* tilt = nullptr;

  void SetUp() override {
    Engine& e = h.engine();
    GameObject* camObject = e.CreateObject("Main Camera");
    camObject->tag = "MainCamera";
    camObject->localPosition = {0, 0, -15};
    cam = camObject->AddComponent<Camera>();
    handle = e.CreateObject("Handle");
    // Reaches one unit to either side of the centre, so presses at x = 0.5, 0.3 and 0.2 land on it
    // and the one at (5, 3) misses.
    handle->AddComponent<BoxCollider2D>()->size = {2, 2};
    tilt = e.CreateObject("Tilt");
    drag = handle->AddComponent<Drag_Asf>();
    drag->rotate = tilt;
    // The hint objects of a first play.
    e.CreateObject("Indicatore1");
    // These start switched off, and button-1 below does too, so finding them on after a release
    // proves that the release did it.
    for (const char* name : {"black", "HandleMask1", "HandleIndicator11"})
      e.CreateObject(name)->AddComponent<SpriteRenderer>()->SetEnabled(false);
    GameObject* stick = e.CreateObject("joystick");
    stick->localPosition = {9, -5, 0};
    stick->AddComponent<BoxCollider2D>();
    GameObject* next = e.CreateObject("button-1");
    next->AddComponent<Button>()->SetEnabled(false);
    next->localPosition = {-9, -5, 0};
    next->AddComponent<BoxCollider2D>()->SetEnabled(false);
    e.CreateObject("handle1")->AddComponent<Button>();
    h.Frames(1);
  }
  Vec2 Screen(Vec2 world) { return cam->WorldToLayout({world.x, world.y, 0}); }
  // One event per frame: a Down is still in its Began phase when the call returns, and one more
  // frame ends that.
  void Finger(RawPointer::Kind kind, long long id, Vec2 world) {
    h.engine().input().QueuePointer({kind, id, Screen(world)});
    h.Frames(1);
  }
  template <class T> bool On(const char* name) { return h.Find(name)->GetComponent<T>()->enabled(); }
};

TEST_F(Joystick, ClickedOnlyByOneFingerJustDownOverTheCollider) {
  auto* box = handle->GetComponent<BoxCollider2D>();
  Engine& e = h.engine();
  EXPECT_FALSE(Utility::isClicked_2D(e, box)) << "no finger";
  EXPECT_FALSE(Utility::getTouched_Phase2D(e, 0).has_value());
  Finger(RawPointer::Down, 1, {0.5f, 0});
  EXPECT_TRUE(Utility::isClicked_2D(e, box));
  EXPECT_EQ(Utility::getTouched_Phase2D(e, 0), TouchPhase::Began);
  h.Frames(1);
  EXPECT_FALSE(Utility::isClicked_2D(e, box)) << "held, no longer just down";
  // This finger is just down on the handle too, so it is the count of two that makes the query
  // false.
  Finger(RawPointer::Down, 2, {0.2f, 0});
  EXPECT_FALSE(Utility::isClicked_2D(e, box)) << "two fingers";
  Finger(RawPointer::Up, 1, {0.5f, 0});
  Finger(RawPointer::Up, 2, {0.2f, 0});
  // Lets both lifted fingers leave the touch list, so finger 3 is the sole touch.
  h.Frames(1);
  Finger(RawPointer::Down, 3, {5, 3});
  EXPECT_FALSE(Utility::isClicked_2D(e, box)) << "away from the handle";
  const Vec2 last = Utility::getPositionVector2(e);
  EXPECT_NEAR(last.x, 5, 0.01f);
  EXPECT_NEAR(last.y, 3, 0.01f);
  Finger(RawPointer::Up, 3, {5, 3});
  h.Frames(1);
  const Vec2 kept = Utility::getPositionVector2(e);
  EXPECT_NEAR(kept.x, 5, 0.01f) << "with no finger the last point is kept";
}

TEST_F(Joystick, DragIsHeldInItsTrackAndLettingGoSpringsBackAndMovesTheHintOn) {
  h.engine().prefs().SetInt(keys::StartToturial, 0);
  Finger(RawPointer::Down, 1, {0.3f, 0});
  EXPECT_TRUE(drag->check);
  EXPECT_TRUE(drag->Phase1);
  EXPECT_FALSE(h.IsShown("Indicatore1"));
  Finger(RawPointer::Move, 1, {6, 0});
  // The finger is at 6, but the track ends at 2.2 on either side; at the right end the tilt is 30
  // degrees.
  EXPECT_FLOAT_EQ(handle->position().x, 2.2f);
  EXPECT_FLOAT_EQ(tilt->localEulerAngles.z, 30);
  Finger(RawPointer::Move, 1, {-6, 0});
  EXPECT_FLOAT_EQ(handle->position().x, -2.2f);
  Finger(RawPointer::Up, 1, {-6, 0});
  EXPECT_FALSE(drag->check);
  EXPECT_FLOAT_EQ(handle->position().x, 0);
  EXPECT_FLOAT_EQ(tilt->localEulerAngles.z, 0);
  EXPECT_FALSE(drag->Phase1);
  EXPECT_TRUE(On<SpriteRenderer>("black"));
  EXPECT_TRUE(On<SpriteRenderer>("HandleIndicator11"));
  // The hint passes from the joystick to button-1: the first loses its collider, the second gains
  // its button and collider.
  EXPECT_FALSE(On<BoxCollider2D>("joystick"));
  EXPECT_TRUE(On<Button>("button-1"));
  EXPECT_TRUE(On<BoxCollider2D>("button-1"));
  EXPECT_FALSE(On<Button>("handle1"));
}

TEST_F(Joystick, NoHintOnceTheTutorialHasBeenSeen) {
  h.engine().prefs().SetInt(keys::StartToturial, 1);
  Finger(RawPointer::Down, 1, {0, 0});
  Finger(RawPointer::Up, 1, {0, 0});
  EXPECT_TRUE(h.IsShown("Indicatore1"));
  EXPECT_FALSE(On<SpriteRenderer>("black"));
  EXPECT_TRUE(On<BoxCollider2D>("joystick"));
}

}  // namespace
}  // namespace bb
