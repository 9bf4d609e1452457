#include "platform/ObjectLookup.h"

namespace bb {

// The names asked for so far, answered again in one walk: for each, the
// first active object of that name in the order Engine::Find walks.
void ObjectLookup::Refresh(const Engine& engine) {
  for (auto& [name, object] : found_) object = nullptr;
  std::size_t left = found_.size();
  engine.VisitObjects(
      [&](GameObject& o) {
        auto it = found_.find(o.name);
        if (it != found_.end() && !it->second) {
          it->second = &o;
          --left;
        }
        return left == 0;
      },
      false);
  version_ = engine.hierarchyVersion();
  valid_ = true;
}

GameObject* ObjectLookup::Find(const Engine& engine, const std::string& name) {
  if (!valid_ || version_ != engine.hierarchyVersion()) Refresh(engine);
  auto it = found_.find(name);
  if (it == found_.end()) it = found_.emplace(name, Ref<GameObject>(engine.Find(name))).first;
  GameObject* o = it->second.get();
  if (o && o->name != name) {  // renamed since: look again
    it->second = engine.Find(name);
    o = it->second.get();
  }
  return o;
}

}  // namespace bb
