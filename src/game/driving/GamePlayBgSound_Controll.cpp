/*
 * Music 1 starts the endless track or one random track from bgPlay, depending on the game mode; 0,
 * also the value of a missing setting, stops them all.
 */
#include "game/driving/GamePlayBgSound_Controll.h"

#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void GamePlayBgSound_Controll::Start() {
  int music = Prefs().GetInt(keys::Music, 0);
  if (music == 1) {
    if (GameManager::IsEndless) {
      if (endlessPlay) endlessPlay->Play();
    } else if (!bgPlay.empty()) {
      auto& pick = bgPlay[static_cast<std::size_t>(random().Index(static_cast<int>(bgPlay.size())))];
      if (pick) pick->Play();
    }
  } else if (music == 0) {
    if (endlessPlay) endlessPlay->Stop();
    for (auto& s : bgPlay)
      if (s) s->Stop();
  }
}

}  // namespace bb
