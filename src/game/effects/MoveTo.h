// Moves a named object to a point with a chosen ease, then calls an action
// by name on another object.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class MoveTo : public Component {
 public:
  void Moveto(const std::string& gameobjectname, float X, float Y, float time, float delaytime, int easingEffect,
              const std::string& oncompltefunction, GameObject* obj);
};

}  // namespace bb
