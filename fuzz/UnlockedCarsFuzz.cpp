// Any text as the stored unlocked-car list: every index returned must be a
// car, and the clean list the game writes must parse back to the same cars.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/save/UnlockedCarList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr int kCars = 78;
  const std::vector<int> cars = bb::ParseUnlockedCars(text, kCars);
  std::size_t pieces = 1;
  for (char c : text) pieces += c == ',';
  if (cars.size() > pieces) {
    std::fprintf(stderr, "more cars than pieces\n");
    std::abort();
  }
  std::string clean;
  for (int k : cars) {
    if (k < 0 || k >= kCars) {
      std::fprintf(stderr, "car index %d is not a car\n", k);
      std::abort();
    }
    if (!clean.empty()) clean += ',';
    clean += std::to_string(k);
  }
  if (bb::ParseUnlockedCars(clean, kCars) != cars) {
    std::fprintf(stderr, "the clean list parses differently\n");
    std::abort();
  }
  return 0;
}
