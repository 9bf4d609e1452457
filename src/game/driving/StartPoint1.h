// The main page's demonstration car spawner.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class CarController;

class StartPoint1 : public Component {
 public:
  static inline Ref<StartPoint1> instance;
  std::vector<TemplateRef> cars;
  Ref<CarController> playerCar;

  void Start() override;
};

}  // namespace bb
