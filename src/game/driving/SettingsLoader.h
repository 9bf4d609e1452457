// Sets the volumes when a gameplay scene starts.
#pragma once

#include "platform/Component.h"

namespace bb {

class AudioSource;

class SettingsLoader : public Component {
 public:
  Ref<GameObject> distanceSlider;
  Ref<AudioSource> musicVolume;
  Ref<AudioSource> coinAudio;
  Ref<GameObject> musicPrefab;
  void Start() override { StartRoutine(Apply()); }

 private:
  Routine Apply();
};

}  // namespace bb
