// The ground of each map's levels, in the map's own character.
#pragma once

#include <utility>
#include <vector>

#include "content/levels/GroundProfile.h"

namespace bb::levels {

struct Track {
  GroundProfile ground;
  std::vector<std::pair<float, float>> bridges;
};

// Adds the map's hills to `track` from its current end up to about endX,
// ending level. `level` is 0..5; `rng` is seeded for that level.
void BuildShape(int map, int level, Track& track, LevelRng& rng, float endX);

}  // namespace bb::levels
