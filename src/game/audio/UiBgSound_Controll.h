// The menu music.
#pragma once

#include "platform/Component.h"

namespace bb {

// Registers itself in Awake, before Start applies the stored switch, so that a settings panel can
// reach it.
class UiBgSound_Controll : public Component {
 public:
  static inline Ref<UiBgSound_Controll> instance;
  void OnCheckSoundPlay();
  void Awake() override { instance = this; }
  void Start() override { OnCheckSoundPlay(); }
};

}  // namespace bb
