// Rope settings kept on an object; nothing in the game makes a rope of them.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class GS2DRope : public Component {
 public:
  std::vector<TemplateRef> segmentTemplates;
  int segmentMode = 0;
  bool hangFirstSegment = false, hangLastSegment = false;
  Ref<GameObject> firstAnchor, lastAnchor;
  std::string material;
  float bendLimit = 45;
  bool useBendLimit = true;
  bool WithPhysics = true;
  float BreakForce = 100;
  float ropeWidth = 0.25f;
  std::vector<Vec3> nodes{{-3, 0, 0}, {3, 0, 0}};
};

}  // namespace bb
