/*
 * Carries a component's requests to the engine of its object: switching on and off, timed routines
 * and delayed calls. Stopping or cancelling only marks a routine or clears a call's target, so the
 * lists keep their entries and a walk over them is not disturbed.
 */
#include "platform/Component.h"

#include <algorithm>

#include "platform/Engine.h"

namespace bb {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
SettingsStore& Component::Prefs() const { return engine().prefs(); }
const Time& Component::time() const { return engine().time(); }
Random& Component::random() const { return engine().random(); }

void Component::FixedUpdate() {
  // Reaching this body shows that the moment is not overridden. An override must not call it, or
  // the component would be marked as having no such moment.
  noFixedUpdate_ = true;
  if (owner_) engine().momentsStale_ = true;
}

void Component::Update() {
  noUpdate_ = true;
  if (owner_) engine().momentsStale_ = true;
}

void Component::LateUpdate() {
  noLateUpdate_ = true;
  if (owner_) engine().momentsStale_ = true;
}

bool Component::isActiveAndEnabled() const { return enableCalled_ && !destroyed_; }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // While the object is hidden or being built only the flag is stored, and no moment runs from
  // here.
  if (destroyed_ || owner_->building_ || !owner_->activeInHierarchy()) return;
  Engine& e = engine();
  if (on) {
    e.AwakeComponent(*this);
    e.EnableComponent(*this);
  } else {
    e.DisableComponent(*this);
  }
}

int Component::StartRoutine(Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  auto state = std::make_unique<RoutineState>();
  state->handle = h;  // owned from here on, also when it cannot run
  if (destroyed_ || !owner_->activeInHierarchy()) return 0;  // hidden objects run no routines
  Engine& e = engine();
  state->id = e.nextRoutineId_++;
  // The first resume may start further routines and make the vector grow. The state itself lives
  // on the heap, so this pointer stays good when the vector moves.
  RoutineState* raw = state.get();
  routines_.push_back(std::move(state));
  if (!inRoutineList_) {
    inRoutineList_ = true;
    e.newRoutineOwners_.push_back(this);
  }
  e.ResumeRoutine(*raw);
  return raw->id;
}

void Component::StopRoutine(int id) {
  for (auto& r : routines_)
    if (r->id == id) r->cancelled = true;
}

void Component::StopAllRoutines() {
  for (auto& r : routines_) r->cancelled = true;
}

int Component::RoutineCount() const {
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](auto& r) { return !r->cancelled && !r->Done(); }));
}

void Component::Invoke(std::function<void()> call, double seconds, std::string callName) {
  Engine& e = engine();
  // The due time is absolute, in game ticks.
  e.invokes_.push_back({Ref<Component>(this), e.time_.gameTicks + SecondsToTicks(seconds), std::move(call), std::move(callName)});
}

void Component::CancelInvoke(const std::string& callName) {
  // An empty name cancels every call of this component, whereas in IsInvoking it matches only
  // unnamed calls.
  for (auto& inv : engine().invokes_)
    if (inv.target.get() == this && (callName.empty() || inv.name == callName)) inv.target.reset();
}

bool Component::IsInvoking(const std::string& callName) const {
  for (auto& inv : engine().invokes_)
    if (inv.target.get() == this && inv.name == callName) return true;
  return false;
}

}  // namespace bb
