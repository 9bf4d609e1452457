// Small value types shared by the engine layer and the game.
#pragma once

#include <algorithm>
#include <cmath>

namespace bb {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float ax, float ay) : x(ax), y(ay) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Equality compares the floats exactly, with no tolerance, so two vectors computed along
  // different routes can differ in the last bit and count as unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float ax, float ay, float az = 0) : x(ax), y(ay), z(az) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Colour with float channels 0..1, straight (not premultiplied) alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // Each channel is one byte of rgb divided by 255: 0xffa53f gives r = 255/255 = 1, g = 165/255,
    // about 0.647, and b = 63/255, about 0.247. Bits above the lowest 24 are masked away, so alpha
    // comes only from the second parameter.
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
            float(rgb & 0xFF) / 255.0f, alpha};
  }
};

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// Because t is clamped, the result stays between the two ends: Lerp(2, 6, 1.5) gives 6, where
// LerpUnclamped gives 8.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Moves a towards b by at most maxDelta.
inline float MoveTowards(float a, float b, float maxDelta) {
  // Returning b itself once it is within reach makes repeated calls land exactly and stay there
  // instead of stepping past it: from 0 towards 1 by 0.4 the values are 0.4, 0.8, 1.
  if (std::fabs(b - a) <= maxDelta) return b;
  return a + (b > a ? maxDelta : -maxDelta);
}
// Rounds halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToEven(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace bb
