// Finds active objects by name like Engine::Find, remembering each answer
// (also "none") until the engine's hierarchy changes, so a driver that looks
// for the same few objects every frame does not walk the scene every frame.
// After a change, one walk answers every name asked for before it. Renaming
// is not a change: an object renamed away is looked for again, but one
// renamed to a name already answered "none" is found after the next change.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/Engine.h"

namespace bb {

class ObjectLookup {
 public:
  GameObject* Find(const Engine& engine, const std::string& name);

 private:
  void Refresh(const Engine& engine);
  std::uint64_t version_ = 0;
  bool valid_ = false;
  std::unordered_map<std::string, Ref<GameObject>> found_;
};

}  // namespace bb
