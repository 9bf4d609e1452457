// A music carrier that survives scene changes; a second one removes itself.
#pragma once

#include "platform/Component.h"
#include "platform/Engine.h"

namespace bb {

class BgSoundController : public Component {
 public:
  static inline Ref<BgSoundController> instance;
  void Awake() override {
    if (instance && instance.get() != this) {
      engine().Destroy(gameObject());
      return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
  }
};

}  // namespace bb
