/*
 * Starts or stops the music source on this object by the stored switch; a missing key reads as 0
 * and stops it.
 */
#include "game/audio/UiBgSound_Controll.h"

#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void UiBgSound_Controll::OnCheckSoundPlay() {
  auto* music = GetComponent<AudioSource>();
  if (!music) return;
  int m = Prefs().GetInt(keys::Music, 0);
  if (m == 0)
    music->Stop();
  else if (m == 1)
    music->Play();  // from the beginning
}

}  // namespace bb
