// The career: one step per map and level, 54 in all. A step decides the map
// of the next race, how far the career has come and what the division panel
// shows.
#pragma once

#include <array>
#include <functional>

namespace bb {

struct SequenceStep {
  int selectLevel;     // "SelectLevel": the step's place in the career, 1..54
  int levelsHold;      // lit markers
  int panel;           // 1..4: the 3-, 4-, 5- or 6-marker division
  int nextMap;         // "SelectedMap" written, 0 = unchanged
  int division1 = 0;   // "Division1" written when not 0
  int mapCount = 0;    // "MapCount" written when not 0
  int newMap = -1;     // "NewMap" written when not -1
  int mapUnlocked = -1;  // "MapUnlocked" written when not -1
  bool last = false;   // writes "RandomLevel", "AllMap" and "AllLevel" 1
};

// The six steps of a map (1..9), by level index.
const std::array<SequenceStep, 6>& CareerSteps(int map);

// The map of the first step after career place `played` (in career order,
// coming round to the start) whose map still has a level to win, or 0 when
// every map's six levels are won. `nextLevel(map)` is the map's level key.
int CareerMapAfter(int played, const std::function<int(int)>& nextLevel);

}  // namespace bb
