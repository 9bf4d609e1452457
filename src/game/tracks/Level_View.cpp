/*
 * Hides the locks up to the stored career place and requests the banner when the component starts;
 * the loading object is shown separately, on request.
 */
#include "game/tracks/Level_View.h"

#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

Routine Level_View::StartUp() {
  // The comparison below is inclusive, so a new save with 0 already opens index 0.
  int reached = Prefs().GetInt(keys::SelectLevel, 0);
  bool all = Prefs().GetInt(keys::AllLevel, 0) == 1;
  // "SelectLevel" reaches 54: indices past the locks are skipped.
  for (std::size_t i = 0; i < lockDisable.size(); ++i)
    if (all || static_cast<int>(i) <= reached) SetShown(lockDisable[i], false);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  co_await WaitSeconds(3);
}

void Level_View::OnCheckLoading() {
  Invoke([this] { SetShown(Loading, true); }, 0.2, "wait");
}

}  // namespace bb
