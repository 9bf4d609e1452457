// Builds a ground line from its slope: a list of knots (x, slope angle) with
// the angle changing linearly between them, integrated into heights. Working
// in angles keeps every climb, descent and crest within set limits by
// construction.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace bb::levels {

class GroundProfile {
 public:
  // Starts flat at (x, 0); turnRate is the largest change of slope, in
  // degrees per unit of x.
  GroundProfile(float x, float turnRate);

  float x() const { return x_; }
  float y() const { return y_; }
  float angle() const { return deg_; }
  float turnRate() const { return rate_; }
  void SetTurnRate(float degPerUnit);

  // Changes the slope to `deg` at the turn rate.
  void Turn(float deg);
  // Changes the slope to `deg` over `length` (no faster than the turn rate).
  void TurnOver(float deg, float length);
  // Keeps the current slope for `length`.
  void Hold(float length);
  // Levels out first, then climbs or descends to height `targetY` sloping at
  // most `maxDeg`, and ends level.
  void GoTo(float targetY, float maxDeg);
  // Whole periods of a raised cosine of height `height` and period `period`,
  // flattened where needed to keep within `maxDeg` and the turn rate.
  void Waves(float height, float period, int count, float maxDeg);

  // The top edge from the start to xEnd (level past the last knot), one
  // point about every unit, each segment sloping at the profile's angle at
  // its middle.
  std::vector<Vec2> Sample(float xEnd) const;

 private:
  struct Knot {
    float x, deg;
  };
  float AngleAt(float x) const;

  std::vector<Knot> knots_;
  float x_, y_ = 0, deg_ = 0, rate_;
};

// Small deterministic generator (splitmix64), the same on every platform.
class LevelRng {
 public:
  explicit LevelRng(std::uint64_t seed) : state_(seed) {}
  float Range(float a, float b);
  int Range(int a, int b);  // both inclusive
  bool Chance(float p) { return Range(0.0f, 1.0f) < p; }

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

}  // namespace bb::levels
