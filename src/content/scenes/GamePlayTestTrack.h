// The test track: flat at the start, then hills that grow gently, about 400
// units to the finish and a flat run after it.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace bb {

float TestTrackHeight(float x);
std::vector<Vec2> TestTrackPoints();

}  // namespace bb
