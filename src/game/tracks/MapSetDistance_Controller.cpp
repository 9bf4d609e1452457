/*
 * Fills the distance badges from the settings and raises the overall record as it reads them.
 */
#include "game/tracks/MapSetDistance_Controller.h"

#include "game/save/Keys.h"
#include "game/tracks/DriveMode.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void MapSetDistance_Controller::Start() {
  if (!DriveMode::endless)
    for (auto& badge : Distnce) SetShown(badge, false);
  for (std::size_t n = 1; n < DistanceText.size(); ++n) {
    int d = Prefs().GetInt(keys::DistanceCount(static_cast<int>(n)), 0);
    if (DistanceText[n]) DistanceText[n]->text = std::to_string(d);
    // count is static and outlives the scene; from 0, distances 120, 300 and 200 store 120, then
    // 300.
    if (d > count) {
      count = d;
      Prefs().SetInt(keys::BigDistance, count);
    }
  }
}

}  // namespace bb
