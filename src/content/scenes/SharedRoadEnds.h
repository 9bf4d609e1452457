// The banks at a road's two ends, so that no car drives or rolls off the world.
#pragma once

#include <vector>

#include "platform/Engine.h"

namespace bb {

struct GroundTheme;

// A bank rising from the end of a road so that no car drives or rolls off
// the world: `edge` is the road's end point and `outwards` -1 for its left
// end, +1 for its right. The points run left to right like the road's.
std::vector<Vec2> RoadEndBank(Vec2 edge, int outwards);
// The bank as ground (tagged "Ground", drawn in the road's colours, filled
// down to `bottom`) on a new child of `parent`.
GameObject* AddRoadEnd(Engine& e, GameObject* parent, Vec2 edge, int outwards, const GroundTheme& theme,
                       float bottom = -60);
// Both ends of a road given by its top edge.
void AddRoadEnds(Engine& e, GameObject* parent, const std::vector<Vec2>& road, const GroundTheme& theme,
                 float bottom = -60);

}  // namespace bb
