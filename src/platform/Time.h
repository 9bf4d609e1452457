// Game and real time on an integer tick clock, so waits fire on the exact
// frame (summing 0.02 in float drifts by a frame within a second).
#pragma once

#include <cstdint>

namespace bb {

constexpr std::int64_t kTicksPerSecond = 60000;  // 1/60 s = 1000 ticks, 0.02 s = 1200
constexpr std::int64_t kFixedStepTicks = 1200;

inline std::int64_t SecondsToTicks(double seconds) {
  double t = seconds * static_cast<double>(kTicksPerSecond);
  return static_cast<std::int64_t>(t >= 0 ? t + 0.5 : t - 0.5);
}
inline double TicksToSeconds(std::int64_t ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

struct Time {
  std::int64_t gameTicks = 0;  // scaled time since start
  std::int64_t realTicks = 0;  // unscaled time since start
  std::int64_t frameCount = 0;
  float timeScale = 1.0f;      // game speed: 0 stops physics and game-time waits
  float deltaTime = 0;         // scaled frame time in seconds
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  int targetFrameRate = 60;
  bool inFixedStep = false;    // deltaTime reads as the fixed step inside physics steps

  double time() const { return TicksToSeconds(gameTicks); }
  double realtimeSinceStartup() const { return TicksToSeconds(realTicks); }
  float DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace bb
