#include "game/tracks/TerrianHandler.h"

#include <algorithm>
#include <string>

#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/tracks/CareerSequence.h"
#include "game/tracks/MapUnlock_Division.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
void Show(std::vector<Ref<GameObject>>& list, std::size_t i, bool on) {
  if (i < list.size() && list[i]) list[i]->SetActive(on);
}
}  // namespace

std::string TerrianHandler::LevelKey() const { return keys::SelectedLevelMap(MapNumber()); }

int TerrianHandler::ShownLevel(int stored) const {
  // The shortest list sets the limit, so the result is a valid index in all four. With six entries
  // each, a stored 6 shows index 5; an empty list gives -1 and nothing is shown.
  int count = static_cast<int>(std::min({Levels.size(), terrianParts.size(), coinspawner.size(), LevelDistance.size()}));
  if (count == 0) return -1;
  return std::clamp(stored, 0, count - 1);
}

void TerrianHandler::Start() {
  if (Switch_GamePlay::instance) {
    distance = Switch_GamePlay::instance->Distance_Text;
    DitanceSlider = Switch_GamePlay::instance->player_Distance;
  }
  OnCheckLoadLevel();
  isLevelUp = true;
}

void TerrianHandler::OnCheckLoadLevel() {
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    Show(Levels, i, false);
    Show(terrianParts, i, false);
    Show(coinspawner, i, false);
  }
  int L = ShownLevel(replayLevel >= 0 ? replayLevel : Prefs().GetInt(LevelKey(), 0));
  if (L < 0) return;
  auto i = static_cast<std::size_t>(L);
  Show(Levels, i, true);
  Show(terrianParts, i, true);
  Show(coinspawner, i, true);
  targetDistance = LevelDistance[i];
  if (DitanceSlider) DitanceSlider->maxValue = static_cast<float>(targetDistance);
  if (Switch_GamePlay::instance) Switch_GamePlay::instance->carDistance = targetDistance;
  if (distance) distance->text = std::to_string(targetDistance);
}

void TerrianHandler::OnCheckLoadLevelwin() {
  const int stored = Prefs().GetInt(LevelKey(), 0);
  const bool replay = stored > 5;
  // A retry of a race already won: its step was applied by that race, so this
  // one moves nothing on (and opens no map).
  const bool wonBefore = replayLevel >= 0 && replayLevel < stored;
  auto applyStep = [&] {
    if (wonBefore) {
      Prefs().SetInt(keys::MapUnlocked, 0);
      return;
    }
    OnCheckLoadGamePlaySequence();
    if (replay)
      ResumeCareer();
    else if (Rank_Count::StarCount == 3)
      AddToStored(Prefs(), LevelKey(), 1);
    SettleNextMap();
  };
  if (Rank_Count::StarCount == 3) {
    if (!isLevelUp) return;
    applyStep();
    isLevelUp = false;
  } else if (Switch_GamePlay::instance && Switch_GamePlay::instance->playerLose) {
    applyStep();
    Switch_GamePlay::instance->playerLose = false;
  }
}

void TerrianHandler::SettleNextMap() {
  // A map whose six levels are all won would only replay its last level, and
  // its race would send the career back to the same map: "next" goes on in
  // career order to the first map with a level left.
  SettingsStore& p = Prefs();
  if (p.GetInt(keys::RandomLevel, 0) != 0) return;
  auto nextLevel = [&p](int map) { return p.GetInt(keys::SelectedLevelMap(map), 0); };
  if (nextLevel(p.GetInt(keys::SelectedMap, 1)) <= 5) return;
  if (int map = CareerMapAfter(p.GetInt(keys::SelectLevel, 0), nextLevel); map != 0) p.SetInt(keys::SelectedMap, map);
}

void TerrianHandler::ResumeCareer() {
  // A map whose six levels are all won has no step: its race replays the last
  // level, opens nothing (so no new-map pop-up) and keeps its level key at 6.
  // The next race is the one the last step played sent the career to.
  SettingsStore& p = Prefs();
  p.SetInt(keys::MapUnlocked, 0);
  int played = p.GetInt(keys::SelectLevel, 0);
  // Finds the step whose "SelectLevel" matches the stored one and takes its next map; a next map
  // of 0 means the career stays on that step's own map. There is no early exit, so the last match
  // would win.
  for (int map = 1; map <= 9; ++map)
    for (const SequenceStep& step : CareerSteps(map))
      if (step.selectLevel == played) p.SetInt(keys::SelectedMap, step.nextMap != 0 ? step.nextMap : map);
}

void TerrianHandler::OnCheckLoadGamePlaySequence() {
  int level = Prefs().GetInt(LevelKey(), 0);
  if (level < 0 || level > 5) return;  // a map whose levels were all won has no step
  const SequenceStep& s = CareerSteps(MapNumber())[static_cast<std::size_t>(level)];
  SettingsStore& p = Prefs();
  p.SetInt(keys::SelectLevel, s.selectLevel);
  p.SetInt(keys::LevelsHold, s.levelsHold);
  if (s.nextMap != 0) p.SetInt(keys::SelectedMap, s.nextMap);
  if (s.division1 != 0) p.SetInt(keys::Division1, s.division1);
  if (s.mapCount != 0) p.SetInt(keys::MapCount, s.mapCount);
  // The maps open can be raced in any order, so a step may come after one
  // that opened more: it never closes a map, and raises the new-map flag
  // only when its map is the furthest open (opened now, or by a lost race
  // of this same step that the child retried).
  const int opened = p.GetInt(keys::NewMap, 0);
  if (s.newMap > opened) p.SetInt(keys::NewMap, s.newMap);
  if (s.mapUnlocked >= 0) p.SetInt(keys::MapUnlocked, s.newMap >= opened ? s.mapUnlocked : 0);
  if (s.last) {
    p.SetInt(keys::RandomLevel, 1);
    p.SetInt(keys::AllMap, 1);
    p.SetInt(keys::AllLevel, 1);
  }
  MapUnlock_Division* panel = MapUnlock_Division::instance.get();
  if (!panel) return;
  switch (s.panel) {
    case 1: panel->OnCheckLevelDivision1(); break;
    case 2: panel->OnCheckLevelDivision2(); break;
    case 3: panel->OnCheckLevelDivision3(); break;
    default: panel->OnCheckLevelDivision4(); break;
  }
  panel->OnCheckLevelDivisionLoad();
}

}  // namespace bb
