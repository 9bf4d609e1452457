/*
 * Keeps a map choice other than 0, but overwrites both sound switches with 1 on each call.
 */
#include "game/app/StartupDefaults.h"

#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {

void ApplyStartupDefaults(SettingsStore& store) {
  if (store.GetInt(keys::SelectedMap, 0) == 0) store.SetInt(keys::SelectedMap, 1);
  store.SetInt(keys::ClickSound, 1);
  store.SetInt(keys::Music, 1);
}

}  // namespace bb
