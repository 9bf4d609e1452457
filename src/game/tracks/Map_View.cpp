/*
 * Opens map locks from career progress, swaps in the unlocked pictures and later stops the map's
 * animation, all in one coroutine begun at start.
 */
#include "game/tracks/Map_View.h"

#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

Routine Map_View::StartUp() {
  int last = Prefs().GetInt(keys::NewMap, 0);
  bool all = Prefs().GetInt(keys::AllMap, 0) == 1;
  // The career writes "NewMap" values up to 9: indices past the maps are skipped.
  for (std::size_t i = 0; i < Lock.size(); ++i) {
    // The limit is inclusive, so NewMap 2 opens indices 0 to 2; AllMap opens the whole list.
    if (!all && static_cast<int>(i) > last) continue;
    SetShown(Lock[i], false);
    if (i < currentMap.size() && currentMap[i] && i < newMap.size())
      if (auto* image = currentMap[i]->GetComponent<Image>()) image->sprite = newMap[i];
  }
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  // Lets the content's animation play for 3 s before its component is disabled.
  co_await WaitSeconds(3);
  if (mapConetent)
    if (auto* anim = mapConetent->GetComponent<SimpleAnimation>()) anim->SetEnabled(false);
}

void Map_View::OnCheckLoading() {
  Invoke([this] { SetShown(Loading, true); }, 0.2, "wait");
}

}  // namespace bb
