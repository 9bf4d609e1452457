#include "game/tracks/Active_Level.h"

#include "game/audio/Sound_Effect.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"

namespace bb {

void Active_Level::Awake() {
  Prefs().SetInt(keys::watcAdd, 0);
  // A map opened by an earlier race is no news in this one: only this race's
  // career step sets the flag again, so the new-map pop-up shows only after
  // the race that opened the map.
  Prefs().SetInt(keys::MapUnlocked, 0);
  instance = this;
}

void Active_Level::NextLevel() {
  if (GameObject* sm = engine().Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
  // The flag is only read here, so clearing it is left to other code.
  if (Prefs().GetInt(keys::MapUnlocked, 0) == 1) {
    if (NewMapUnlock) NewMapUnlock->SetActive(true);
    if (Happy_Particle) Happy_Particle->Play();
  } else if (percentagepanel) {
    percentagepanel->SetActive(true);
  }
  if (RateUs) RateUs->SetActive(false);
}

void Active_Level::MapUnlcokCross() {
  if (percentagepanel) percentagepanel->SetActive(true);
  if (NewMapUnlock) NewMapUnlock->SetActive(false);
}

void Active_Level::PlayHorn() {
  if (Horn) Horn->Play();
}

void Active_Level::StopHorn() {
  if (Horn) Horn->Stop();
}

}  // namespace bb
