// The autoplay driver on the garage, map and level screens.
#include "game/app/Autoplay.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// On screen and ready for a finger.
bool Offered(Engine& e, ObjectLookup& lookup, const std::string& name) {
  GameObject* o = lookup.Find(e, name);
  if (!o || !o->activeInHierarchy()) return false;
  auto* b = o->GetComponent<Button>();
  if (!b || !b->isActiveAndEnabled() || !b->interactable) return false;
  Vec2 p;
  return LayoutPointOf(e, *o, p) && p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080;
}

bool Shown(Engine& e, ObjectLookup& lookup, const std::string& name) {
  GameObject* o = lookup.Find(e, name);
  return o && o->activeInHierarchy();
}
}  // namespace

bool AutoplayDriver::PressOneOf(const std::vector<std::string>& names) {
  std::vector<std::string> offered;
  for (const std::string& n : names)
    if (Offered(engine(), lookup_, n)) offered.push_back(n);
  if (offered.empty()) return false;
  Press(offered[static_cast<std::size_t>(random().Index(static_cast<int>(offered.size())))]);
  return true;
}

bool AutoplayDriver::MenuStep() {
  Engine& e = engine();
  const std::string& scene = e.ActiveSceneName();
  // A pop-up or an advert card over the screen is closed through tapOrder first.
  for (const char* cover : {"Loading", "UnlockCoins", "Notenough", "AdvertClose", "RateUsOffer", "GiftBoxes", "GiftOpen",
                            "AchievementPop"})
    if (Shown(e, lookup_, cover)) return false;
  if (scene == "Car_Selection" && Car_Selection::instance) {
    // Now and then a car the wallet covers is bought first.
    const Car_Selection& garage = *Car_Selection::instance;
    int coins = Prefs().GetInt(keys::Coins, 0);
    std::vector<std::string> affordable, cars;
    for (std::size_t k = 0; k < garage.Car_CutomPrice.size(); ++k) {
      if (garage.Car_CutomPrice[k] <= coins) affordable.push_back("Price" + std::to_string(k));
      cars.push_back("Car" + std::to_string(k));
    }
    if (random().Index(3) == 0 && PressOneOf(affordable)) return true;
    return PressOneOf(cars);
  }
  if (scene == "Map_Selection") {
    std::vector<std::string> maps;
    for (int m = 1; m <= 9; ++m) maps.push_back("MapPlay" + std::to_string(m));
    return PressOneOf(maps);
  }
  if (scene == "Level_Selection") {
    std::vector<std::string> levels;
    for (int n = 1; n <= 6; ++n) levels.push_back("Level" + std::to_string(n));
    return PressOneOf(levels);
  }
  return false;
}

}  // namespace bb
