/*
 * Holds the career as a fixed table of nine maps by six levels. CareerSteps reads it by map and
 * level, while CareerMapAfter turns it round into career order to find the next map with a level
 * left.
 */
#include "game/tracks/CareerSequence.h"

namespace bb {

namespace {
// {SelectLevel, LevelsHold, panel, next map, Division1, MapCount, NewMap, MapUnlocked, last}
using Row = SequenceStep;
// Rows run in level order, but selectLevel interleaves the maps: City's levels sit at places 1, 2,
// 3, 6, 11 and 16. Each place from 1 to 54 must appear exactly once, or CareerMapAfter would find
// map 0 at the gap.
const std::array<std::array<Row, 6>, 9> kSteps = {{
    // 1 City
    {{{1, 1, 1, 0, 1, 1}, {2, 2, 1, 0}, {3, 3, 1, 2, 0, 0, 1, 1}, {6, 3, 2, 2}, {11, 4, 3, 2}, {16, 4, 4, 3}}},
    // 2 Candy
    {{{4, 1, 2, 0, 2, 2, -1, 0}, {5, 2, 2, 1}, {7, 4, 2, 3, 0, 0, 2, 1}, {12, 5, 3, 4, 0, 0, 3, 1},
      {18, 6, 4, 5, 0, 0, 4, 1}, {22, 4, 4, 3}}},
    // 3 Beach
    {{{8, 1, 3, 0, 3, 3, -1, 0}, {9, 2, 3, 0}, {10, 3, 3, 1}, {17, 5, 4, 2}, {23, 5, 4, 4}, {28, 4, 4, 4}}},
    // 4 Country
    {{{13, 1, 4, 0, 4, 4, -1, 0}, {14, 2, 4, 0}, {15, 3, 4, 1}, {24, 6, 4, 6, 0, 0, 5, 1}, {29, 5, 4, 5},
      {34, 4, 4, 5}}},
    // 5 Forest
    {{{19, 1, 4, 0, 0, 5, -1, 0}, {20, 2, 4, 0}, {21, 3, 4, 2}, {30, 6, 4, 7, 0, 0, 6, 1}, {35, 5, 4, 6},
      {40, 4, 4, 6}}},
    // 6 Ice cream
    {{{25, 1, 4, 0, 0, 6, -1, 0}, {26, 2, 4, 0}, {27, 3, 4, 3}, {36, 6, 4, 8, 0, 0, 7, 1}, {41, 5, 4, 7},
      {46, 4, 4, 7}}},
    // 7 Mountain
    {{{31, 1, 4, 0, 0, 7, -1, 0}, {32, 2, 4, 0}, {33, 3, 4, 4}, {42, 6, 4, 9, 0, 0, 8, 1}, {47, 5, 4, 8},
      {53, 5, 4, 8}}},
    // 8 Racing
    {{{37, 1, 4, 0, 0, 8, -1, 0}, {38, 2, 4, 0}, {39, 3, 4, 5}, {48, 6, 4, 9, 0, 0, 9, -1}, {50, 2, 4, 9},
      {54, 6, 4, 0, 0, 0, -1, -1, true}}},
    // 9 Snow
    {{{43, 1, 4, 0, 0, 9, -1, 0}, {44, 2, 4, 0}, {45, 3, 4, 6}, {49, 1, 4, 8}, {51, 3, 4, 0}, {52, 4, 4, 7}}},
}};
}  // namespace

const std::array<SequenceStep, 6>& CareerSteps(int map) {
  if (map < 1 || map > 9) map = 1;
  return kSteps[static_cast<std::size_t>(map - 1)];
}

int CareerMapAfter(int played, const std::function<int(int)>& nextLevel) {
  // Size 55 lets places 1 to 54 index directly; slot 0 stays unused.
  std::array<int, 55> mapOfPlace{};
  for (int map = 1; map <= 9; ++map)
    for (const SequenceStep& s : kSteps[static_cast<std::size_t>(map - 1)]) mapOfPlace[static_cast<std::size_t>(s.selectLevel)] = map;
  // An out-of-range place becomes 0, so the search starts at place 1.
  const int from = played >= 1 && played <= 54 ? played : 0;
  for (int k = 1; k <= 54; ++k) {
    // Wraps within 1..54: after place 54, k = 1 gives place 1. The last k comes back to the played
    // place itself.
    int map = mapOfPlace[static_cast<std::size_t>((from + k - 1) % 54 + 1)];
    // Level keys 0 to 5 still name a level to win; 6 means the map is finished.
    if (nextLevel(map) <= 5) return map;
  }
  return 0;
}

}  // namespace bb
