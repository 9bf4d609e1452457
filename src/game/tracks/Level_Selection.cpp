#include "game/tracks/Level_Selection.h"

#include <cstdio>

#include "game/audio/Sound_Effect.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
bool IsMap(int m) { return m >= 1 && m <= 9; }

// A restricted map was tapped last: the level screen is that map's.
bool RestrictedChoice(const SettingsStore& p) {
  return p.HasKey(keys::MapChange) && p.GetInt(keys::MapChange, 0) == 0 && IsMap(p.GetInt(keys::SelectedMapLast, 0));
}

// The stored count of open levels for the map about to be played, if it has one.
std::string UnlockedLevelsKey(const SettingsStore& p) {
  if (RestrictedChoice(p)) {
    int last = p.GetInt(keys::SelectedMapLast, 0);
    if (last == 7) return keys::SelectedMapLast1;
    if (last == 8 || last == 9) return keys::SelectedMapLast2;
    return {};
  }
  int m = Level_Selection::ChosenMap(p);
  return m <= 6 ? keys::MapUnlockedLevels(m) : std::string();
}
}  // namespace

int Level_Selection::ChosenMap(const SettingsStore& p) {
  if (RestrictedChoice(p)) return p.GetInt(keys::SelectedMapLast, 0);
  // A normal map, or no choice stored at all (an older save, a direct start):
  // the map the career played last.
  int m = p.GetInt(keys::SelectedMap, 1);
  return IsMap(m) ? m : 1;
}

void Level_Selection::Start() {
  instance = this;
  std::string key = UnlockedLevelsKey(Prefs());
  if (!key.empty()) {
    unlockedLevel = Prefs().GetInt(key, 0);
    // The count is inclusive: 0 opens the first button and 2 opens the first three. The second
    // test stops a count larger than the button list.
    for (int b = 0; b <= unlockedLevel && b < static_cast<int>(levelButtons.size()); ++b) {
      auto i = static_cast<std::size_t>(b);
      if (levelButtons[i]) levelButtons[i]->interactable = true;
      if (i < lockImages.size()) SetShown(lockImages[i], false);
    }
  }
  SetShown(calAdd, Prefs().GetInt(keys::SelectedTry, 0) == 0);
}

void Level_Selection::LoadCarSelection(int a) {
  Prefs().SetInt(keys::SelectedLevel, a - 1);
  SetShown(loading, true);
  if (auto* sound = GetComponent<AudioSource>()) sound->Play();
  // The map is read when the delay ends, not at the tap.
  Invoke([this] { loadSceneGamePlay(); }, 8, "loadSceneGamePlay");
}

void Level_Selection::loadSceneGamePlay() {
  int m = ChosenMap(Prefs());
  if (m > static_cast<int>(SceneString.size())) {
    std::fprintf(stderr, "[levels] no gameplay scene for map %d; staying here\n", m);
    SetShown(loading, false);
    return;
  }
  // The race builds the stored map: the one this screen shows.
  Prefs().SetInt(keys::SelectedMap, m);
  engine().LoadSceneAsync(SceneString[static_cast<std::size_t>(m - 1)]);
}

void Level_Selection::checkback() {
  engine().LoadSceneAsync("Map_Selection");
  if (GameObject* sm = engine().Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
}

}  // namespace bb
