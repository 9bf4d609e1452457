// A scene object: name, tag, active flag, parent and ordered children, a
// transform and its components. Objects are owned by their parent (roots by
// the engine); components by their object.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

namespace bb {

class Component;
class Engine;
struct Template;

class GameObject : public Tracked {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Engine& engine() const { return *engine_; }

  // Active flags.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;  // nullptr when out of range
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  // Re-parents, keeping the world position unless keepWorld is false.
  void SetParent(GameObject* newParent, bool keepWorld = true);
  GameObject* FindChild(const std::string& childName) const;  // direct or "a/b" path
  bool IsChildOf(const GameObject* ancestor) const;

  // Transform: local values as authored, world values computed through the parents.
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees; z is the common 2D rotation
  Vec3 localScale{1, 1, 1};
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotationZ() const;  // world rotation about z, degrees
  void SetRotationZ(float worldDegrees);
  Vec3 lossyScale() const;
  Vec2 up() const;     // world up vector
  Vec2 right() const;  // world right vector
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Made from this template (copies of the object are made from it again).
  const std::shared_ptr<const Template>& madeFrom() const { return template_; }
  bool pendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Engine;
  friend class Component;
  Component* AttachComponent(std::unique_ptr<Component> c);

  Engine* engine_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const Template> template_;
  bool activeSelf_ = true;
  bool awakened_ = false;  // has been through its first activation
  bool building_ = false;  // inside a scene or template build: moments deferred
  bool pendingDestroy_ = false;
  bool dontDestroyOnLoad_ = false;
};

// Shows or hides an object a scene may leave out: a missing one is skipped.
inline void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& child : children_)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto& child : children_)
    for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace bb

// Components are always usable where objects are.
#include "platform/Component.h"
