// The loading screen's car: the road springs up, the car drives in and
// brakes, rumbles while the title letters drop in one by one, then the
// scene loader is switched on.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Image;
class LoadingHandeler_CB1Custom;
class RectTransform;

class WheelRot : public Component {
 public:
  bool Run = false;
  std::vector<Ref<GameObject>> AllWheels;  // three wheels
  Ref<GameObject> Body;
  Ref<RectTransform> Road;
  std::vector<Ref<RectTransform>> AllText;
  Ref<Image> Bar;
  Ref<AudioSource> BoingSound, BrakeSound, EngineSound;
  Ref<Component> minicar;  // the drive-in animation, disabled until its step
  Ref<GameObject> loadObj;
  Ref<LoadingHandeler_CB1Custom> LoadingHandeler_CB1Custom_;

  void Start() override { StartRoutine(StartSteps()); }
  void Shake();
  void StartWheel() { Run = true; }
  void StopWheel() { Run = false; }
  void Update() override;
  void OnPress();

 private:
  Routine StartSteps();
  Routine TextAnim();
};

}  // namespace bb
