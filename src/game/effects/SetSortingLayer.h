// Keeps a renderer on a chosen sorting layer and order, every frame.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class SpriteRenderer;

class SetSortingLayer : public Component {
 public:
  Ref<SpriteRenderer> MyRenderer;
  std::string MySortingLayer;
  int MySortingOrderInLayer = 0;
  void Start() override;
  void Update() override;
};

}  // namespace bb
