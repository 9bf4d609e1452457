// One frame, as a list of phases.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/SettingsStore.h"
#include "platform/Tween.h"
#include "platform/Ui.h"

namespace bb {

namespace {
constexpr int kMaxStepsPerFrame = 8;           // a slow frame does not spiral
// The value implies 60000 ticks to a second. A longer frame counts as 0.25 s in realTicks too, so
// after a stall both clocks fall behind instead of jumping.
constexpr std::int64_t kMaxFrameTicks = 15000;  // 0.25 s
}  // namespace

void Engine::Frame(double realSeconds, const std::function<void()>& draw) {
  // Clock: real time, then game time scaled by the game speed.
  std::int64_t real = std::clamp<std::int64_t>(SecondsToTicks(realSeconds), 1, kMaxFrameTicks);
  ++time_.frameCount;
  time_.realTicks += real;
  double scaled = static_cast<double>(real) * time_.timeScale + scaledRemainder_;
  auto scaledTicks = static_cast<std::int64_t>(std::floor(scaled));
  scaledRemainder_ = scaled - static_cast<double>(scaledTicks);
  time_.gameTicks += scaledTicks;
  time_.deltaTime = static_cast<float>(TicksToSeconds(scaledTicks));
  time_.unscaledDeltaTime = static_cast<float>(TicksToSeconds(real));

  // Input: touches of this frame, presses to the element under them.
  DispatchPointers(input_.BeginFrame(time_.realTicks));

  // Start: once, before the first step or update.
  RunStarts();

  // Physics steps at 0.02 s of game time each.
  fixedAccumulator_ += scaledTicks;
  int steps = 0;
  while (fixedAccumulator_ >= kFixedStepTicks) {
    fixedAccumulator_ -= kFixedStepTicks;
    if (++steps > kMaxStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    time_.inFixedStep = true;
    RunMoment(kFixedUpdate);
    physics_->Step(time_.fixedDeltaTime);
    time_.inFixedStep = false;
    physics_->DeliverContacts();
    RunStarts();
  }
  // How far the clock is into the next step: drawing shows bodies that far
  // between their last two steps.
  stepFraction_ = static_cast<float>(fixedAccumulator_) / static_cast<float>(kFixedStepTicks);

  // Frame updates, delayed calls, routines, tweens, late updates.
  RunMoment(kUpdate);
  RunInvokes();
  ResumeRoutines(false);
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  RunMoment(kLateUpdate);

  // Drawing, then end-of-frame routines.
  if (draw) draw();
  ResumeRoutines(true);

  // Destruction, scene loads, saving.
  for (auto& d : delayedDestroys_)
    if (d.target && time_.gameTicks >= d.dueTick) {
      Destroy(d.target.get());
      d.target.reset();
    }
  std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.target; });
  FlushDestroyed();
  ApplySceneLoads();
  prefs_->Tick(time_.realtimeSinceStartup());
}

void Engine::RunMoment(Moment moment) {
  if (momentsStale_) {
    // Only started components that take the moment (the base versions mark
    // the components that do not).
    for (auto& list : moments_) list.clear();
    for (Component* c : live_) {
      if (!c->started_ || c->destroyed_) continue;
      if (!c->noFixedUpdate_) moments_[kFixedUpdate].push_back(c);
      if (!c->noUpdate_) moments_[kUpdate].push_back(c);
      if (!c->noLateUpdate_) moments_[kLateUpdate].push_back(c);
    }
    momentsStale_ = false;
  }
  const std::vector<Component*>& list = moments_[moment];
  for (std::size_t i = 0; i < list.size(); ++i) {  // index loop: a moment may destroy (never free) components
    Component* c = list[i];
    // Checked at call time, since an earlier call in this pass may have hidden or destroyed the
    // component. Hidden ones stay in the list and are skipped until they are shown again.
    if (!c->enableCalled_ || c->destroyed_) continue;
    switch (moment) {
      case kFixedUpdate: c->FixedUpdate(); break;
      case kUpdate: c->Update(); break;
      default: c->LateUpdate(); break;
    }
  }
}

void Engine::RunInvokes() {
  for (std::size_t i = 0; i < invokes_.size(); ++i) {
    if (!invokes_[i].target || time_.gameTicks < invokes_[i].dueTick) continue;
    // The call is moved out and its entry marked as finished first, because the call may grow
    // invokes_ and so move the entries. An invoke it adds that is already due runs in this same
    // loop.
    auto call = std::move(invokes_[i].call);
    invokes_[i].target.reset();
    call();  // may add invokes: index access only
  }
  std::erase_if(invokes_, [](const PendingInvoke& inv) { return !inv.target; });
}

void Engine::ResumeRoutine(RoutineState& r) {
  r.running = true;
  r.handle.promise().wait = {};
  r.handle.resume();
  r.running = false;
  if (r.Done() || r.cancelled) return;
  const WaitRequest& w = r.Wait();
  // Counted from this frame's clock: a wait of 0.5 s begun at tick 90000 falls due at tick 120000.
  if (w.kind == WaitKind::GameSeconds) r.resumeTick = time_.gameTicks + SecondsToTicks(w.seconds);
  if (w.kind == WaitKind::RealSeconds) r.resumeTick = time_.realTicks + SecondsToTicks(w.seconds);
  r.suspendFrame = time_.frameCount;
  r.suspendPass = routinePass_;
}

void Engine::ResumeRoutines(bool endOfFrame) {
  // Each frame makes two passes. The number stamped on a routine when it suspends keeps it from
  // being resumed twice within one pass.
  ++routinePass_;
  // Components that started their first routine since the last pass join in
  // creation order; routines started during this pass already ran once.
  if (!newRoutineOwners_.empty()) {
    routineOwners_.insert(routineOwners_.end(), newRoutineOwners_.begin(), newRoutineOwners_.end());
    newRoutineOwners_.clear();
    std::sort(routineOwners_.begin(), routineOwners_.end(),
              [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
  }
  for (std::size_t i = 0; i < routineOwners_.size(); ++i) {
    Component* c = routineOwners_[i];
    if (c->destroyed_) continue;
    for (std::size_t k = 0; k < c->routines_.size(); ++k) {
      RoutineState& r = *c->routines_[k];
      if (r.cancelled || r.running || r.Done() || r.suspendPass == routinePass_) continue;
      const WaitRequest& w = r.Wait();
      bool laterFrame = r.suspendFrame < time_.frameCount;
      bool due = false;
      switch (w.kind) {
        // No later frame is needed here: a routine that asks for this during the update pass goes
        // on at the end of the same frame. One that asks again during the end pass is held by
        // suspendPass until the next frame.
        case WaitKind::EndOfFrame: due = endOfFrame; break;
        case WaitKind::NextFrame:
        case WaitKind::None: due = !endOfFrame && laterFrame; break;
        case WaitKind::GameSeconds: due = !endOfFrame && laterFrame && time_.gameTicks >= r.resumeTick; break;
        case WaitKind::RealSeconds: due = !endOfFrame && laterFrame && time_.realTicks >= r.resumeTick; break;
        // The condition is tested in the first pass of each later frame until it holds; an empty
        // one is never due.
        case WaitKind::Until: due = !endOfFrame && laterFrame && w.until && w.until(); break;
      }
      if (due) ResumeRoutine(r);
    }
    // A running routine is kept even when cancelled, because its state is still in use further up
    // the call stack.
    std::erase_if(c->routines_, [](auto& r) { return !r->running && (r->cancelled || r->Done()); });
  }
  std::erase_if(routineOwners_, [](Component* c) {
    if (!c->destroyed_ && !c->routines_.empty()) return false;
    c->inRoutineList_ = false;
    return true;
  });
}

double Engine::SecondsToNextRealWait() const {
  std::int64_t soonest = std::numeric_limits<std::int64_t>::max();
  // New owners join routineOwners_ only at the next pass, so both lists have to be searched.
  for (const auto* owners : {&routineOwners_, &newRoutineOwners_})
    for (const Component* c : *owners) {
      if (c->destroyed_) continue;
      for (const auto& r : c->routines_)
        if (!r->cancelled && !r->Done() && r->Wait().kind == WaitKind::RealSeconds)
          soonest = std::min(soonest, r->resumeTick);
    }
  if (soonest == std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<double>::infinity();
  return TicksToSeconds(std::max<std::int64_t>(0, soonest - time_.realTicks));
}

// ---- Pointers -------------------------------------------------------------

namespace {
// The object that takes pointer events for a hit: the nearest one upwards
// with a component that handles them.
GameObject* PointerHandler(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->parent())
    for (auto& c : o->components())
      if (c->HandlesPointer() && c->isActiveAndEnabled()) return o;
  return nullptr;
}

template <class F>
void SendPointer(GameObject* target, F f) {
  if (!target || !target->Alive()) return;
  // References are collected first, since a handler may change the target's components; each one
  // is checked again just before its call.
  std::vector<Ref<Component>> handlers;
  for (auto& c : target->components())
    if (c->HandlesPointer()) handlers.emplace_back(c.get());
  for (auto& h : handlers)
    if (h && h->isActiveAndEnabled()) f(*h);
}
}  // namespace

GameObject* Engine::PointerTarget(Vec2 layoutPos) {
  // A UI hit settles the matter even when nothing above it handles pointers: the answer is then
  // nullptr and the world behind is not tried.
  if (GameObject* ui = UiHitTest(*this, layoutPos)) return PointerHandler(ui);
  if (worldHitTest)
    if (GameObject* world = worldHitTest(layoutPos)) return PointerHandler(world);
  return nullptr;
}

void Engine::DispatchPointers(const std::vector<RawPointer>& events) {
  for (const RawPointer& p : events) {
    PointerEvent ev{p.id, p.position, {}};
    auto it = std::find_if(pressed_.begin(), pressed_.end(), [&](const PressedPointer& pp) { return pp.id == p.id; });
    if (p.kind == RawPointer::Down) {
      if (it != pressed_.end()) continue;
      GameObject* target = PointerTarget(p.position);
      // Stored even without a target, so that another Down with the same id is ignored until the
      // release.
      pressed_.push_back({p.id, Ref<GameObject>(target)});
      SendPointer(target, [&](Component& c) { c.OnPointerDown(ev); });
    } else if (it != pressed_.end()) {
      GameObject* target = it->target.get();
      if (p.kind == RawPointer::Move) {
        SendPointer(target, [&](Component& c) { c.OnDrag(ev); });
        continue;
      }
      // Erased before the handlers run, because they may change pressed_ and leave the iterator
      // invalid.
      pressed_.erase(it);
      SendPointer(target, [&](Component& c) { c.OnPointerUp(ev); });
      // The hit test is repeated after the release, so a finger that slid off the element, or an
      // element that its own release handler hid, gives no click.
      if (target && target->Alive() && PointerTarget(p.position) == target)
        SendPointer(target, [&](Component& c) { c.OnPointerClick(ev); });
    }
  }
}

void Engine::CancelClick(long long pointerId) {
  auto it = std::find_if(pressed_.begin(), pressed_.end(), [&](const PressedPointer& pp) { return pp.id == pointerId; });
  if (it == pressed_.end() || !it->target) return;
  GameObject* target = it->target.get();
  // The entry stays with an empty target: the finger still counts as down, but its later moves and
  // release reach nothing. Emptying it before the release is sent makes a nested call for the same
  // finger return early.
  it->target.reset();
  PointerEvent ev{pointerId, {}, {}};
  SendPointer(target, [&](Component& c) { c.OnPointerUp(ev); });
}

}  // namespace bb
