// Base of every behaviour attached to a scene object. The engine calls the
// moments below in this order (see Lifecycle.cpp): Awake (at once for active
// objects, on first activation for inactive ones), OnEnable, Start (once,
// before the first frame update), FixedUpdate (every physics step), Update
// (every frame), LateUpdate (after all updates), OnDisable (object or
// component hidden), OnDestroy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace bb {

class Engine;
class GameObject;
class Collider2D;
class SettingsStore;
class Random;
struct Time;

struct Collision2D {
  GameObject* other = nullptr;      // the object of the other collider
  Collider2D* otherCollider = nullptr;
  float relativeSpeed = 0;          // relative speed of the two bodies at impact
  Vec2 point;
};

struct PointerEvent {
  long long pointerId = 0;
  Vec2 position;  // layout pixels, y down from the top-left of the 1920x1080 layout
  Vec2 delta;
};

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Engine& engine() const;
  const std::string& name() const;
  const std::string& tag() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Moments.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions note that the component has no such moment, so the
  // engine's per-frame walks leave it out.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contacts, delivered after the physics step.
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}
  virtual void OnCollisionEnter(const Collision2D&) {}

  // Touch and pointer on this object (user interface element or collider).
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // True for components that take pointer events (hit testing stops at them).
  virtual bool HandlesPointer() const { return false; }

  // Timed routines: owned by this component, stopped when its object is hidden
  // or destroyed. Returns an id for StopRoutine.
  int StartRoutine(Routine routine);
  void StopRoutine(int id);
  void StopAllRoutines();
  int RoutineCount() const;

  // Delayed calls: survive hiding, not destruction. The name lets them be cancelled.
  void Invoke(std::function<void()> call, double seconds, std::string callName = {});
  void CancelInvoke(const std::string& callName = {});
  bool IsInvoking(const std::string& callName) const;

  // Finding components.
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Shortcuts to what every component uses.
  SettingsStore& Prefs() const;
  const Time& time() const;
  Random& random() const;

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool destroyed_ = false;     // OnDestroy ran or is pending
  bool noFixedUpdate_ = false, noUpdate_ = false, noLateUpdate_ = false;
  bool inRoutineList_ = false;  // listed among the engine's routine owners
  std::uint64_t serial_ = 0;    // creation order
  std::vector<std::unique_ptr<RoutineState>> routines_;
};

}  // namespace bb

#include "platform/GameObject.h"

namespace bb {
template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }
}  // namespace bb
