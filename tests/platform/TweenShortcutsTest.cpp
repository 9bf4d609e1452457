// Tweens of scene objects: they follow game time, end with their object, and
// a prepared tween plays each time its object is shown.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Harness.h"
#include "platform/TweenShortcuts.h"

namespace bb {
namespace {

TEST(TweenShortcuts, MovesOnGameTimeAndStopsWithTheGameSpeed) {
  Harness h;
  GameObject* o = h.engine().CreateObject("o");
  DoMoveX(*o, 10, 1).SetEase(Ease::Linear);
  // Half of a linear one-second move from 0 to 10 puts x near 5.
  h.Seconds(0.5);
  EXPECT_NEAR(o->position().x, 5, 0.2);
  // At scale 0 the tween gets no game time, so a second of frames leaves x near 5. On real time it
  // would have reached 10.
  h.engine().SetTimeScale(0);
  h.Seconds(1);
  EXPECT_NEAR(o->position().x, 5, 0.2);
  h.engine().SetTimeScale(1);
  // Running time is now 0.5 + 0.6 = 1.1 s, past the duration, so x must be exactly the end value.
  h.Seconds(0.6);
  EXPECT_FLOAT_EQ(o->position().x, 10);
}

TEST(TweenShortcuts, ADestroyedObjectEndsItsTweensAndKillStopsThem) {
  Harness h;
  GameObject* a = h.engine().CreateObject("a");
  GameObject* b = h.engine().CreateObject("b");
  int done = 0;
  DoScale(*a, 2, 1).OnComplete([&] { ++done; });
  DoRotateZ(*b, 90, 1);
  // Destroyed before any frame runs. The two seconds below outlast its tween, so a zero count
  // shows that the completion callback is dropped, not just delayed.
  h.engine().Destroy(a);
  h.Frames(1);
  EXPECT_EQ(KillTweens(*b), 1);
  h.Seconds(2);
  EXPECT_EQ(done, 0);
  EXPECT_LT(b->localEulerAngles.z, 90);
}

TEST(TweenShortcuts, KillingATreeStopsItsTweensAndNoOthers) {
  Harness h;
  Engine& e = h.engine();
  GameObject* panel = e.CreateObject("panel");
  GameObject* child = e.CreateObject("child", panel);
  GameObject* grandchild = e.CreateObject("grandchild", child);
  GameObject* sibling = e.CreateObject("sibling");
  GameObject* outside = e.CreateObject("outside", sibling);
  std::vector<TweenHandle> inTree, elsewhere;
  for (GameObject* o : {panel, child, grandchild}) inTree.push_back(DoScale(*o, 2, 1).SetLoops(-1));
  // This tween targets a component, not the object itself, yet must count as part of the tree:
  // three scales and one fade make 4.
  inTree.push_back(DoFade(*grandchild->AddComponent<Image>(), 0, 1));
  for (GameObject* o : {sibling, outside}) elsewhere.push_back(DoScale(*o, 2, 1).SetLoops(-1));
  h.Frames(1);
  EXPECT_EQ(KillTweensInTree(*panel), 4);
  for (const TweenHandle& t : inTree) EXPECT_FALSE(t.IsActive());
  for (const TweenHandle& t : elsewhere) EXPECT_TRUE(t.IsActive());
}

TEST(TweenShortcuts, PreparedTweenPlaysWhenShownWithItsChangedDuration) {
  Harness h;
  GameObject* star = h.engine().CreateObject("star");
  star->SetActive(false);
  auto* anim = star->AddComponent<TweenAnimation>();
  anim->kind = PreparedTween::Scale;
  anim->from = {0, 0, 0};
  anim->to = {1, 1, 1};
  anim->ease = Ease::Linear;
  anim->duration = 2;
  h.Seconds(1);
  EXPECT_FLOAT_EQ(star->localScale.x, 1);  // nothing plays while hidden
  // The new duration must be read on showing: 0.15 s of 0.3 s gives 0.5, while the old 2 s would
  // give only 0.075.
  anim->duration = 0.3f;
  star->SetActive(true);
  // No frame has run since showing, so the start value must be applied within SetActive.
  EXPECT_FLOAT_EQ(star->localScale.x, 0);
  h.Seconds(0.15);
  EXPECT_NEAR(star->localScale.x, 0.5f, 0.06f);
  h.Seconds(0.2);
  EXPECT_FLOAT_EQ(star->localScale.x, 1);
  // Shown again, it plays again.
  star->SetActive(false);
  star->SetActive(true);
  EXPECT_FLOAT_EQ(star->localScale.x, 0);
}

TEST(TweenShortcuts, JumpLandsAndShakeComesBack) {
  Harness h;
  GameObject* o = h.engine().CreateObject("o");
  float highest = 0;
  DoJump(*o, {4, 0, 0}, 2, 1, 1);
  for (int i = 0; i < 70; ++i) {
    h.Frames(1);
    // The peak passes mid-flight, so the height is sampled after every frame.
    highest = std::max(highest, o->position().y);
  }
  EXPECT_NEAR(highest, 2, 0.1);
  EXPECT_FLOAT_EQ(o->position().x, 4);
  EXPECT_NEAR(o->position().y, 0, 1e-4);
  // The shake starts where the jump landed, so offsets are measured from x = 4.
  DoShakePosition(*o, 0.5f, 1);
  h.Seconds(0.25);
  EXPECT_GT((o->localPosition - Vec3{4, 0, 0}).Length(), 0.0f);
  // 0.65 s in all, past the 0.5 s shake.
  h.Seconds(0.4);
  EXPECT_NEAR((o->localPosition - Vec3{4, 0, 0}).Length(), 0, 1e-4);
}

}  // namespace
}  // namespace bb
