/*
 * On start the screen opens the level buttons that the stored count allows. Choosing a level
 * stores its index, shows the loading picture and loads the gameplay scene eight seconds later.
 * MapChange decides, both for the count and for the scene, which stored map is meant.
 */
#include "game/tracks/Level_Selection.h"

#include <cstdio>

#include "game/app/Sound_Effect.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// The stored count of open levels for the map about to be played, if it has one.
std::string UnlockedLevelsKey(const SettingsStore& p) {
  if (p.GetInt(keys::MapChange, 0) == 1) {
    int m = p.GetInt(keys::SelectedMap, 0);
    return m >= 1 && m <= 6 ? keys::MapUnlockedLevels(m) : std::string();
  }
  if (p.GetInt(keys::MapChange, 0) == 0) {
    int last = p.GetInt(keys::SelectedMapLast, 0);
    if (last == 7) return keys::SelectedMapLast1;
    if (last == 8 || last == 9) return keys::SelectedMapLast2;
  }
  // An empty key tells Start to leave buttons and locks as the scene set them.
  return {};
}
}  // namespace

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
  int m = Prefs().GetInt(keys::MapChange, 0) == 1 ? Prefs().GetInt(keys::SelectedMap, 1)
                                                   : Prefs().GetInt(keys::SelectedMapLast, 0);
  // Maps count from 1 and the scene list from 0, so map 1 loads entry 0. A map outside the list
  // hides the loading picture again, so the child is not left waiting on it.
  if (m < 1 || m > static_cast<int>(SceneString.size())) {
    std::fprintf(stderr, "[levels] no gameplay scene for map %d; staying here\n", m);
    SetShown(loading, false);
    return;
  }
  engine().LoadSceneAsync(SceneString[static_cast<std::size_t>(m - 1)]);
}

void Level_Selection::checkback() {
  engine().LoadSceneAsync("Map_Selection");
  if (GameObject* sm = engine().Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
}

}  // namespace bb
