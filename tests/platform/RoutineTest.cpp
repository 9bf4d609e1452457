// Timed routines under game speed, real-time waits, hiding, delayed calls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/Harness.h"

namespace bb {
namespace {

// Runs timed routines in a simulated engine and checks on which frame they resume. Waiter's
// routines append to marks after their waits, and the tests advance the clock through Harness, by
// frames of 1/60 second or by seconds, then look at what was recorded. StartRoutine runs a routine
// at once up to its first wait, and later frames carry it on. Hiding or destroying the owning
// object ends its routines, while delayed calls made with Invoke end on destruction or cancelling
// but survive hiding.
class Waiter : public Component {
 public:
  std::vector<double> marks;  // real time at each resume
  Routine GameWait(double t) {
    co_await WaitSeconds(t);
    marks.push_back(time().realtimeSinceStartup());
  }
  Routine RealWait(double t) {
    co_await WaitRealSeconds(t);
    marks.push_back(time().realtimeSinceStartup());
  }
  // Records step numbers, not times, so a test can see how far it got. The condition reads go
  // through this, so a change made between frames is seen.
  Routine Steps() {
    marks.push_back(1);
    co_await NextFrame();
    marks.push_back(2);
    co_await EndOfFrame();
    marks.push_back(3);
    co_await WaitUntil([this] { return go; });
    marks.push_back(4);
  }
  Routine HideSelfThenContinue() {
    // Stops the routine from within its own body. The code up to the next wait still runs, so the
    // stop takes hold at the co_await below.
    gameObject()->SetActive(false);
    co_await NextFrame();
    marks.push_back(99);  // must never run: hiding stopped the routine
  }
  bool go = false;
};

struct RoutineTest : ::testing::Test {
  Harness h;
  Waiter* w = nullptr;
  // The engine in h owns the component, and w is a plain pointer to it that must not be used once
  // its object is destroyed.
  void SetUp() override { w = h.engine().CreateObject("w")->AddComponent<Waiter>(); }
};

TEST_F(RoutineTest, GameTimeWaitsFollowTheGameSpeedAndRealWaitsDoNot) {
  struct Case {
    float speed;
    double wait;
    bool real;
    double expectedRealSeconds;  // when it resumes, within a frame
  };
  // A game-time wait lasts wait / speed real seconds: 0.5 at speed 0.1 takes 5. A real-time wait
  // takes 0.5 at any speed, even zero.
  const Case cases[] = {
      {1.0f, 1.5, false, 1.5}, {0.1f, 0.5, false, 5.0}, {0.1f, 0.5, true, 0.5}, {0.0f, 0.5, true, 0.5}};
  for (const Case& c : cases) {
    // A fresh engine for each case starts its real time at zero, so the recorded time can be
    // compared directly with the expected duration.
    Harness local;
    auto* waiter = local.engine().CreateObject("w")->AddComponent<Waiter>();
    local.engine().SetTimeScale(c.speed);
    waiter->StartRoutine(c.real ? waiter->RealWait(c.wait) : waiter->GameWait(c.wait));
    local.Seconds(c.expectedRealSeconds + 0.1);
    ASSERT_EQ(waiter->marks.size(), 1u) << "speed " << c.speed << " wait " << c.wait;
    // Allows one and a half frames, 0.025 seconds, since a routine resumes on a frame and not
    // between two.
    EXPECT_NEAR(waiter->marks[0], c.expectedRealSeconds, 1.5 / 60) << "speed " << c.speed;
  }
}

// A window sleeps until the soonest real-time wait falls due; a frame that
// long must resume it (not one frame later).
TEST_F(RoutineTest, TheSoonestRealWaitIsToldAndAFrameThatLongResumesIt) {
  Engine& e = h.engine();
  EXPECT_TRUE(std::isinf(e.SecondsToNextRealWait())) << "nothing waits";
  w->StartRoutine(w->GameWait(0.01));
  EXPECT_TRUE(std::isinf(e.SecondsToNextRealWait())) << "game-time waits do not count";
  w->StartRoutine(w->RealWait(0.5));
  // Started after the longer wait, so the answer has to be the soonest one and not the first or
  // last started.
  w->StartRoutine(w->RealWait(0.022));
  EXPECT_NEAR(e.SecondsToNextRealWait(), 0.022, 1e-4);
  // One frame is about 0.0167 seconds, enough for the 0.01 game wait but not for 0.022, which has
  // about 0.0053 left.
  h.Frames(1);
  ASSERT_EQ(w->marks.size(), 1u) << "the game-time wait";
  EXPECT_NEAR(e.SecondsToNextRealWait(), 0.022 - 1.0 / 60, 1e-4);
  // Advances by exactly the time left. Rounding must not leave the wait a hair short, or a
  // sleeping window would resume it a frame late.
  e.Frame(e.SecondsToNextRealWait());
  EXPECT_EQ(w->marks.size(), 2u) << "resumed on the frame it fell due";
  EXPECT_NEAR(e.SecondsToNextRealWait(), 0.5 - 0.022, 1e-4);
  h.engine().Destroy(w->gameObject());
  h.Frames(1);
  EXPECT_TRUE(std::isinf(e.SecondsToNextRealWait())) << "a destroyed owner's routines wait no more";
}

TEST_F(RoutineTest, GameSpeedZeroStopsGameWaits) {
  h.engine().SetTimeScale(0);
  w->StartRoutine(w->GameWait(0.1));
  // Three real seconds would be plenty for a 0.1 second wait if stopped time counted.
  h.Seconds(3);
  EXPECT_TRUE(w->marks.empty());
  h.engine().SetTimeScale(1);
  h.Seconds(0.2);
  EXPECT_EQ(w->marks.size(), 1u);
}

TEST_F(RoutineTest, WaitsExactlyOnTheFrame) {
  // 1.5 s at 60 frames per second is exactly 90 frames.
  w->StartRoutine(w->GameWait(1.5));
  h.Frames(89);
  EXPECT_TRUE(w->marks.empty());
  // Ninety steps of 1/60 may not add up to exactly 1.5, and the wait must still end on this frame,
  // not the next.
  h.Frames(1);
  EXPECT_EQ(w->marks.size(), 1u);
}

TEST_F(RoutineTest, FrameEndOfFrameAndConditionWaits) {
  w->StartRoutine(w->Steps());
  EXPECT_EQ(w->marks, (std::vector<double>{1}));  // runs at once up to its first wait
  h.Frames(1);
  EXPECT_EQ(w->marks, (std::vector<double>{1, 2, 3}));  // next frame, then its end
  h.Frames(5);
  EXPECT_EQ(w->marks.size(), 3u);
  w->go = true;
  h.Frames(1);
  EXPECT_EQ(w->marks.size(), 4u);
}

TEST_F(RoutineTest, HidingStopsRoutinesButDelayedCallsSurvive) {
  int calls = 0;
  w->StartRoutine(w->GameWait(0.5));
  w->Invoke([&] { ++calls; }, 0.5, "later");
  EXPECT_TRUE(w->IsInvoking("later"));
  w->gameObject()->SetActive(false);
  h.Seconds(1);
  EXPECT_TRUE(w->marks.empty());
  EXPECT_EQ(calls, 1);
  // Shown again, the routine is gone for good.
  w->gameObject()->SetActive(true);
  h.Seconds(1);
  EXPECT_TRUE(w->marks.empty());
  // Checks that the stopped routine was removed and is not merely paused.
  EXPECT_EQ(w->RoutineCount(), 0);
  // A hidden object starts no routine.
  w->gameObject()->SetActive(false);
  // StartRoutine returns 0 when nothing was started.
  EXPECT_EQ(w->StartRoutine(w->GameWait(0.1)), 0);
}

TEST_F(RoutineTest, ARoutineThatHidesItsOwnObjectEndsAtItsNextWait) {
  w->StartRoutine(w->HideSelfThenContinue());
  h.Frames(3);
  EXPECT_TRUE(w->marks.empty());
}

TEST_F(RoutineTest, DestructionEndsRoutinesAndDelayedCalls) {
  int calls = 0;
  w->StartRoutine(w->GameWait(0.2));
  // Counts into a local variable because w cannot be read after its object is destroyed.
  w->Invoke([&] { ++calls; }, 0.2);
  h.engine().Destroy(w->gameObject());
  h.Seconds(0.5);
  EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, CancelledDelayedCallsDoNotRun) {
  int a = 0, b = 0;
  w->Invoke([&] { ++a; }, 0.1, "a");
  w->Invoke([&] { ++b; }, 0.1, "b");
  w->CancelInvoke("a");
  h.Seconds(0.3);
  EXPECT_EQ(a, 0);
  // Cancelling goes by name and leaves the other call alone. That one runs once, although the time
  // covers its delay three times.
  EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace bb
