// A settings panel's sound and music switches, kept in step with the store.
#pragma once

#include "platform/Component.h"

namespace bb {

class Engine;

// Sets the master volume from the stored sound switch "ClickSound" (1 full,
// 0 silent), as every screen does when it starts.
void ApplyStoredSoundSwitch(Engine& engine);

class Sound_Setting : public Component {
 public:
  Ref<GameObject> soundonbtn, soundoffbtn, soundOnIcon, soundOffIcon;
  Ref<GameObject> musiconbtn, musicoffbtn, musicOnIcon, musicOffIcon;

  void OnCheckSoundPlay();
  void OnCheckSoundStop();
  void OnCheckMusicPlay();
  void OnCheckMusicStop();
  void Start() override;

 private:
  void ShowSound(bool on);
  void ShowMusic(bool on);
  void ApplyMusic();
};

}  // namespace bb
