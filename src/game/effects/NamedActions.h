// Actions of an object that can be called by name (what an animation event
// or a tween's completion names in the scene).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"

namespace bb {

class NamedActions : public Component {
 public:
  std::map<std::string, std::function<void()>> actions;
  // Runs the action of that name; false if the object has none.
  bool Call(const std::string& action) const {
    auto it = actions.find(action);
    if (it == actions.end() || !it->second) return false;
    it->second();
    return true;
  }
};

}  // namespace bb
