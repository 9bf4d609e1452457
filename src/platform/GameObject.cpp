/*
 * Keeps the tree of scene objects, their transforms and their active state. The list an object
 * sits in owns it: its parent's children_, or the engine's roots_ when it has no parent, so
 * re-parenting hands over that pointer. World values are not stored but worked out through the
 * parents at each call. A change that shows or hides an object in the hierarchy is passed to the
 * engine, which runs the components' moments, except during a build, when they wait.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"

namespace bb {

GameObject::GameObject(Engine& engine, std::string objectName) : name(std::move(objectName)), engine_(&engine) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || pendingDestroy_) return;
  // Read before the flag changes. Under a hidden parent both readings are false, so no moments run
  // until the parent is shown.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  ++engine_->hierarchyVersion_;
  if (building_) return;  // moments run when the build is done
  bool now = activeInHierarchy();
  if (!was && now) {
    engine_->Activate(*this);
  } else if (was && !now) {
    engine_->Deactivate(*this);
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : engine_->roots();
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  ++engine_->hierarchyVersion_;
  auto& siblings = parent_ ? parent_->children_ : engine_->roots_;
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The index is the final place, counted with the object already taken out: moving A of A, B, C
  // to 2 gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto self = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
  ++engine_->hierarchyVersion_;
  // Going under itself or a descendant would close a loop that the walks up the parents could
  // never leave.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsChildOf(this))) return;
  // World place, turn and visibility must be read while the old parent is still set.
  Vec3 world = position();
  float worldRot = rotationZ();
  bool was = activeInHierarchy();
  auto& from = parent_ ? parent_->children_ : engine_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Ownership moves out before the erase, which would otherwise destroy this very object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  (newParent ? newParent->children_ : engine_->roots_).push_back(std::move(self));
  if (keepWorld) {
    // The local position and turn are solved against the new parent. localScale stays as it was,
    // so the size in the world may change.
    SetPosition(world);
    SetRotationZ(worldRot);
  }
  if (building_) return;
  bool now = activeInHierarchy();
  if (!was && now) engine_->Activate(*this);
  if (was && !now) engine_->Deactivate(*this);
}

GameObject* GameObject::FindChild(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  // Hidden children are found too. Only the first child with a matching name is searched further.
  for (auto& c : children_)
    if (c->name == head) return slash == std::string::npos ? c.get() : c->FindChild(path.substr(slash + 1));
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

// 2D transform: scale, then rotate about z, then translate, through the parents.
namespace {
// cos and sin of a, without the library call for an unturned object (most
// of them): exactly what the call gives there, sin(-0) being -0.
void CosSin(float a, float& c, float& sn) {
  if (a == 0) {
    c = 1;
    sn = a;
    return;
  }
  c = std::cos(a);
  sn = std::sin(a);
}
}  // namespace

// Only the z angle turns the point. With scale 2, a turn of 90 degrees and position (10, 0), local
// (1, 0) scales to (2, 0), turns to (0, 2) and lands on (10, 2).
Vec3 GameObject::TransformPoint(Vec3 local) const {
  Vec3 s = localScale;
  float a = localEulerAngles.z * kDeg2Rad;
  float c, sn;
  CosSin(a, c, sn);
  Vec3 p{local.x * s.x, local.y * s.y, local.z * s.z};
  Vec3 mine{localPosition.x + p.x * c - p.y * sn, localPosition.y + p.x * sn + p.y * c, localPosition.z + p.z};
  return parent_ ? parent_->TransformPoint(mine) : mine;
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  // The steps of TransformPoint undone in reverse, outermost parent first: (10, 2) in that example
  // becomes (0, 2), then (2, 0), then (1, 0).
  Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 d = inParent - localPosition;
  float a = -localEulerAngles.z * kDeg2Rad;
  float c, sn;
  CosSin(a, c, sn);
  Vec3 r{d.x * c - d.y * sn, d.x * sn + d.y * c, d.z};
  // A scale of 0 flattens the axis and has no inverse, so the answer there is 0 rather than
  // infinity or NaN.
  auto div = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {div(r.x, localScale.x), div(r.y, localScale.y), div(r.z, localScale.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void GameObject::SetPosition(Vec3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::rotationZ() const {
  // The sum is not wrapped: 200 under 200 gives 400.
  return localEulerAngles.z + (parent_ ? parent_->rotationZ() : 0.0f);
}

void GameObject::SetRotationZ(float worldDegrees) {
  localEulerAngles.z = worldDegrees - (parent_ ? parent_->rotationZ() : 0.0f);
}

Vec3 GameObject::lossyScale() const {
  // Scales multiply axis by axis without regard to any rotation between the levels.
  Vec3 p = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vec2 GameObject::up() const {
  float a = rotationZ() * kDeg2Rad;
  return {-std::sin(a), std::cos(a)};
}

Vec2 GameObject::right() const {
  float a = rotationZ() * kDeg2Rad;
  return {std::cos(a), std::sin(a)};
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->owner_ = this;
  // Serials rise in order of attachment, and RunStarts sorts by them.
  raw->serial_ = engine_->nextComponentSerial_++;
  ++engine_->hierarchyVersion_;
  components_.push_back(std::move(c));
  engine_->live_.push_back(raw);
  // Before the object's first activation nothing runs here, as Activate will wake the component
  // later. Awake may hide the object or disable the component, hence the second check.
  if (!building_ && awakened_ && activeInHierarchy()) {
    engine_->AwakeComponent(*raw);
    if (raw->enabled_ && activeInHierarchy()) engine_->EnableComponent(*raw);
  }
  return raw;
}

}  // namespace bb
