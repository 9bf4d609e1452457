// Chooses and starts the background music of a run.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;

class GamePlayBgSound_Controll : public Component {
 public:
  std::vector<Ref<AudioSource>> bgPlay;
  Ref<AudioSource> endlessPlay;
  void Start() override;
};

}  // namespace bb
