// The gameplay scene's horn and brake sounds and the next-level step of the
// results panel.
#pragma once

#include "platform/Component.h"

namespace bb {

class AudioSource;
class ParticleSystem;

class Active_Level : public Component {
 public:
  static inline Ref<Active_Level> instance;

  Ref<AudioSource> Horn;
  Ref<AudioSource> brakeSound;
  Ref<ParticleSystem> Happy_Particle;
  Ref<GameObject> RateUs;
  Ref<GameObject> percentagepanel;
  Ref<GameObject> NewMapUnlock;

  void NextLevel();
  void MapUnlcokCross();
  void PlayHorn();
  void StopHorn();

  void Awake() override;
};

}  // namespace bb
