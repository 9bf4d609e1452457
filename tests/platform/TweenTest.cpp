/*
 * Steps a TweenSystem by hand with chosen deltas, so each expected value can be worked out without
 * an engine or a real clock. The easing tests call the curves directly, by enum or by number. The
 * tween tests mostly add a tween through AddProbe, adjust it through the returned handle, call
 * Update with a game step and a real step, then compare what the Probe recorded. Callbacks hold
 * the Probe by reference, so it has to outlive any Update or Kill that may reach its tween. The
 * last tests check the jump and shake offsets as plain functions of progress.
 */
#include "platform/Tween.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace bb {
namespace {

// ---- Easing ----

TEST(Easing, EveryEaseIsPinnedAtBothEnds) {
  for (int n = 0; n < kEaseCount; ++n) {
    const Ease e = EaseFromNumber(n);
    SCOPED_TRACE(n);
    // The ends are compared exactly, not nearly, because a tween's last value is where its target
    // stays. Progress outside 0 to 1 is held to the nearer end, and NaN counts as 0.
    EXPECT_EQ(EaseValue(e, 0), 0.0f);
    EXPECT_EQ(EaseValue(e, 1), 1.0f);
    EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(e, 2), 1.0f);
    EXPECT_EQ(EaseValue(e, std::nanf("")), 0.0f);
  }
}

TEST(Easing, KnownValues) {
  struct Case { Ease e; float t; float want; };
  // The wanted values follow from the curve formulas: InOutQuint at 0.25 is 16 * 0.25^5 =
  // 0.015625, and InExpo at 0.5 is 2^-5 = 0.03125. Back and Elastic leave the range 0 to 1 on
  // purpose, as in InBack's -0.0876975, so callers can't assume an eased value stays inside it.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InOutQuad, 0.5f, 0.5f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutQuint, 0.25f, 0.015625f},
      {Ease::InOutSine, 0.5f, 0.5f},       {Ease::OutSine, 1.0f / 3, 0.5f},
      {Ease::InExpo, 0.5f, 0.03125f},      {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.9f, 0.988125f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.e));
    EXPECT_NEAR(EaseValue(c.e, c.t), c.want, 1e-5f);
  }
}

TEST(Easing, OutBackOvershootsByAboutTenPercent) {
  float peak = 0;
  for (int i = 0; i <= 1000; ++i) peak = std::max(peak, EaseValue(Ease::OutBack, i / 1000.0f));
  EXPECT_NEAR(peak, 1.0998f, 1e-3f);
}

// Out is In played backwards and upside down; InOut is In then Out at double
// speed (Back and Elastic widen their curve for InOut, so they skip that).
TEST(Easing, FamiliesAreConsistent) {
  // Number 0 is Linear, which has no family. From 1 on the numbers run In, Out, InOut, so first
  // takes 1, 4, 7 and so on; a new ease that breaks this grouping breaks the loop.
  for (int first = 1; first + 2 < kEaseCount; first += 3) {
    const Ease in = EaseFromNumber(first), out = EaseFromNumber(first + 1),
               inOut = EaseFromNumber(first + 2);
    const bool joined = in != Ease::InBack && in != Ease::InElastic;
    SCOPED_TRACE(first);
    for (int i = 0; i <= 20; ++i) {
      const float t = i / 20.0f;
      EXPECT_NEAR(EaseValue(out, t), 1 - EaseValue(in, 1 - t), 1e-5f);
      if (!joined) continue;
      // For InOutQuad at t = 0.25 this is InQuad(0.5) / 2 = 0.125, and from t = 0.5 on the Out
      // half is added on top of 0.5.
      const float want = t < 0.5f ? EaseValue(in, 2 * t) / 2 : 0.5f + EaseValue(out, 2 * t - 1) / 2;
      EXPECT_NEAR(EaseValue(inOut, t), want, 1e-5f);
    }
  }
}

TEST(Easing, NumbersFollowTheEnumOrder) {
  EXPECT_EQ(EaseFromNumber(0), Ease::Linear);
  EXPECT_EQ(EaseFromNumber(3), Ease::InOutSine);
  EXPECT_EQ(EaseFromNumber(29), Ease::OutBounce);
  EXPECT_EQ(EaseFromNumber(30), Ease::InOutBounce);
  // Numbers just outside the enum, on either side, fall back to Linear.
  EXPECT_EQ(EaseFromNumber(-1), Ease::Linear);
  EXPECT_EQ(EaseFromNumber(31), Ease::Linear);
}

// ---- Tweens ----

// Records what a tween calls: 's' start, 'a' apply, 'c' complete, in order.
struct Probe {
  std::string order;
  std::vector<float> values;
  int Count(char c) const { return static_cast<int>(std::count(order.begin(), order.end(), c)); }
  // With nothing applied yet this gives -99, far from any value the tests expect, so a missing
  // apply fails the comparison instead of reading an empty vector.
  float Last() const { return values.empty() ? -99.0f : values.back(); }
};

// Start and apply go into the spec, while completion is set through the handle that Add returns.
// The handle is passed back so that a test can chain further setters before the first Update.
TweenHandle AddProbe(TweenSystem& tweens, Probe& p, float duration, const void* target = nullptr) {
  TweenSpec desc;
  desc.target = target;
  desc.duration = duration;
  desc.onStart = [&p] { p.order += 's'; };
  desc.apply = [&p](float eased) {
    p.order += 'a';
    p.values.push_back(eased);
  };
  return tweens.Add(std::move(desc)).OnComplete([&p] { p.order += 'c'; });
}

TEST(Tween, PlaysEasedThenCompletesOnce) {
  TweenSystem tweens;
  Probe p;
  TweenHandle h = AddProbe(tweens, p, 2).SetEase(Ease::InQuad);
  EXPECT_EQ(tweens.ActiveCount(), 1);
  tweens.Update(1, 1);
  // Half of the two seconds have passed, and InQuad turns 0.5 into 0.25.
  EXPECT_FLOAT_EQ(p.Last(), 0.25f);
  EXPECT_FLOAT_EQ(h.Elapsed(), 1);
  tweens.Update(1, 1);
  EXPECT_EQ(p.Last(), 1.0f);
  EXPECT_FALSE(h.IsActive());
  // This extra update must leave no trace: the order stays one start, two applies and one
  // completion.
  tweens.Update(1, 1);
  EXPECT_EQ(p.order, "saac");
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// 50 steps of 0.02f sum to a hair under 1: the tween must still end on step 50.
TEST(Tween, EndsOnTheFrameItShouldDespiteRounding) {
  TweenSystem tweens;
  Probe p;
  TweenHandle h = AddProbe(tweens, p, 1);
  for (int i = 0; i < 49; ++i) tweens.Update(0.02f, 0.02f);
  // After 49 steps only 0.98 s have passed, so whatever slack absorbs the rounding must be too
  // small to end the tween here.
  EXPECT_TRUE(h.IsActive());
  tweens.Update(0.02f, 0.02f);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(p.Last(), 1.0f);
  EXPECT_EQ(p.Count('c'), 1);
}

TEST(Tween, LoopsLandWhereTheyMust) {
  struct Case { LoopType type; int count; float time; float want; bool done; };
  // Yoyo turns round on every second pass: at 1.25 s it is 0.25 into the way back, which gives
  // 0.75. A finished yoyo therefore rests at 0 after an even count and at 1 after an odd one,
  // while Restart rests at 1.
  const Case cases[] = {
      {LoopType::Restart, 1, 5.0f, 1.0f, true},   {LoopType::Restart, 2, 1.25f, 0.25f, false},
      {LoopType::Restart, 2, 2.0f, 1.0f, true},   {LoopType::Restart, 3, 2.75f, 0.75f, false},
      {LoopType::Yoyo, 2, 0.75f, 0.75f, false},   {LoopType::Yoyo, 2, 1.25f, 0.75f, false},
      {LoopType::Yoyo, 2, 2.0f, 0.0f, true},      {LoopType::Yoyo, 3, 2.5f, 0.5f, false},
      {LoopType::Yoyo, 3, 3.0f, 1.0f, true},      {LoopType::Yoyo, 4, 9.0f, 0.0f, true},
  };
  for (const Case& c : cases) {
    // One big step must carry over loop ends just like many small ones.
    for (float step : {c.time, 0.25f}) {
      SCOPED_TRACE(testing::Message() << "count " << c.count << " time " << c.time << " step " << step);
      TweenSystem tweens;
      Probe p;
      TweenHandle h = AddProbe(tweens, p, 1).SetLoops(c.count, c.type);
      // The case times are multiples of 0.25, which a float holds exactly, so t meets c.time
      // without rounding and no extra step is taken. At 5 s the small steps go on well after the
      // tween has ended.
      for (float t = 0; t < c.time; t += step) tweens.Update(step, step);
      EXPECT_FLOAT_EQ(p.Last(), c.want);
      EXPECT_EQ(h.IsActive(), !c.done);
      EXPECT_EQ(p.Count('c'), c.done ? 1 : 0);
      // Start belongs to the whole tween, not to each loop.
      EXPECT_EQ(p.Count('s'), 1);
    }
  }
}

TEST(Tween, EndlessLoopsNeverComplete) {
  struct Case { LoopType type; float duration; float bigStep; float want; };
  // A want of -1 means that only the range of the values is checked. The last two cases are the
  // hard ones: a 1e6 s step over passes of 0.001 s spans about a billion loops, and a zero
  // duration has no pass length to divide by.
  const Case cases[] = {
      {LoopType::Restart, 1, 10.25f, 0.25f},
      {LoopType::Yoyo, 1, 11.25f, 0.75f},  // eleven passes: now going back
      {LoopType::Restart, 0.001f, 1e6f, -1},
      {LoopType::Yoyo, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    TweenSystem tweens;
    Probe p;
    TweenHandle h = AddProbe(tweens, p, c.duration).SetLoops(-1, c.type);
    tweens.Update(c.bigStep, c.bigStep);
    if (c.want >= 0) {
      EXPECT_NEAR(p.Last(), c.want, 1e-5f);
    }
    for (int i = 0; i < 500; ++i) tweens.Update(0.3f, 0.3f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(p.Count('c'), 0);
    EXPECT_EQ(p.Count('s'), 1);
    // ASSERT rather than EXPECT stops at the first bad value, instead of reporting hundreds.
    for (float v : p.values) ASSERT_TRUE(v >= 0 && v <= 1) << v;
  }
}

TEST(Tween, DelayPostponesStartAndCarriesOver) {
  TweenSystem tweens;
  Probe p;
  TweenHandle h = AddProbe(tweens, p, 1).SetDelay(1);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(p.order, "");
  EXPECT_TRUE(h.IsActive());
  // Elapsed leaves the delay out, so it stays 0 while the tween waits.
  EXPECT_EQ(h.Elapsed(), 0);
  // The total is now 1.25 s. The delay uses 1 s, and the remaining 0.25 s is played in this same
  // update rather than lost.
  tweens.Update(0.75f, 0.75f);
  EXPECT_EQ(p.order, "sa");
  EXPECT_FLOAT_EQ(p.Last(), 0.25f);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
}

TEST(Tween, ZeroDurationCompletesOnTheNextUpdate) {
  TweenSystem tweens;
  Probe p;
  AddProbe(tweens, p, 0);
  // Adding calls nothing, even for a zero duration, so OnComplete can still be set on the returned
  // handle.
  EXPECT_EQ(p.order, "");
  tweens.Update(0.02f, 0.02f);
  EXPECT_EQ(p.order, "sac");
  EXPECT_EQ(p.Last(), 1.0f);
}

TEST(Tween, SetDurationWhilePlayingKeepsProgress) {
  TweenSystem tweens;
  Probe p;
  TweenHandle h = AddProbe(tweens, p, 2);
  tweens.Update(1, 1);
  EXPECT_FLOAT_EQ(p.Last(), 0.5f);
  // The tween is half done, and that fraction is kept: it now stands at 2 of 4 seconds, so one
  // more second gives 3/4. Keeping the elapsed second instead would give 2/4.
  h.SetDuration(4);
  tweens.Update(1, 1);
  EXPECT_FLOAT_EQ(p.Last(), 0.75f);
  tweens.Update(1, 1);
  EXPECT_EQ(p.Last(), 1.0f);
  EXPECT_EQ(p.Count('c'), 1);

  Probe before;
  AddProbe(tweens, before, 1).SetDuration(4);
  tweens.Update(1, 1);
  EXPECT_FLOAT_EQ(before.Last(), 0.25f);
}

TEST(Tween, KillStopsWithOrWithoutCompleting) {
  struct Case { bool complete; float played; int loops; std::string order; float last; };
  // Completing by Kill applies the final value before calling complete, hence the second 'a' in
  // "saac". The final value follows the loop count, so two yoyo passes end at 0; an endless yoyo
  // has no last pass and ends at 1.
  const Case cases[] = {
      {false, 0.5f, 1, "sa", 0.5f},
      {true, 0.5f, 1, "saac", 1.0f},
      {true, 0.0f, 1, "sac", 1.0f},   // never started: onStart still comes first
      {true, 0.5f, 2, "saac", 0.0f},  // a yoyo of two ends where it began
      {true, 0.5f, -1, "saac", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    TweenSystem tweens;
    Probe p;
    TweenHandle h = AddProbe(tweens, p, 1).SetLoops(c.loops, LoopType::Yoyo);
    if (c.played > 0) tweens.Update(c.played, c.played);
    h.Kill(c.complete);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // a second kill does nothing
    tweens.Update(1, 1);
    EXPECT_EQ(p.order, c.order);
    EXPECT_EQ(p.Last(), c.last);
  }
}

TEST(Tween, KillByTargetCountsAndSparesOthers) {
  TweenSystem tweens;
  // Targets are compared by address only, so two plain ints serve as well as real objects.
  int car = 0, bus = 0;
  Probe a1, a2, b, none;
  AddProbe(tweens, a1, 1, &car);
  AddProbe(tweens, a2, 1, &car);
  TweenHandle hb = AddProbe(tweens, b, 1, &bus);
  AddProbe(tweens, none, 1);
  // Null means "no target" and matches nothing; the untargeted tween is still counted below and
  // plays on.
  EXPECT_EQ(tweens.Kill(nullptr), 0);
  EXPECT_EQ(tweens.Kill(&car), 2);
  EXPECT_EQ(tweens.Kill(&car), 0);
  EXPECT_EQ(tweens.ActiveCount(), 2);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(a1.order + a2.order, "");
  EXPECT_TRUE(hb.IsActive());
  EXPECT_EQ(tweens.Kill(&bus, true), 1);
  EXPECT_EQ(b.order, "saac");
  EXPECT_EQ(none.order, "sa");
}

TEST(Tween, KillAllDropsEverythingSilently) {
  TweenSystem tweens;
  Probe p, q;
  TweenHandle h = AddProbe(tweens, p, 1);
  AddProbe(tweens, q, 1).SetDelay(1);
  // Half a second starts p but leaves q inside its delay, so both a running and a waiting tween
  // get dropped.
  tweens.Update(0.5f, 0.5f);
  tweens.KillAll();
  EXPECT_EQ(tweens.ActiveCount(), 0);
  // Handles of ended tweens, and empty ones, are safe and do nothing.
  for (TweenHandle dead : {h, TweenHandle{}}) {
    dead.SetEase(Ease::OutBack).SetDuration(3).SetLoops(-1, LoopType::Yoyo).Kill(true);
    EXPECT_FALSE(dead.IsActive());
    EXPECT_EQ(dead.Elapsed(), 0);
  }
  tweens.Update(1, 1);
  EXPECT_EQ(p.order, "sa");
  EXPECT_EQ(q.order, "");
}

TEST(Tween, CallbacksMayKillAndAddTweens) {
  TweenSystem tweens;
  Probe self, victim, late, spawned;
  TweenHandle hSelf, hSpawned;
  TweenSpec desc;
  desc.duration = 1;
  desc.apply = [&](float eased) {
    self.values.push_back(eased);
    // hSelf is captured by reference because it gets its value only after Add returns. The kill
    // comes while this very callback is running, so the system must keep the callable alive until
    // it returns; the lines after it still use the captures.
    hSelf.Kill();  // kills the tween that is running
    hSpawned = AddProbe(tweens, spawned, 1);
  };
  hSelf = tweens.Add(std::move(desc)).OnComplete([&] { self.order += 'c'; });

  // A completion that kills another tween, then tries to change and complete
  // its own (already ended) tween, must not fire twice or touch freed memory.
  TweenHandle hFinisher;
  hFinisher = AddProbe(tweens, late, 0);
  // This replaces the completion that AddProbe set. If both were kept, late would record 'c'
  // twice.
  hFinisher.OnComplete([&] {
    late.order += 'c';
    tweens.Kill(&victim);
    hFinisher.OnComplete([&] { late.order += 'X'; });
    hFinisher.Kill(true);
  });
  // The victim is added after the finisher, so the finisher's completion reaches it before it has
  // started.
  AddProbe(tweens, victim, 1, &victim);

  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(self.values, std::vector<float>{0.25f});
  EXPECT_EQ(late.order, "sac");
  EXPECT_EQ(victim.order, "");  // killed before its turn in the same update
  EXPECT_EQ(spawned.order, "");  // added during the update: waits for the next
  EXPECT_TRUE(hSpawned.IsActive());

  tweens.Update(0.25f, 0.25f);
  EXPECT_EQ(self.values.size(), 1u);
  EXPECT_EQ(self.order, "");
  EXPECT_FLOAT_EQ(spawned.Last(), 0.25f);
  // Only the spawned tween is left: self and the victim were killed, and the finisher ended.
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST(Tween, CallbacksMayClearEverythingMidUpdate) {
  TweenSystem tweens;
  Probe first, second;
  TweenSpec desc;
  desc.duration = 1;
  desc.apply = [&](float) {
    first.order += 'a';
    // The list is emptied and then refilled while Update is going through it. The tween that was
    // next must not run, and the new one waits for the following update.
    tweens.KillAll();
    AddProbe(tweens, second, 1);
  };
  tweens.Add(std::move(desc));
  Probe after;
  AddProbe(tweens, after, 1);
  tweens.Update(0.5f, 0.5f);
  tweens.Update(0.5f, 0.5f);
  EXPECT_EQ(first.order, "a");
  EXPECT_EQ(after.order, "");
  EXPECT_EQ(second.order, "sa");
}

TEST(Tween, DeadTargetDropsSilently) {
  // With no delay the tween has started by 0.25 s, while with 0.5 s it is still waiting. A dead
  // target must be noticed in both states.
  for (float delay : {0.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    TweenSystem tweens;
    Probe p;
    bool alive = true;
    TweenSpec desc;
    desc.duration = 1;
    desc.onStart = [&] { p.order += 's'; };
    desc.apply = [&](float) { p.order += 'a'; };
    desc.alive = [&] { return alive; };
    TweenHandle h = tweens.Add(std::move(desc)).SetDelay(delay).OnComplete([&] { p.order += 'c'; });
    tweens.Update(0.25f, 0.25f);
    const std::string before = p.order;
    alive = false;
    h.Kill(true);  // completing a destroyed target must not touch it
    tweens.Update(2, 2);
    EXPECT_EQ(p.order, before);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
  }
}

TEST(Tween, UnscaledTweensRunWhileGameIsPaused) {
  TweenSystem tweens;
  Probe game, real;
  AddProbe(tweens, game, 1);
  AddProbe(tweens, real, 1).SetUnscaled(true);
  // The first argument is game time, the second real time. A game step of 0 still starts and
  // applies the scaled tween, so game.Last() is 0 and not the -99 of an untouched probe.
  tweens.Update(0, 0.5f);
  tweens.Update(0, 0.25f);
  EXPECT_EQ(game.Last(), 0.0f);
  EXPECT_FLOAT_EQ(real.Last(), 0.75f);
}

TEST(Tween, BadNumbersAreSurvived) {
  TweenSystem tweens;
  Probe neg, loops;
  // A negative duration counts as 0 and a NaN delay as none, so this tween completes on the first
  // update even though its step counts as 0.
  AddProbe(tweens, neg, -3).SetDelay(std::nanf(""));
  AddProbe(tweens, loops, 1).SetLoops(0, LoopType::Yoyo);
  tweens.Update(std::nanf(""), -1);
  tweens.Update(-1, std::numeric_limits<float>::infinity());
  EXPECT_EQ(neg.order, "sac");
  EXPECT_EQ(loops.values, (std::vector<float>{0, 0}));  // bad steps count as 0
  tweens.Update(1, 1);
  EXPECT_EQ(loops.order, "saaac");  // a loop count of 0 plays once
  EXPECT_EQ(loops.Last(), 1.0f);
}

// ---- Shaped offsets ----

TEST(JumpOffset, ArcsLandBetweenJumps) {
  struct Case { float t; float power; int jumps; float want; };
  // Each jump is a parabola, 4 * power * u * (1 - u), with u the progress within that jump. For
  // power 2 at 0.25 that is 4 * 2 * 0.25 * 0.75 = 1.5. With three jumps, t = 1/6 is the middle of
  // the first one, and t = 1/3 is a landing.
  const Case cases[] = {
      {0, 2, 1, 0},     {0.5f, 2, 1, 2},    {0.25f, 2, 1, 1.5f}, {1, 2, 1, 0},
      {1.0f / 3, 1, 3, 0}, {0.5f, 1, 3, 1}, {1.0f / 6, 1, 3, 1}, {0.5f, 3, 2, 0},
      {0.5f, 2, 0, 2},  // fewer than one jump counts as one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " " << c.jumps);
    EXPECT_NEAR(JumpOffset(c.t, c.power, c.jumps), c.want, 1e-5f);
  }
}

TEST(ShakeOffset, StartsAndEndsAtRestFadesAndRepeats) {
  for (float t : {0.0f, 1.0f}) EXPECT_EQ(ShakeOffset(t, 2, 10, 90, 7), Vec3{});
  float early = 0, late = 0;
  bool differs = false;
  for (int i = 1; i < 200; ++i) {
    const float t = i / 200.0f;
    const Vec3 v = ShakeOffset(t, 2, 10, 90, 7);
    EXPECT_EQ(v.z, 0.0f);
    // The reach fades in a straight line from 2 to 0. The extra 2/11 is how much it fades between
    // neighbouring points, since a vibrato of 10 divides the time into 11 parts.
    EXPECT_LE(v.Length(), 2 * (1 - t) + 2.0f / 11 + 1e-4f) << t;  // within the fading reach
    // Equal arguments must give an equal offset, so the shake can't depend on earlier calls.
    EXPECT_EQ(v, ShakeOffset(t, 2, 10, 90, 7));
    differs = differs || !(v == ShakeOffset(t, 2, 10, 90, 8));
    (t < 0.5f ? early : late) += v.Length();
  }
  EXPECT_TRUE(differs);
  // The late half holds 100 samples against 99 early ones, so its smaller sum can only come from
  // the fading.
  EXPECT_GT(early, late);
}

TEST(ShakeOffset, EachDirectionRoughlyReversesThePrevious) {
  for (float randomness : {0.0f, 30.0f}) {
    const int vibrato = 12;
    std::vector<Vec3> points;
    // Samples the points at i/13, leaving out both ends, where the offset is zero and has no
    // direction to normalise.
    for (int i = 1; i <= vibrato; ++i) points.push_back(ShakeOffset(i / float(vibrato + 1), 1, vibrato, randomness, 42));
    for (std::size_t i = 1; i < points.size(); ++i) {
      const Vec3 a = points[i - 1] * (1 / points[i - 1].Length());
      const Vec3 b = points[i] * (1 / points[i].Length());
      // The dot product is negated to measure the angle from the exact opposite direction: 0 is a
      // full reversal. The clamp matters because rounding can push the product of two unit vectors
      // slightly past 1, where acos returns NaN.
      const float fromOpposite = std::acos(std::clamp(-(a.x * b.x + a.y * b.y), -1.0f, 1.0f)) * kRad2Deg;
      EXPECT_LE(fromOpposite, randomness + 0.1f) << "point " << i;
    }
  }
}

}  // namespace
}  // namespace bb
