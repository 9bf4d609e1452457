/*
 * Turns the two switches into stored values, then redraws the panel and applies the change: sound
 * through the master volume, music through the menu music component, which reads the store itself,
 * so the handlers must store before they call ApplyMusic.
 */
#include "game/audio/Sound_Setting.h"

#include "game/audio/UiBgSound_Controll.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void ApplyStoredSoundSwitch(Engine& engine) {
  engine.SetMasterVolume(static_cast<float>(engine.prefs().GetInt(keys::ClickSound, 0)));
}

void Sound_Setting::Start() {
  ApplyStoredSoundSwitch(engine());
  ShowSound(Prefs().GetInt(keys::ClickSound, 0) == 1);
  ShowMusic(Prefs().GetInt(keys::Music, 0) == 1);
}

void Sound_Setting::ShowSound(bool on) {
  // The button offers the change and the icon shows the state: with sound on, soundoffbtn and
  // soundOnIcon are visible.
  SetShown(soundonbtn, !on);
  SetShown(soundoffbtn, on);
  SetShown(soundOffIcon, !on);
  SetShown(soundOnIcon, on);
}

void Sound_Setting::ShowMusic(bool on) {
  SetShown(musicoffbtn, on);
  SetShown(musiconbtn, !on);
  SetShown(musicOffIcon, !on);
  SetShown(musicOnIcon, on);
}

void Sound_Setting::ApplyMusic() {
  if (UiBgSound_Controll::instance) UiBgSound_Controll::instance->OnCheckSoundPlay();
}

void Sound_Setting::OnCheckSoundPlay() {
  Prefs().SetInt(keys::ClickSound, 1);
  engine().SetMasterVolume(1);
  ShowSound(true);
  // With the music switch on, this starts the music again from the beginning.
  ApplyMusic();
}

void Sound_Setting::OnCheckSoundStop() {
  Prefs().SetInt(keys::ClickSound, 0);
  engine().SetMasterVolume(0);
  ShowSound(false);
  ApplyMusic();
}

void Sound_Setting::OnCheckMusicPlay() {
  Prefs().SetInt(keys::Music, 1);
  ShowMusic(true);
  ApplyMusic();
}

void Sound_Setting::OnCheckMusicStop() {
  Prefs().SetInt(keys::Music, 0);
  ShowMusic(false);
  ApplyMusic();
}

}  // namespace bb
