#include "game/minigames/Mini_Game_Controller.h"

#include <cstdio>

#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Mini_Game_Controller::Start() {
  Prefs().SetInt(keys::watcAdd, 0);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void Mini_Game_Controller::OnClickMiniGamePlay(int a) {
  // A slot the scene has no entry for opens nothing.
  if (a < 1 || a > static_cast<int>(MiniGameSceneString.size())) {
    std::fprintf(stderr, "[minigames] no game in slot %d\n", a);
    return;
  }
  if (a == 6) {
    // The endless drive: the map screen stands in for the slot's own entry
    // (one load, so the map screen is built once).
    engine().LoadSceneAsync("Map_Selection");
    GameManager::IsEndless = true;
    return;
  }
  engine().LoadSceneAsync(MiniGameSceneString[static_cast<std::size_t>(a - 1)]);
}

}  // namespace bb
