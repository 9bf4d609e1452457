// A parked car that turns into its smashed version for 3 s when the player's
// car reaches it, then stands there intact again.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class ParticleSystem;

class CarSmash_Controller : public Component {
 public:
  std::vector<Ref<GameObject>> Car;  // [0] intact, [1] smashed
  Ref<ParticleSystem> Smoke;
  Ref<AudioSource> CrackSound;
  Ref<GameObject> CarFinish;
  bool IsSmokeCheck = true;

  void OnTriggerEnter(Collider2D& other) override;

 private:
  Routine Restore();
  void ShowCar(std::size_t i, bool shown);
  void SetBox(bool on);
};

// Vibrates the device unless the player switched vibration off.
void VibrateUnlessOff(Engine& engine);

}  // namespace bb
