// A falling stone: spins as it falls, and at its first impact makes a sound,
// settles at its resting angle and becomes a plain physics body.
#pragma once

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Rigidbody2D;

class Stone_Handler : public Component {
 public:
  float Zvalue = 0;
  Ref<Rigidbody2D> rigidBody2D;
  bool isrigidTrue = true;
  Ref<AudioSource> audio;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision2D& collision) override;
};

}  // namespace bb
