#include "platform/ObjectLookup.h"

namespace bb {

GameObject* ObjectLookup::Find(const Engine& engine, const std::string& name) {
  if (!valid_ || version_ != engine.hierarchyVersion()) {
    found_.clear();
    version_ = engine.hierarchyVersion();
    valid_ = true;
  }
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
