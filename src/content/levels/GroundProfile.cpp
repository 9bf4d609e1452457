/*
 * Turns, holds, climbs and waves move one cursor (x_, y_, deg_) forward and append knots. Height
 * is integrated exactly along the way, so GoTo can aim at a target level. Sample ignores y_ and
 * integrates the knots' angles afresh from height 0. Knot x never decreases, which lets AngleAt
 * find its pair by binary search. LevelRng is separate: its output depends only on its 64-bit
 * state.
 */
#include "content/levels/GroundProfile.h"

#include <algorithm>
#include <cmath>

namespace bb::levels {

namespace {

// Height gained while the slope turns linearly from `a` to `b` (degrees) over `length`.
float TurnRise(float a, float b, float length) {
  // Integrates tan(angle), whose antiderivative is -ln(cos(angle)), so both angles must stay
  // inside +-90 degrees. Nearly equal angles would divide by almost zero and use the middle slope
  // instead.
  const float ra = a * kDeg2Rad, rb = b * kDeg2Rad;
  if (std::fabs(rb - ra) < 1e-5f) return length * std::tan(0.5f * (ra + rb));
  return length * (std::log(std::cos(ra)) - std::log(std::cos(rb))) / (rb - ra);
}

}  // namespace

GroundProfile::GroundProfile(float x, float turnRate) : x_(x), rate_(turnRate) {
  knots_.push_back({x, 0});
}

void GroundProfile::SetTurnRate(float degPerUnit) { rate_ = std::max(0.1f, degPerUnit); }

void GroundProfile::Turn(float deg) { TurnOver(deg, std::fabs(deg - deg_) / rate_); }

void GroundProfile::TurnOver(float deg, float length) {
  // A length too short for the turn rate is stretched: 0 to 12 degrees at 3 per unit takes 4, even
  // if 2 was asked for.
  length = std::max(length, std::fabs(deg - deg_) / rate_);
  if (length <= 0) return;
  y_ += TurnRise(deg_, deg, length);
  x_ += length;
  deg_ = deg;
  knots_.push_back({x_, deg_});
}

void GroundProfile::Hold(float length) {
  if (length <= 0) return;
  y_ += length * std::tan(deg_ * kDeg2Rad);
  x_ += length;
  knots_.push_back({x_, deg_});
}

void GroundProfile::GoTo(float targetY, float maxDeg) {
  Turn(0);
  // Measured after Turn(0), since levelling out itself changes the height.
  const float delta = targetY - y_;
  const float dist = std::fabs(delta);
  if (dist < 0.01f || maxDeg <= 0) return;
  const float rate = rate_ * kDeg2Rad;
  float theta = maxDeg * kDeg2Rad;
  // Turning up to theta and back gains -2 ln(cos theta) / rate.
  const float turns = -2.0f * std::log(std::cos(theta)) / rate;
  float hold = 0;
  // At 3 degrees per unit and maxDeg 10 the two turns gain about 0.58. A height of 0.3 therefore
  // peaks early, at about 7.2 degrees, while a height of 4 leaves 3.42 for a hold about 19.4 long.
  if (dist <= turns) {
    theta = std::acos(std::exp(-dist * rate / 2.0f));
  } else {
    hold = (dist - turns) / std::tan(theta);
  }
  const float sign = delta > 0 ? 1.0f : -1.0f;
  Turn(sign * theta * kRad2Deg);
  Hold(hold);
  Turn(0);
}

void GroundProfile::Waves(float height, float period, int count, float maxDeg) {
  Turn(0);
  if (height <= 0 || period <= 0 || count <= 0) return;
  const float k = 2.0f * kPi / period;
  // y = h (1 - cos kx) / 2: slope h k / 2, curvature about h k^2 / 2.
  height = std::min(height, 2.0f * std::tan(maxDeg * kDeg2Rad) / k);
  // The lower cap wins: with period 60, maxDeg 12 and rate 2.5, the slope allows about 4.1 and the
  // curvature about 8.0.
  height = std::min(height, 2.0f * rate_ * kDeg2Rad / (k * k));
  const int steps = std::max(8, static_cast<int>(std::ceil(period / 2.0f)));
  const float dx = period / static_cast<float>(steps);
  const float x0 = x_;
  for (int p = 0; p < count; ++p) {
    for (int i = 1; i <= steps; ++i) {
      const float x = x0 + static_cast<float>(p) * period + dx * static_cast<float>(i);
      const float slope = 0.5f * height * k * std::sin(k * (x - x0));
      const float deg = std::atan(slope) * kRad2Deg;
      y_ += TurnRise(deg_, deg, dx);
      x_ = x;
      deg_ = deg;
      knots_.push_back({x_, deg_});
    }
  }
  // Rounding leaves the last sine slightly off zero, and a leftover angle would tilt everything
  // Sample takes past the last knot.
  deg_ = 0;
  knots_.back().deg = 0;
}

float GroundProfile::AngleAt(float x) const {
  if (x <= knots_.front().x) return knots_.front().deg;
  if (x >= knots_.back().x) return knots_.back().deg;
  auto it = std::lower_bound(knots_.begin(), knots_.end(), x,
                             [](const Knot& k, float v) { return k.x < v; });
  const Knot& b = *it;
  const Knot& a = *(it - 1);
  if (b.x - a.x <= 0) return b.deg;
  return LerpUnclamped(a.deg, b.deg, (x - a.x) / (b.x - a.x));
}

std::vector<Vec2> GroundProfile::Sample(float xEnd) const {
  const float x0 = knots_.front().x;
  // The small allowance stops a rounding excess in the length from adding another segment.
  const int n = std::max(1, static_cast<int>(std::ceil(xEnd - x0 - 1e-3f)));
  const double dx = (static_cast<double>(xEnd) - x0) / n;
  std::vector<Vec2> points;
  points.reserve(static_cast<size_t>(n) + 1);
  double y = 0;
  points.push_back({x0, 0});
  for (int i = 0; i < n; ++i) {
    const double mid = x0 + dx * (i + 0.5);
    const float deg = AngleAt(static_cast<float>(mid));
    y += std::tan(deg * kDeg2Rad) * dx;
    points.push_back({static_cast<float>(x0 + dx * (i + 1)), static_cast<float>(y)});
  }
  points.back().x = xEnd;
  return points;
}

std::uint64_t LevelRng::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float LevelRng::Range(float a, float b) {
  const double unit = static_cast<double>(Next() >> 11) / 9007199254740992.0;  // [0, 1)
  return static_cast<float>(a + (b - a) * unit);
}

int LevelRng::Range(int a, int b) {
  if (a > b) std::swap(a, b);
  const auto span = static_cast<std::uint64_t>(b - a) + 1;
  return a + static_cast<int>(Next() % span);
}

}  // namespace bb::levels
