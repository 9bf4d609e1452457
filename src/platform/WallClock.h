// Local wall-clock time, injectable so that timers can be tested.
#pragma once

#include <cstdint>

namespace bb {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Seconds since 1970-01-01 UTC.
  virtual std::int64_t NowUtcSeconds() const;
  // Offset of local time from UTC, in seconds.
  virtual int UtcOffsetSeconds() const;
  // The offset that applied (or will apply) at a given moment.
  virtual int UtcOffsetSecondsAt(std::int64_t utcSeconds) const;
};

// A clock that stands still until told to move; for tests.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(std::int64_t utcSeconds = 1790000000, int offset = 0) : now_(utcSeconds), offset_(offset) {}
  std::int64_t NowUtcSeconds() const override { return now_; }
  int UtcOffsetSeconds() const override { return offset_; }
  int UtcOffsetSecondsAt(std::int64_t) const override { return offset_; }
  void Advance(std::int64_t seconds) { now_ += seconds; }
  void Set(std::int64_t utcSeconds) { now_ = utcSeconds; }
  void SetOffset(int offset) { offset_ = offset; }

 private:
  std::int64_t now_;
  int offset_;
};

}  // namespace bb
