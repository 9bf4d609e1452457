#include "content/scenes/SharedRoadEnds.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtLibrary.h"
#include "platform/Collider2D.h"
#include "platform/Terrain.h"

namespace bb {

std::vector<Vec2> RoadEndBank(Vec2 edge, int outwards) {
  // The slope steepens from level to 50 degrees over the first 14 units and
  // keeps it up to 32 units above the road: a car reversing at full speed
  // climbs a third of it and rolls back.
  constexpr float kRamp = 14, kSteepest = 50, kHeight = 32;
  std::vector<Vec2> out{edge};
  float d = 0, y = edge.y;
  while (y < edge.y + kHeight) {
    d += 1;
    const float deg = kSteepest * std::min(1.0f, d / kRamp);
    y += std::tan(deg * kDeg2Rad);
    out.push_back({edge.x + static_cast<float>(outwards) * d, y});
  }
  if (outwards < 0) std::reverse(out.begin(), out.end());
  return out;
}

GameObject* AddRoadEnd(Engine& e, GameObject* parent, Vec2 edge, int outwards, const GroundTheme& theme, float bottom) {
  GameObject* bank = e.CreateObject(outwards < 0 ? "RoadStartBank" : "RoadEndBank", parent);
  bank->tag = "Ground";
  auto* draw = bank->AddComponent<TerrainRenderer>();
  draw->points = RoadEndBank(edge, outwards);
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  draw->bottom = bottom;
  auto* chain = bank->AddComponent<ChainCollider2D>();
  chain->points = draw->points;
  chain->friction = theme.friction;
  return bank;
}

void AddRoadEnds(Engine& e, GameObject* parent, const std::vector<Vec2>& road, const GroundTheme& theme, float bottom) {
  if (road.size() < 2) return;
  AddRoadEnd(e, parent, road.front(), -1, theme, bottom);
  AddRoadEnd(e, parent, road.back(), +1, theme, bottom);
}

}  // namespace bb
