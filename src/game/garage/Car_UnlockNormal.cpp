/*
 * Repaints one category's buttons, prices and locks as unlocked once its stored flag is 1. A short
 * delay after the start arms the repaint, and a finished repaint disarms it, so later calls do
 * nothing until it is armed again.
 */
#include "game/garage/Car_UnlockNormal.h"

#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

const char* Car_UnlockNormal::CategoryFlag() const { return keys::NormalCarUnlock; }
const char* Car_UnlockClassic::CategoryFlag() const { return keys::ClassicCarUnlock; }

Routine Car_UnlockCategory::StartUp() {
  // By then the garage screen has started and registered itself.
  co_await WaitSeconds(0.1);
  isUnlockInapp = true;
  UpdateTemp();
}

void Car_UnlockCategory::UpdateTemp() {
  if (Prefs().GetInt(CategoryFlag(), 0) != 1 || !isUnlockInapp) return;
  Car_Selection* garage = Car_Selection::instance.get();
  for (std::size_t i = 0; i < uiButton.size(); ++i) {
    if (uiButton[i]) uiButton[i]->interactable = true;
    // The price list may be shorter than the button list, and the picture comes from the garage,
    // so without a garage the price stays.
    if (i < PriceText.size() && PriceText[i] && garage) {
      PriceText[i]->sprite = garage->purchased;
      PriceText[i]->SetNativeSize();
    }
    if (i < lockImage.size() && lockImage[i]) lockImage[i]->SetActive(false);
  }
  isUnlockInapp = false;
  SetShown(TagPlayer, false);
  SetShown(TagPlayer1, false);
}

}  // namespace bb
