#include "game/garage/UpgradeLoader.h"

#include <cstdio>

#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
// The entry for a stored level; a level past the list (never written by the
// game, so only a damaged save) keeps the list's last entry.
bool Entry(const std::vector<float>& list, int level, float& out) {
  if (list.empty()) return false;
  if (level < 0 || level >= static_cast<int>(list.size())) {
    std::fprintf(stderr, "[garage] upgrade level %d is outside its list; using the nearest\n", level);
    level = level < 0 ? 0 : static_cast<int>(list.size()) - 1;
  }
  out = list[static_cast<std::size_t>(level)];
  return true;
}
}  // namespace

void UpgradeLoader::Awake() {
  if (carController) {
    float v = 0;
    if (Entry(engineUpgrade, Prefs().GetInt(keys::Engine(carID), 0), v)) carController->motorPower = v;
    if (Entry(speedUpgrade, Prefs().GetInt(keys::Speed(carID), 0), v)) carController->maxSpeed = v;
    if (Entry(rotateUpgrade, Prefs().GetInt(keys::Suspension(carID), 0), v)) carController->RotateForce = v;
  }
  if (GameObject* gm = engine().FindWithTag("GameManager")) manager = gm->GetComponent<GameManager>();
}

}  // namespace bb
