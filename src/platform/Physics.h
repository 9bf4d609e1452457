// 2D physics on Box2D: the world, stepped at the fixed step; contacts are
// gathered during the step and delivered to components after it.
#pragma once

#include <memory>

namespace bb {

class Engine;

class Physics {
 public:
  explicit Physics(Engine& engine);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  void Step(float dt);
  void DeliverContacts();

 private:
  Engine& engine_;
};

}  // namespace bb
