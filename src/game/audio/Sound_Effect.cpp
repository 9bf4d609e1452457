/*
 * Plays the game's short sounds through the AudioSource on the same object. Click, drag and effect
 * sounds pass through Switched, which tests the stored sound switch and picks a clip at random;
 * the other sounds go straight to OneShot or Looped, which do not read that switch. Looped leaves
 * the source's loop flag on until StopLoopTime clears it.
 */
#include "game/audio/Sound_Effect.h"

#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Sound_Effect::Start() {
  instance = this;
  audio = GetComponent<AudioSource>();
}

std::string Sound_Effect::Pick(const std::vector<std::string>& clips) {
  // An empty list has no index to draw, so the answer is an empty name, which OneShot skips.
  if (clips.empty()) return {};
  return clips[static_cast<std::size_t>(random().Index(static_cast<int>(clips.size())))];
}

void Sound_Effect::OneShot(const std::string& clip) {
  if (audio && !clip.empty()) audio->PlayOneShot(clip);
}

void Sound_Effect::Looped(const std::string& clip) {
  OneShot(clip);
  if (audio) audio->SetLoop(true);
}

void Sound_Effect::Switched(const std::vector<std::string>& clips) {
  // A switch that was never stored reads as 0, so these sounds stay silent until something stores
  // 1.
  if (Prefs().GetInt(keys::ClickSound, 0) != 1) return;
  // Taken late too: a click may come before this component has started.
  if (!audio) audio = GetComponent<AudioSource>();
  OneShot(Pick(clips));
}

void Sound_Effect::Click_SoundPlay() { Switched(Click_Sound); }
void Sound_Effect::Drag_SoundPlay() { Switched(Drag_sound); }
void Sound_Effect::effect_SoundPlay() { Switched(Effect_Sound); }

void PlayClickSound(Engine& engine) {
  if (GameObject* sm = engine.Find("Sound_Manager"))
    if (auto* effects = sm->GetComponent<Sound_Effect>()) effects->Click_SoundPlay();
}

void Sound_Effect::LevelComplete_Method() { OneShot(LevelComplete); }
void Sound_Effect::OvenCompllteMethod() { OneShot(OvenComplete); }
void Sound_Effect::strawAdd_Method() { OneShot(StrawAdd); }
void Sound_Effect::fruiteCut_Method() { OneShot(Pick(Fruite_Cutting)); }
void Sound_Effect::BlenderMethod() { Looped(Blender); }
void Sound_Effect::OvenStart_Method() { Looped(OvenStart); }
void Sound_Effect::WaterPouring_Method() { Looped(Water_Pour); }
void Sound_Effect::MachinePornig_Method() { Looped(Machine_Pour); }
void Sound_Effect::DinkEating_Sound() { Looped(Drinking_Eating); }
void Sound_Effect::SlushPouring_Method() { Looped(Slush_Pour); }
void Sound_Effect::StopLoopTime() {
  if (audio) audio->SetLoop(false);
}

}  // namespace bb
