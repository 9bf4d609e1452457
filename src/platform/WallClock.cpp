#include "platform/WallClock.h"

#include <ctime>

namespace bb {

std::int64_t WallClock::NowUtcSeconds() const { return static_cast<std::int64_t>(std::time(nullptr)); }

int WallClock::UtcOffsetSeconds() const {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

}  // namespace bb
