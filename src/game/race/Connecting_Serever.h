// The "connecting" panel: a progress bar that fills by itself.
#pragma once

#include "platform/Component.h"

namespace bb {

class Image;

class Connecting_Serever : public Component {
 public:
  Ref<Image> fill;
  Ref<GameObject> endless;
  Ref<GameObject> racing;

  void Start() override;
  void Update() override;
};

}  // namespace bb
