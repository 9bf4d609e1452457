#include "game/tracks/MapUnlock_Division.h"

#include "game/save/Keys.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void MapUnlock_Division::Start() {
  instance = this;
  OnCheckLevelClear();
  OnCheckLevelDivisionLoad();
}

void MapUnlock_Division::OnCheckLevelClear() {
  // The 4-marker panel keeps the state its scene gave it.
  for (auto* list : {&division3Level, &division5Level, &division6Level})
    for (auto& m : *list)
      if (m) m->SetActive(false);
}

void MapUnlock_Division::OnCheckLevelDivisionLoad() {
  if (Prefs().GetInt(keys::RandomLevel, 0) != 0) return;
  int d = Prefs().GetInt(keys::Division1, 0);
  // A stored 2 shows index 1, the 4-marker panel, and hides the others; a value outside 1 to 4
  // leaves the panels as they are, though the icon is still refreshed.
  if (d >= 1 && d <= 4)
    for (std::size_t i = 0; i < level_Divided.size(); ++i)
      if (level_Divided[i]) level_Divided[i]->SetActive(static_cast<int>(i) == d - 1);
  OnCheckMapIConChange();
}

void MapUnlock_Division::OnCheckMapIConChange() {
  auto setIcon = [this](GameObject* icon, int m) {
    if (!icon || m <= 0 || m > static_cast<int>(mapIconSprite.size())) return;
    if (auto* image = icon->GetComponent<Image>()) image->sprite = mapIconSprite[static_cast<std::size_t>(m - 1)];
  };
  const int opener = Prefs().GetInt(keys::MapCount, 0);
  // Beside the markers a child sees the map being raced, not the map that
  // opened the group: a City race never wears the Candy icon.
  const Switch_GamePlay* race = Switch_GamePlay::instance.get();
  setIcon(mapIcon.get(), race && race->ob ? race->MapCount + 1 : opener);
  setIcon(mapIconPopUp.get(), opener);
}

void MapUnlock_Division::Light(std::vector<Ref<GameObject>>& markers) {
  if (Prefs().GetInt(keys::RandomLevel, 0) != 0) return;
  // Markers are only switched on here: a count of 3 lights the first three, and a count past the
  // list stops at its end.
  int n = Prefs().GetInt(keys::LevelsHold, 0);
  for (int i = 0; i < n && i < static_cast<int>(markers.size()); ++i)
    if (markers[static_cast<std::size_t>(i)]) markers[static_cast<std::size_t>(i)]->SetActive(true);
}

void MapUnlock_Division::OnCheckLevelClearValue() { Prefs().SetInt(keys::LevelsHold, 0); }

}  // namespace bb
