// The one seedable source of randomness; tests seed it.
#pragma once

#include <cstdint>
#include <random>

namespace bb {

class Random {
 public:
  explicit Random(std::uint32_t seed = 12345) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  // Integer from a to b, both inclusive (a > b is swapped).
  int Range(int a, int b) {
    if (a > b) std::swap(a, b);
    return std::uniform_int_distribution<int>(a, b)(gen_);
  }
  // Float in [a, b].
  float Range(float a, float b) {
    if (a > b) std::swap(a, b);
    return a + (b - a) * static_cast<float>(gen_() % 1000001u) / 1000000.0f;
  }
  // Index below n (0 when n <= 0).
  int Index(int n) { return n <= 0 ? 0 : Range(0, n - 1); }
  std::uint32_t Next() { return static_cast<std::uint32_t>(gen_()); }

 private:
  std::mt19937 gen_;
};

}  // namespace bb
