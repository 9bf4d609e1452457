// Puts a re-shown pickup back where it was authored, fully opaque.
#pragma once

#include "platform/Component.h"

namespace bb {

class SpriteRenderer;

class EndlessItem_Handler : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  void OnEnable() override;
};

}  // namespace bb
