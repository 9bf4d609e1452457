#include "game/minigames/Mini_Game_Controller.h"

#include <cstdio>

#include "game/app/AdsManager.h"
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
  engine().LoadSceneAsync(MiniGameSceneString[static_cast<std::size_t>(a - 1)]);
  if (a == 6) {
    // Loads take effect in request order: the map screen is the one that stays.
    engine().LoadSceneAsync("Map_Selection");
    GameManager::IsEndless = true;
  }
}

}  // namespace bb
