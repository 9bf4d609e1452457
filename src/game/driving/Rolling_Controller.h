// A rolling log or wheel: raises dust under itself as fast as it moves, and
// bursts when something hits it hard.
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class AudioSource;
class ParticleSystem;

class Rolling_Controller : public Component {
 public:
  Ref<ParticleSystem> rollingHit;
  Vec3 movePos;
  Ref<ParticleSystem> emissionModule;  // the dust's emission settings
  TemplateRef RolingBlast;
  Ref<AudioSource> audio;
  float tempDifference = 0;

  void Start() override;
  void OnCollisionEnter(const Collision2D& collision) override;

 private:
  Routine HandlePatricle();
};

}  // namespace bb
