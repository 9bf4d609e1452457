#include "content/scenes/GamePlayTestTrack.h"

#include <cmath>

namespace bb {

float TestTrackHeight(float x) {
  if (x < 25 || x > 420) return x > 420 ? TestTrackHeight(420) : 0.0f;
  float t = x - 25;
  float grow = std::min(1.0f, t / 200);
  // Two waves: long rolling hills and shorter bumps, both well under 20 degrees.
  return grow * (3.5f * std::sin(t / 14) + 0.8f * std::sin(t / 5.5f)) + 0.01f * t;
}

std::vector<Vec2> TestTrackPoints() {
  std::vector<Vec2> points;
  for (float x = -40; x <= 520; x += 1.0f) points.push_back({x, TestTrackHeight(x)});
  return points;
}

}  // namespace bb
