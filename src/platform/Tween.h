// Timed animations of values, driven by game time: a tween calls `apply`
// with eased progress 0..1 each update, with optional delay, loops and a
// completion callback. What is being animated is up to the caller's callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Easing.h"
#include "platform/Math.h"

namespace bb {

enum class LoopType { Restart, Yoyo };

struct TweenSpec {
  const void* target = nullptr;  // what is animated, for Kill(target); may be null
  float duration = 0;            // seconds; 0 completes on the next update
  std::function<void()> onStart;             // once, when the delay is over
  std::function<void(float eased)> apply;    // each update, eased progress
  std::function<bool()> alive;               // optional; false drops the tween silently
};

class TweenSystem;

// Refers to one tween by id. Copyable; once the tween has ended every call
// does nothing (IsActive false, Elapsed 0). Must not outlive its system.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle SetEase(Ease ease) const;
  // count plays that many times, -1 forever. A yoyo pass each way counts as one.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Seconds to wait before onStart; no effect once the tween has started.
  TweenHandle SetDelay(float seconds) const;
  // Driven by real time instead of game time (keeps running when paused).
  TweenHandle SetUnscaled(bool unscaled) const;
  TweenHandle OnComplete(std::function<void()> onComplete) const;
  // While playing, keeps the progress of the current loop and stretches the rest.
  TweenHandle SetDuration(float seconds) const;
  // complete = true jumps to the end value and fires the completion callback.
  void Kill(bool complete = false) const;
  bool IsActive() const;
  // Seconds played since the delay ended, over all loops.
  float Elapsed() const;

 private:
  friend class TweenSystem;
  TweenHandle(TweenSystem* system, std::uint64_t id) : system_(system), id_(id) {}

  TweenSystem* system_ = nullptr;
  std::uint64_t id_ = 0;
};

// Owns every running tween. Callbacks may add and kill tweens (their own
// included) at any time; tweens added during an update advance from the next.
class TweenSystem {
 public:
  TweenSystem();
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  TweenHandle Add(TweenSpec desc);
  // Advances game-time tweens by scaledDt and unscaled ones by unscaledDt.
  void Update(float scaledDt, float unscaledDt);
  // Kills every tween of target (a null target matches none); returns how many.
  int Kill(const void* target, bool complete = false);
  // Drops every tween without callbacks.
  void KillAll();
  int ActiveCount() const;

 private:
  friend class TweenHandle;
  struct Tween;

  Tween* Find(std::uint64_t id) const;
  void Advance(Tween& t, double dt);
  void Finish(Tween& t);
  void CompleteNow(Tween& t);
  void Compact();
  static void MoveDead(std::vector<std::unique_ptr<Tween>>& list,
                       std::vector<std::unique_ptr<Tween>>& doomed);

  // Both lists are sorted by id. Tweens are heap cells so their callbacks
  // stay put while other callbacks add tweens; dead ones are only freed when
  // no callback is running.
  std::vector<std::unique_ptr<Tween>> running_;
  std::vector<std::unique_ptr<Tween>> added_;  // not yet advanced
  std::uint64_t nextId_ = 1;
  int busy_ = 0;  // depth of callbacks in progress
  bool warnedBadStep_ = false;
};

// Height above the straight path of a jump tween at progress t: numJumps
// arcs of height jumpPower, 0 at each landing and at the end (fewer than one
// jump counts as one).
float JumpOffset(float t, float jumpPower, int numJumps);

// Offset of a shake at progress t: it heads for `vibrato` random points in
// turn (the caller scales vibrato by duration for a rate per second), each
// direction within `randomness` degrees of the opposite of the one before,
// with the reach fading from strength to 0 at t = 1. Starts and ends at 0;
// the same seed gives the same shake; z is 0.
Vec3 ShakeOffset(float t, float strength, int vibrato, float randomness, std::uint32_t seed);

}  // namespace bb
