#include "game/tracks/Switch_GamePlay.h"

#include <array>
#include <cstdio>

#include "game/save/Keys.h"
#include "game/tracks/DriveMode.h"
#include "game/tracks/MapResources.h"
#include "game/tracks/MapUnlock_Division.h"
#include "game/tracks/TerrianHandler.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {


void Switch_GamePlay::Awake() { instance = this; }

void Switch_GamePlay::Start() {
  playerLose = true;
  DriveMode::endless = false;
  const bool again = again_ && racedMap_ >= 1 && racedMap_ <= 9;
  again_ = false;
  if (again) {
    // The stored keys already say where "next" goes; only the track is the old one.
    Build(racedMap_, racedLevel_);
    level = racedLevel_;
    return;
  }
  if (Prefs().GetInt(keys::SelectedMap, 0) == 0) Prefs().SetInt(keys::SelectedMap, 1);
  OnCheckLoadGamePlay();
  MapCount = Prefs().GetInt(keys::SelectedMap, 1) - 1;
  racedMap_ = MapCount + 1;
  racedLevel_ = Prefs().GetInt(keys::SelectedLevelMap(racedMap_), 0);
}

void Switch_GamePlay::RaceAgain() {
  if (instance) again_ = true;
}

bool Switch_GamePlay::CareerRaceLeft(SettingsStore& p) {
  if (p.GetInt(keys::RandomLevel, 0) != 0) return true;
  int map = p.GetInt(keys::SelectedMap, 1);
  if (map < 1 || map > 9) return true;  // the race start mends it to map 1
  return p.GetInt(keys::SelectedLevelMap(map), 0) <= 5;
}

void Switch_GamePlay::OnCheckLoadGamePlay() {
  if (Prefs().GetInt(keys::RandomLevel, 0) == 0) {
    loadResoucesData();
    return;
  }
  int map = random().Range(1, 8);  // Snow is never drawn
  Prefs().SetInt(keys::SelectedMap, map);
  loadResoucesData();
  level = random().Range(0, 4);
  // The handler reads its level key when it starts, which is after this write.
  Prefs().SetInt(keys::SelectedLevelMap(map), level);
}

void Switch_GamePlay::loadResoucesData() {
  int m = Prefs().GetInt(keys::SelectedMap, 1);
  if (m < 1 || m > 9) {
    // Only the game writes this key, always 1..9; anything else is a damaged save.
    std::fprintf(stderr, "[tracks] stored map %d is not a map; playing map 1\n", m);
    m = 1;
    Prefs().SetInt(keys::SelectedMap, 1);
  }
  Build(m, -1);
}

void Switch_GamePlay::Build(int m, int shownLevel) {
  MapCount = m - 1;
  const MapResources& r = kMapResources[static_cast<std::size_t>(m - 1)];
  Engine& e = engine();
  if (m == 5) {
    bg = e.Instantiate(e.LoadResource(r.background), {});
    ob = e.Instantiate(e.LoadResource(r.handler), {});
  } else {
    ob = e.Instantiate(e.LoadResource(r.handler), {});
    bg = e.Instantiate(e.LoadResource(r.background), {});
  }
  if (ob) {
    ob->SetPosition({0, 0, 0});
    ob->SetActive(true);
    if (auto* handler = ob->GetComponent<TerrianHandler>()) handler->replayLevel = shownLevel;
  }
  // The division panel may have started first; its icon shows the built map.
  if (MapUnlock_Division::instance) MapUnlock_Division::instance->OnCheckMapIConChange();
  if (bg) {
    bg->SetActive(true);
    bg->SetParent(parentobj.get(), false);
    std::size_t i = static_cast<std::size_t>(m - 1);
    if (i < BgPosition.size()) bg->localPosition = BgPosition[i];
    bg->localScale = {1, 1, 1};
  }
}

void Switch_GamePlay::OnCheckLoadLevelUp() {
  if (MapCount < 0 || MapCount > 8 || !ob) return;
  // A map played on trial is one race outside the career: it moves nothing on.
  if (Prefs().GetInt(keys::SelectedTry, 0) == 1) return;
  // Only the family member of the built map takes the event.
  if (auto* handler = ob->GetComponent<TerrianHandler>(); handler && handler->MapNumber() == MapCount + 1)
    handler->OnCheckLoadLevelwin();
}

void Switch_GamePlay::Jump(int map, int newMap, int selectLevel, int levelsHold) {
  SettingsStore& s = Prefs();
  s.SetInt(keys::SelectedMap, map);
  if (newMap >= 0) s.SetInt(keys::NewMap, newMap);
  s.SetInt(keys::SelectLevel, selectLevel);
  s.SetInt(keys::LevelsHold, levelsHold);
  s.SetInt(keys::MapUnlocked, 1);
  // Reloading the active scene runs Start again, which reads the keys just written.
  engine().LoadSceneAsync(engine().ActiveSceneName());
}

// The developer's jump-to-map actions (-1: "NewMap" not written).
void Switch_GamePlay::Map2() { Jump(2, 1, 3, 3); }
void Switch_GamePlay::Map3() { Jump(3, 2, 7, 4); }
void Switch_GamePlay::map4() { Jump(4, 3, 12, 5); }
void Switch_GamePlay::map5() { Jump(5, -1, 29, 5); }
void Switch_GamePlay::Map6() { Jump(6, 5, 24, 6); }
void Switch_GamePlay::map7() { Jump(7, -1, 41, 5); }
void Switch_GamePlay::map8() { Jump(8, -1, 53, 5); }
void Switch_GamePlay::map9() { Jump(9, -1, 50, 2); }

}  // namespace bb
