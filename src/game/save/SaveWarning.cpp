/*
 * Asks the store every frame and switches the icon only when its state differs.
 */
#include "game/save/SaveWarning.h"

#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void SaveWarning::Update() {
  const bool failing = Prefs().SaveFailing();
  if (icon && icon->activeSelf() != failing) icon->SetActive(failing);
}

}  // namespace bb
