// The autoplay driver on the garage, map and level screens.
#include "game/app/Autoplay.h"
#include "game/driving/GameManager.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "game/tracks/CareerSequence.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include "platform/ScrollRect.h"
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
  return LayoutPointOf(e, *o, p) && p.x > 0 && p.x < 1920 && p.y > 0 && p.y < 1080 && OnTop(e, *o);
}

// Open for a finger, but scrolled out of the screen.
bool OffScreen(Engine& e, ObjectLookup& lookup, const std::string& name) {
  GameObject* o = lookup.Find(e, name);
  if (!o || !o->activeInHierarchy()) return false;
  auto* b = o->GetComponent<Button>();
  Vec2 p;
  return b && b->isActiveAndEnabled() && b->interactable && LayoutPointOf(e, *o, p) && (p.x < 0 || p.x > 1920);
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

bool AutoplayDriver::PressLastOf(const std::string& prefix, int count) {
  for (int n = count; n >= 1; --n) {
    const std::string name = prefix + std::to_string(n);
    if (!Offered(engine(), lookup_, name)) continue;
    Press(name);
    return true;
  }
  return false;
}

// Presses the button, or swipes the map list towards it when it lies off
// the screen; false when neither can be done.
bool AutoplayDriver::PressOrSwipeTo(const std::string& name) {
  Engine& e = engine();
  if (Offered(e, lookup_, name)) {
    Press(name);
    return true;
  }
  GameObject* list = lookup_.Find(e, "MapList");
  GameObject* button = lookup_.Find(e, name);
  auto* scroll = list ? list->GetComponent<ScrollRect>() : nullptr;
  RectTransform* content = scroll ? scroll->content.get() : nullptr;
  Vec2 at;
  if (!content || !button || !LayoutPointOf(e, *button, at)) return false;
  const float before = content->anchoredPosition.x;
  scroll->MoveBy(960.0f - at.x);  // a swipe bringing the button to the middle (as far as the list goes)
  return content->anchoredPosition.x != before;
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
  if (scene == "Map_Selection" && GameManager::IsEndless) {
    // A map without an endless record first (its play or try button,
    // whichever it shows), then any.
    std::vector<std::string> fresh, any;
    for (int m = 1; m <= 9; ++m) {
      const std::string n = std::to_string(m);
      for (const std::string& b : {"MapPlay" + n, "MapTry" + n}) {
        any.push_back(b);
        if (Prefs().GetInt(keys::DistanceCount(m), 0) <= 0 && (Offered(e, lookup_, b) || OffScreen(e, lookup_, b)))
          fresh.push_back(b);
      }
    }
    if (!fresh.empty()) return PressOrSwipeTo(fresh.front());
    return PressOneOf(any);
  }
  // The career where it stands: the map of its next race (a drive in between
  // chose a map of its own), else the furthest map open.
  if (scene == "Map_Selection") {
    SettingsStore& p = Prefs();
    const int next = CareerMapAfter(p.GetInt(keys::SelectLevel, 0),
                                    [&p](int map) { return p.GetInt(keys::SelectedLevelMap(map), 0); });
    if (const std::string b = "MapPlay" + std::to_string(next); Offered(e, lookup_, b) || OffScreen(e, lookup_, b))
      return PressOrSwipeTo(b);
    for (int m = 9; m >= 1; --m) {
      const std::string b = "MapPlay" + std::to_string(m);
      if (Offered(e, lookup_, b) || OffScreen(e, lookup_, b)) return PressOrSwipeTo(b);
    }
    return false;
  }
  if (scene == "Level_Selection") return PressLastOf("Level", 6);
  return false;
}

}  // namespace bb
