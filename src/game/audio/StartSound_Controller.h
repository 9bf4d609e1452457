// The race countdown's sounds: three start sounds in order, the merge beep
// and the end beep.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;

class StartSound_Controller : public Component {
 public:
  static inline Ref<StartSound_Controller> instance;

  std::vector<Ref<AudioSource>> startSound;
  Ref<AudioSource> beepSoundEnd;
  Ref<AudioSource> beepMergeSound;
  int soundId = 0;

  void OnCheckStartSoundPlay();
  void OnCheckBeepSoundEnd();
  void OnCheckMergePlaySound();
  void Start() override;
};

}  // namespace bb
