#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

namespace bb {
namespace {

// Frame times summed over a loop miss its end by a rounding error (50 x
// 0.02f is a hair under 1); a loop this close to its end counts as done, so
// the tween finishes on the frame it should.
constexpr double kSnap = 1e-6;

bool ReachedEnd(double time, double length) { return time >= length * (1 - kSnap); }

float ValidSeconds(float seconds, const char* what) {
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  std::fprintf(stderr, "[tween] %s %g is not a valid time, using 0\n", what,
               static_cast<double>(seconds));
  return 0;
}

template <class Fn>
void CallOnce(Fn& fn) {
  // Moved out first, so a re-entrant call cannot run it twice and its
  // captures are freed once it has run.
  Fn local = std::move(fn);
  fn = nullptr;
  if (local) local();
}

}  // namespace

struct TweenSystem::Tween {
  std::uint64_t id = 0;
  TweenSpec desc;
  std::function<void()> onComplete;
  Ease ease = Ease::Linear;
  int loops = 1;  // -1 forever
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool unscaled = false;
  bool started = false;
  bool dead = false;
  double waited = 0;    // time spent in the delay
  double position = 0;  // seconds into the current loop
  double played = 0;    // seconds since the delay ended
  int loopsDone = 0;    // for endless tweens only its parity is kept

  bool Backward() const { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; }
  bool Gone() const { return desc.alive && !desc.alive(); }

  float Eased() const {
    const double d = desc.duration;
    const float p = d > 0 ? static_cast<float>(std::min(position / d, 1.0)) : 1.0f;
    return EaseValue(ease, Backward() ? 1 - p : p);
  }

  // Value after the last loop: the start value when a yoyo ends on a back pass.
  float FinalEased() const {
    const bool endsBack = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    return endsBack ? 0.0f : 1.0f;
  }

  void Apply(float eased) {
    if (desc.apply) desc.apply(eased);
  }
};

// ---- TweenHandle ----

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) {
    if (count == 0 || count < -1) {
      std::fprintf(stderr, "[tween] loop count %d is not valid, playing once\n", count);
      count = 1;
    }
    t->loops = count;
    t->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->delay = ValidSeconds(seconds, "delay");
  return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> onComplete) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) t->onComplete = std::move(onComplete);
  return *this;
}

TweenHandle TweenHandle::SetDuration(float seconds) const {
  if (auto* t = system_ ? system_->Find(id_) : nullptr) {
    const double old = t->desc.duration;
    t->desc.duration = ValidSeconds(seconds, "duration");
    if (old > 0) t->position = t->position / old * t->desc.duration;
  }
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  if (!system_) return;
  TweenSystem::Tween* t = system_->Find(id_);
  if (!t) return;
  if (complete) {
    system_->CompleteNow(*t);
  } else {
    t->dead = true;
  }
  system_->Compact();
}

bool TweenHandle::IsActive() const { return system_ && system_->Find(id_); }

float TweenHandle::Elapsed() const {
  const TweenSystem::Tween* t = system_ ? system_->Find(id_) : nullptr;
  return t ? static_cast<float>(t->played) : 0.0f;
}

// ---- TweenSystem ----

TweenSystem::TweenSystem() = default;
// Tweens are destroyed after the lists are emptied, in case a captured
// object's destructor calls back into this system.
TweenSystem::~TweenSystem() {
  auto running = std::move(running_);
  auto added = std::move(added_);
  running_.clear();
  added_.clear();
}

TweenHandle TweenSystem::Add(TweenSpec desc) {
  auto t = std::make_unique<Tween>();
  t->id = nextId_++;
  desc.duration = ValidSeconds(desc.duration, "duration");
  t->desc = std::move(desc);
  added_.push_back(std::move(t));
  return TweenHandle(this, added_.back()->id);
}

TweenSystem::Tween* TweenSystem::Find(std::uint64_t id) const {
  for (const auto* list : {&running_, &added_}) {
    auto it = std::lower_bound(list->begin(), list->end(), id,
                               [](const std::unique_ptr<Tween>& t, std::uint64_t key) { return t->id < key; });
    if (it != list->end() && (*it)->id == id) return (*it)->dead ? nullptr : it->get();
  }
  return nullptr;
}

void TweenSystem::Update(float scaledDt, float unscaledDt) {
  if (busy_ > 0) {
    std::fprintf(stderr, "[tween] Update called from inside a tween callback, ignored\n");
    return;
  }
  auto sanitize = [this](float dt) {
    if (std::isfinite(dt) && dt >= 0) return static_cast<double>(dt);
    if (!warnedBadStep_) {
      std::fprintf(stderr, "[tween] time step %g is not valid, using 0\n", static_cast<double>(dt));
      warnedBadStep_ = true;
    }
    return 0.0;
  };
  const double scaled = sanitize(scaledDt);
  const double unscaled = sanitize(unscaledDt);

  // Tweens added since the last update join now; ids keep running_ sorted.
  for (auto& t : added_) running_.push_back(std::move(t));
  added_.clear();

  // running_ cannot change size below: new tweens go to added_ and dead ones
  // stay until Compact.
  ++busy_;
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *running_[i];
    if (!t.dead) Advance(t, t.unscaled ? unscaled : scaled);
  }
  --busy_;
  Compact();
}

void TweenSystem::Advance(Tween& t, double dt) {
  if (t.Gone()) {
    t.dead = true;
    return;
  }
  if (!t.started) {
    t.waited += dt;
    if (!ReachedEnd(t.waited, t.delay)) return;
    dt = std::max(0.0, t.waited - t.delay);
    t.started = true;
    CallOnce(t.desc.onStart);
    if (t.dead) return;
  }

  t.played += dt;
  t.position += dt;
  const double d = t.desc.duration;
  if (d <= 0) {
    // A zero-length loop ends at once; an endless one ends one loop per update.
    if (t.loops != -1) return Finish(t);
    t.position = 0;
    t.Apply(t.Backward() ? 0.0f : 1.0f);
    t.loopsDone ^= 1;
    return;
  }

  double steps = std::floor(t.position / d);
  double rest = t.position - steps * d;
  if (ReachedEnd(rest, d)) {
    steps += 1;
    rest = 0;
  }
  if (steps >= 1) {
    if (t.loops != -1 && steps >= t.loops - t.loopsDone) return Finish(t);
    if (t.loops == -1) {
      t.loopsDone = (t.loopsDone + static_cast<int>(std::fmod(steps, 2.0))) % 2;
    } else {
      t.loopsDone += static_cast<int>(steps);
    }
    t.position = std::clamp(rest, 0.0, d);
  }
  t.Apply(t.Eased());
}

void TweenSystem::Finish(Tween& t) {
  t.dead = true;
  t.Apply(t.FinalEased());
  CallOnce(t.onComplete);
}

void TweenSystem::CompleteNow(Tween& t) {
  if (t.Gone()) {
    t.dead = true;
    return;
  }
  ++busy_;
  t.dead = true;
  if (!t.started) {
    // The start values are only captured in onStart.
    t.started = true;
    CallOnce(t.desc.onStart);
  }
  t.Apply(t.FinalEased());
  CallOnce(t.onComplete);
  --busy_;
}

int TweenSystem::Kill(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Indexes, not iterators: completion callbacks may add to added_. Tweens
  // they add are not killed by this call.
  for (auto* list : {&running_, &added_}) {
    const std::size_t count = list->size();
    for (std::size_t i = 0; i < count; ++i) {
      Tween& t = *(*list)[i];
      if (t.dead || t.desc.target != target) continue;
      ++killed;
      if (complete) {
        CompleteNow(t);
      } else {
        t.dead = true;
      }
    }
  }
  Compact();
  return killed;
}

void TweenSystem::KillAll() {
  for (auto* list : {&running_, &added_}) {
    for (auto& t : *list) t->dead = true;
  }
  Compact();
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto* list : {&running_, &added_}) {
    n += static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& t) { return !t->dead; }));
  }
  return n;
}

void TweenSystem::Compact() {
  if (busy_ > 0) return;  // a callback up the stack may still use a dead tween
  // The lists are put right before any tween is destroyed: destroying a
  // callback's captures may call back into this system.
  std::vector<std::unique_ptr<Tween>> doomed;
  MoveDead(running_, doomed);
  MoveDead(added_, doomed);
}

void TweenSystem::MoveDead(std::vector<std::unique_ptr<Tween>>& list,
                           std::vector<std::unique_ptr<Tween>>& doomed) {
  auto keep = std::stable_partition(list.begin(), list.end(),
                                    [](const std::unique_ptr<Tween>& t) { return !t->dead; });
  std::move(keep, list.end(), std::back_inserter(doomed));
  list.erase(keep, list.end());
}

// ---- Shaped offsets ----

float JumpOffset(float t, float jumpPower, int numJumps) {
  if (!(t > 0) || t >= 1) return 0;
  const int jumps = std::max(1, numJumps);
  const float along = t * static_cast<float>(jumps);
  const float u = along - std::floor(along);
  return jumpPower * 4 * u * (1 - u);  // parabola: 0 at take-off and landing, jumpPower at the top
}

namespace {

// Uniform in [0, 1) from a seed and an index (integer mixing, so the same on
// every machine).
float Hash01(std::uint32_t seed, std::uint32_t index) {
  std::uint32_t x = seed ^ (index * 0x9E3779B9u + 0x7F4A7C15u);
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / 16777216.0f;
}

}  // namespace

Vec3 ShakeOffset(float t, float strength, int vibrato, float randomness, std::uint32_t seed) {
  if (!(t > 0) || t >= 1) return {};
  const int points = std::max(1, vibrato);
  const int segments = points + 1;  // out from rest, through every point, back to rest
  const float spread = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 0.0f;

  const float along = t * static_cast<float>(segments);
  const int k = std::min(static_cast<int>(along), segments - 1);
  const float f = along - static_cast<float>(k);

  // Point i (1..points) lies at progress i / segments with reach fading
  // linearly; the turn from one point's direction to the next is 180 degrees
  // plus up to `spread` either way.
  auto point = [&](int i, float angle) {
    if (i <= 0 || i > points) return Vec3{};
    const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(segments));
    return Vec3{std::cos(angle * kDeg2Rad) * reach, std::sin(angle * kDeg2Rad) * reach, 0};
  };
  float angle = Hash01(seed, 0) * 360;
  float prevAngle = angle;
  for (int i = 2; i <= k + 1; ++i) {
    prevAngle = angle;
    const float turn = 180 + (Hash01(seed, static_cast<std::uint32_t>(i)) * 2 - 1) * spread;
    angle = std::fmod(angle + turn, 360.0f);
  }
  // Segment k runs from point k to point k + 1.
  const Vec3 from = point(k, prevAngle);
  const Vec3 to = point(k + 1, angle);
  return from + (to - from) * f;
}

}  // namespace bb
