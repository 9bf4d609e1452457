// The claw machine played with its buttons: steering waits for the germs,
// the drop button's rule, the two travel times, the catch carried to the
// chute, a second germ during a catch, a missed drop that can be retried, six
// catches side by side in the chute, and the controls beside the machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "flows/MiniGameSupport.h"
#include "game/minigames/Claw_TriggerController.h"
#include "game/minigames/Jerms_Handler.h"
#include "game/minigames/MainClaw_Controller.h"
#include "platform/Animation.h"
#include "platform/Collider2D.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Plays the claw machine through its buttons and reads the outcome from the controller, the
// carriage's local position and the scene's objects. The tests share one order: open the scene,
// wait until enableWork is set, bring the carriage past the pit, then drop. During a drop
// isTrigger is true; a catch clears it on the way down, a miss when the claw is back up. Some
// tests write the carriage's position directly to reach an exact spot without steering.
struct ClawMachine : ::testing::Test {
  MiniGameHarness h;
  MainClaw_Controller* M() { return MainClaw_Controller::instance.get(); }
  GameObject* Claw() { return M()->Claw.get(); }
  bool DropEnabled() { return h.Find("ClawButton")->GetComponent<Button>()->interactable; }
  void Open() {
    h.Load("Claw_Machine");
    h.Frames(2);
    ASSERT_NE(M(), nullptr);
  }
  // A fatal assertion here leaves this helper, not the test that called it, so the test's later
  // checks still run after a timeout.
  void WaitForGerms() { ASSERT_TRUE(h.RunUntil([&] { return M()->enableWork; }, 3)); }
  // Steers with a held button until the carriage passes x (in the machine's space).
  void SteerTo(float x) {
    // The direction is chosen once, from the side the carriage starts on. The 0.05 window must be
    // wider than one frame's travel, or the carriage could step over x and run on until the wait
    // times out.
    const char* button = x > Claw()->localPosition.x ? "RightButton" : "LeftButton";
    ASSERT_TRUE(h.Hold(button));
    ASSERT_TRUE(h.RunUntil([&] { return std::abs(Claw()->localPosition.x - x) < 0.05f; }, 6));
    ASSERT_TRUE(h.Release(button));
  }
  int GermsLeft() {
    int n = 0;
    // A germ counts while it has its Jerms_Handler, so a catch takes the six down to five.
    h.engine().ForEachObject([&](GameObject& o) { n += o.GetComponent<Jerms_Handler>() != nullptr; });
    return n;
  }
};

TEST_F(ClawMachine, SteeringWaitsForTheLastGerm) {
  Open();
  const float x0 = Claw()->localPosition.x;
  ASSERT_TRUE(h.Hold("RightButton"));
  h.Seconds(1);
  EXPECT_FALSE(M()->enableWork);
  EXPECT_FLOAT_EQ(Claw()->localPosition.x, x0);
  EXPECT_FALSE(DropEnabled()) << "the drop button stays as the scene set it";
  ASSERT_TRUE(h.Release("RightButton"));
  WaitForGerms();
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(h.IsShown("Germ" + std::to_string(i)));
  ASSERT_TRUE(h.Hold("RightButton"));
  h.Seconds(0.5);
  EXPECT_GT(Claw()->localPosition.x, x0);
}

TEST_F(ClawMachine, DropButtonWorksOnlyPastThePit) {
  Open();
  WaitForGerms();
  // The limit is exclusive: 0.3 still leaves the button off, 0.31 turns it on.
  const struct {
    float x;
    bool enabled;
  } cases[] = {{-1.0f, false}, {0.3f, false}, {0.31f, true}, {1.2f, true}};
  for (const auto& c : cases) {
    Claw()->localPosition.x = c.x;
    h.Frames(1);
    EXPECT_EQ(DropEnabled(), c.enabled) << "at x " << c.x;
  }
}

TEST_F(ClawMachine, TravelTimeDependsOnWhereTheCarriageStarts) {
  // The time follows from the starting point, not from the distance: 0.25 to 1.2 takes 1.5 s,
  // while 0.1 to 1.2, barely farther, takes 4 s.
  const struct {
    const char* button;
    float from;
    float to;
    double seconds;
  } cases[] = {{"RightButton", 0.25f, 1.2f, 1.5}, {"RightButton", 0.1f, 1.2f, 4},
               {"LeftButton", -0.5f, -1.2f, 1.5}, {"LeftButton", 0.0f, -1.2f, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.from));
    Open();
    WaitForGerms();
    // Set before the button goes down, since the press picks the travel time from here.
    Claw()->localPosition.x = c.from;
    ASSERT_TRUE(h.Hold(c.button));
    // Brackets the arrival: for 1.5 s the carriage is still short at 1.4 s and exactly on its end
    // at 1.6 s.
    h.Seconds(c.seconds - 0.1);
    EXPECT_GT(std::abs(Claw()->localPosition.x - c.to), 0.005f) << "still on the way";
    h.Seconds(0.2);
    EXPECT_FLOAT_EQ(Claw()->localPosition.x, c.to);
    ASSERT_TRUE(h.Release(c.button));
  }
}

TEST_F(ClawMachine, LettingGoStopsTheCarriage) {
  Open();
  WaitForGerms();
  ASSERT_TRUE(h.Hold("RightButton"));
  h.Seconds(1);
  ASSERT_TRUE(h.Release("RightButton"));
  const float x = Claw()->localPosition.x;
  h.Seconds(1);
  EXPECT_FLOAT_EQ(Claw()->localPosition.x, x);
}

TEST_F(ClawMachine, ACaughtGermGoesToTheChuteAndASecondOneStartsNothing) {
  Open();
  WaitForGerms();
  h.Seconds(1.5);  // the germs settle in the pit
  // 0.8 lies well past the 0.3 limit, so the drop button is on even if steering stops 0.05 short.
  SteerTo(0.8f);
  ASSERT_TRUE(h.Tap("ClawButton"));
  EXPECT_TRUE(M()->isTrigger);
  EXPECT_FALSE(h.IsShown("LeftButton"));
  EXPECT_FALSE(h.IsShown("RightButton"));
  auto* grabber = h.Find("Grabber")->GetComponent<Claw_TriggerController>();
  // A miss still has isTrigger set after 1.2 s, so its clearing within that time means a catch.
  ASSERT_TRUE(h.RunUntil([&] { return !M()->isTrigger; }, 1.2)) << "the claw reaches a germ";
  h.Frames(1);
  EXPECT_EQ(grabber->GetComponent<BoxCollider2D>(), nullptr);
  EXPECT_EQ(GermsLeft(), 5);

  // Another germ touching the grabber now starts nothing.
  GameObject* other = nullptr;
  h.engine().ForEachObject([&](GameObject& o) {
    if (!other && o.GetComponent<Jerms_Handler>()) other = &o;
  });
  ASSERT_NE(other, nullptr);
  // Called directly because the grabber has no collider during the carry, and physics would report
  // no touch.
  grabber->OnTriggerEnter(*other->GetComponent<Collider2D>());
  h.Frames(2);
  EXPECT_EQ(GermsLeft(), 5);
  EXPECT_TRUE(other->GetComponent<Jerms_Handler>()->Isjerms);

  // Lifted, carried left, let go into the chute; then the claw is ready again.
  ASSERT_TRUE(h.RunUntil([&] { return h.Find("Prizes")->childCount() == 1; }, 6));
  GameObject* prize = h.Find("Prizes")->GetChild(0);
  EXPECT_TRUE(prize->GetComponent<SimpleAnimation>()->enabled());
  EXPECT_LT(prize->position().x, -2);
  // The carriage ends over the chute side, where the drop button is off; the next try starts by
  // steering right.
  EXPECT_FLOAT_EQ(Claw()->localPosition.x, -1.0f);
  EXPECT_TRUE(h.IsShown("LeftButton"));
  EXPECT_NE(grabber->GetComponent<BoxCollider2D>(), nullptr);
}

TEST_F(ClawMachine, AMissedDropComesBackUpToTryAgain) {
  Open();
  WaitForGerms();
  // Objects whose tag is not "Empty" are never caught.
  h.engine().ForEachObject([](GameObject& o) {
    if (o.GetComponent<Jerms_Handler>()) o.tag = "Untagged";
  });
  SteerTo(0.8f);
  ASSERT_TRUE(h.Tap("ClawButton"));
  // Long enough to reach the bottom, too short to be back up.
  h.Seconds(1.2);
  EXPECT_NEAR(Claw()->localPosition.y, MainClaw_Controller::kDropY, 0.01f);
  EXPECT_TRUE(M()->isTrigger);
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RightButton"); }, 2));
  EXPECT_FALSE(M()->isTrigger);
  EXPECT_NEAR(Claw()->localPosition.y, MainClaw_Controller::kHangY, 0.01f);
  // The button's state is worked out again per frame; the carriage is still near 0.8, so it comes
  // on without steering.
  h.Frames(1);
  EXPECT_TRUE(DropEnabled());
  EXPECT_EQ(h.Find("Prizes")->childCount(), 0);
}

// All six catches lie side by side in the chute: inside the glass, below
// the claw's carriage, none on top of another.
TEST_F(ClawMachine, SixCatchesLieSideBySideInTheChute) {
  Open();
  WaitForGerms();
  h.Seconds(1.5);
  auto* grabber = h.Find("Grabber")->GetComponent<Claw_TriggerController>();
  GameObject* prizes = h.Find("Prizes");
  for (int caught = 1; caught <= 6; ++caught) {
    GameObject* germ = nullptr;
    h.engine().ForEachObject([&](GameObject& o) {
      if (!germ && o.GetComponent<Jerms_Handler>()) germ = &o;
    });
    ASSERT_NE(germ, nullptr);
    M()->isTrigger = true;  // the claw is down on this germ
    grabber->OnTriggerEnter(*germ->GetComponent<Collider2D>());
    ASSERT_TRUE(h.RunUntil([&] { return prizes->childCount() == caught && grabber->GetComponent<BoxCollider2D>(); }, 8));
  }
  h.Seconds(1);
  const float clawBottom = h.Find("Lefthandle")->position().y - 1.4f;
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const Vec3 a = prizes->GetChild(i)->position();
    EXPECT_GT(a.x, -5.5f) << "inside the left glass";
    EXPECT_LT(a.x, 0.1f) << "left of the pit wall";
    EXPECT_GT(a.y, -4.0f) << "on the chute floor";
    EXPECT_LT(a.y + 0.7f, clawBottom) << "below the claw hanging over the chute";
    for (int j = 0; j < i; ++j) {
      const Vec3 b = prizes->GetChild(j)->position();
      EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1.0f) << "apart from catch " << j;
    }
  }
}

// The steering arrows and the drop button stand beside the machine, off its frame.
TEST_F(ClawMachine, ControlsStandClearOfTheMachine) {
  Open();
  Camera* camera = MainCamera(h.engine());
  ASSERT_NE(camera, nullptr);
  const GameObject* cabinet = h.Find("Cabinet");
  const Vec2 size = cabinet->GetComponent<SpriteRenderer>()->size;
  const Vec3 at = cabinet->position();
  const Vec2 a = camera->WorldToLayout({at.x - size.x / 2, at.y + size.y / 2, 0});
  const Vec2 b = camera->WorldToLayout({at.x + size.x / 2, at.y - size.y / 2, 0});
  for (const char* control : {"LeftButton", "RightButton", "ClawButton"}) {
    const UiFrame f = ComputeUiFrame(*h.Find(control));
    const Vec2 c = CanvasToLayout(f.Center()), half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
    const bool apart = c.x + half.x <= std::min(a.x, b.x) || c.x - half.x >= std::max(a.x, b.x) ||
                       c.y + half.y <= std::min(a.y, b.y) || c.y - half.y >= std::max(a.y, b.y);
    EXPECT_TRUE(apart) << control << " overlaps the machine";
  }
}

TEST_F(ClawMachine, BackLeadsToTheHub) {
  Open();
  h.Back();
  EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "MiniGames"; }, 2));
}

}  // namespace
}  // namespace bb
