// The shared effects player (the game's copy lives on "Sound_Manager").
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Engine;

class Sound_Effect : public Component {
 public:
  static inline Ref<Sound_Effect> instance;

  std::vector<std::string> Drag_sound, Click_Sound, Effect_Sound;
  std::string Water_Pour, Machine_Pour, Drinking_Eating, Slush_Pour, LevelComplete, StrawAdd;
  std::vector<std::string> Fruite_Cutting;
  std::string OvenStart, OvenComplete, Blender;
  Ref<AudioSource> audio;

  void Click_SoundPlay();
  void Drag_SoundPlay();
  void effect_SoundPlay();
  void LevelComplete_Method();
  void OvenCompllteMethod();
  void strawAdd_Method();
  void fruiteCut_Method();
  void BlenderMethod();
  void OvenStart_Method();
  void WaterPouring_Method();
  void MachinePornig_Method();
  void DinkEating_Sound();
  void SlushPouring_Method();
  void StopLoopTime();

  void Start() override;

 private:
  void OneShot(const std::string& clip);
  void Switched(const std::vector<std::string>& clips);
  void Looped(const std::string& clip);
  std::string Pick(const std::vector<std::string>& clips);
};

// The click of the Sound_Effect on "Sound_Manager" (skipped when the scene has none).
void PlayClickSound(Engine& engine);

}  // namespace bb
