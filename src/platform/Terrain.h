// Drawing data of a piece of ground: its top edge as a polyline (local
// points, left to right), filled down to `bottom`, with a themed edge.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class TerrainRenderer : public Component {
 public:
  std::vector<Vec2> points;  // top edge, local coordinates, left to right
  float bottom = -30;        // local y the fill reaches down to
  Color fill = Color::Hex(0x8b5a2b);
  Color fillDark = Color::Hex(0x6b4320);  // towards the bottom
  Color edge = Color::Hex(0x4caf50);
  Color edgeHighlight = Color::Hex(0x7ddc6f);
  float edgeWidth = 0.5f;                 // world units
  std::string sortingLayer = "Ground";
  int sortingOrder = 0;
};

}  // namespace bb
