// The order of a component's moments, in one place.
//
//   created   Awake      at once for an active object; for an inactive one on
//                        its first activation. During a scene or template build
//                        every moment waits until the whole build is done.
//   shown     OnEnable   after Awake, and every time the object (or the
//                        component) is shown again.
//   first     Start      once, before the first physics step or frame update
//                        after the component was created and shown.
//   hidden    OnDisable  object or component hidden; hiding an object also
//                        stops the timed routines running on it.
//   gone      OnDestroy  at the end of the frame in which it was destroyed
//                        (after OnDisable), only for components that woke.
#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace bb {

void Engine::AwakeComponent(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  c.awoken_ = true;
  c.Awake();
}

void Engine::EnableComponent(Component& c) {
  if (c.enableCalled_ || c.destroyed_ || !c.awoken_) return;
  c.enableCalled_ = true;
  if (!c.started_) startPending_.push_back(&c);
  c.OnEnable();
}

void Engine::DisableComponent(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.OnDisable();
}

void Engine::Activate(GameObject& object) {
  if (!object.activeSelf_ || object.pendingDestroy_ || !object.Alive()) return;
  object.awakened_ = true;
  // Index loops: a moment may add components or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    AwakeComponent(c);
    if (c.enabled_ && object.activeInHierarchy()) EnableComponent(c);
    if (!object.activeInHierarchy()) return;  // a moment hid the object again
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Activate(*object.children_[i]);
}

void Engine::Deactivate(GameObject& object, bool root) {
  if (!root && !object.activeSelf_) return;  // was already hidden below this point
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    c.StopAllRoutines();
    DisableComponent(c);
  }
  for (std::size_t i = 0; i < object.children_.size(); ++i) Deactivate(*object.children_[i], false);
}

void Engine::RunStarts() {
  // Shown components wait here in creation order; index loop: a Start may
  // show more, which start in this pass too.
  std::sort(startPending_.begin(), startPending_.end(),
            [](const Component* a, const Component* b) { return a->serial_ < b->serial_; });
  startPending_.erase(std::unique(startPending_.begin(), startPending_.end()), startPending_.end());
  for (std::size_t i = 0; i < startPending_.size(); ++i) {
    Component* c = startPending_[i];
    if (!c->started_ && c->enableCalled_ && !c->destroyed_) {
      c->started_ = true;
      momentsStale_ = true;
      c->Start();
    }
  }
  std::erase_if(startPending_, [](Component* c) { return c->started_ || c->destroyed_ || !c->enableCalled_; });
}

void Engine::MarkDestroyed(GameObject& object) {
  object.pendingDestroy_ = true;
  for (std::size_t i = 0; i < object.children_.size(); ++i) MarkDestroyed(*object.children_[i]);
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.destroyed_) continue;
    DisableComponent(c);
    c.StopAllRoutines();
    c.destroyed_ = true;
    if (c.awoken_) c.OnDestroy();
    c.MarkDead();
  }
  object.MarkDead();
}

void Engine::FlushDestroyed() {
  bool any = false;
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> objects;
    objects.swap(destroyQueue_);
    std::vector<Component*> components;
    components.swap(componentDestroyQueue_);
    for (Component* c : components) {
      if (!c->Alive()) continue;
      GameObject* owner = c->owner_;
      DisableComponent(*c);
      c->StopAllRoutines();
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      c->MarkDead();
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) {
        deadComponents_.push_back(std::move(*it));
        list.erase(it);
      }
      any = true;
    }
    for (GameObject* o : objects) {
      if (!o->Alive()) continue;  // went with a destroyed parent
      MarkDestroyed(*o);
      auto& siblings = o->parent_ ? o->parent_->children_ : roots_;
      auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == o; });
      if (it != siblings.end()) {
        graveyard_.push_back(std::move(*it));
        siblings.erase(it);
      }
      any = true;
    }
  }
  if (!any) return;
  ++hierarchyVersion_;
  auto dead = [](Component* c) { return !c->Alive(); };
  std::erase_if(live_, dead);
  std::erase_if(startPending_, dead);
  for (auto& list : moments_) std::erase_if(list, dead);
  std::erase_if(routineOwners_, dead);
  std::erase_if(newRoutineOwners_, dead);
  graveyard_.clear();
  deadComponents_.clear();
}

void Engine::BuildScope(const std::function<void()>& build) {
  ++building_;
  build();
  if (--building_ > 0) return;
  std::vector<GameObject*> objects;
  objects.swap(builtObjects_);
  std::vector<GameObject*> roots;
  roots.swap(builtRoots_);
  for (GameObject* o : objects) o->building_ = false;
  for (GameObject* r : roots)
    if (r->Alive() && r->activeInHierarchy()) Activate(*r);
}

}  // namespace bb
