#include "content/levels/LevelTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/levels/LevelShapes.h"

namespace bb {

namespace {

constexpr float kGroundStart = -40;
constexpr float kFlatStartEnd = 30;  // cars land on x = 0..15; flat to 25 and a little more
constexpr float kRunOut = 120;       // ground past the finish line
constexpr float kCoinLift = 1.2f;
constexpr float kBubbleLift = 2.5f;
constexpr float kCoinGap = 1.5f;
constexpr float kArcRise = 1.0f;     // an arc's middle coin floats this much higher
constexpr float kSegmentLength = 240;  // one piece of the endless road

int TargetDistance(int map, int level) {
  const float first = 330.0f + 5.0f * static_cast<float>(map);
  const float last = 960.0f + 10.0f * static_cast<float>(map);
  const float t = first + (last - first) * static_cast<float>(level) / 5.0f;
  return static_cast<int>(std::lround(t / 5.0f)) * 5;
}

float SlopeDegAt(const LevelData& data, float x) {
  const float dy = GroundHeightAt(data, x + 1.0f) - GroundHeightAt(data, x - 1.0f);
  return std::fabs(std::atan(dy / 2.0f)) * kRad2Deg;
}

struct Span {
  float from, to;
};

bool Overlaps(const std::vector<Span>& taken, float from, float to) {
  return std::any_of(taken.begin(), taken.end(),
                     [&](const Span& s) { return from < s.to && to > s.from; });
}

// The first x at or after `x` whose +-margin stretch is free of taken spans.
float FreeSpot(const std::vector<Span>& taken, float x, float margin) {
  while (Overlaps(taken, x - margin, x + margin)) x += 1.0f;
  return x;
}

void PlacePickups(LevelData& data, levels::LevelRng& rng) {
  const float finish = static_cast<float>(data.targetDistance);
  std::vector<Span> taken;
  // Rows of 5-8 coins, one row starting every 40-80 units; every third row
  // is an arc, still low enough for any car's collector.
  int row = 0;
  for (float x = rng.Range(40.0f, 55.0f); ; x += rng.Range(40.0f, 80.0f)) {
    const int count = rng.Range(5, 8);
    const float end = x + kCoinGap * static_cast<float>(count - 1);
    if (end > finish - 10) break;
    const bool arc = row++ % 3 == 2;
    for (int i = 0; i < count; ++i) {
      const float cx = x + kCoinGap * static_cast<float>(i);
      const float t = static_cast<float>(i) / static_cast<float>(count - 1);
      const float rise = arc ? kArcRise * std::sin(t * 3.14159265f) : 0.0f;
      data.coins.push_back({cx, GroundHeightAt(data, cx) + kCoinLift + rise});
    }
    taken.push_back({x - 1.0f, end + 1.0f});
  }
  // A fuel can about every 250 units.
  for (float x = 150; x < finish - 20; x += 250) {
    const float fx = FreeSpot(taken, x, 3);
    if (fx >= finish - 10) break;
    data.fuel.push_back({fx, GroundHeightAt(data, fx) + kCoinLift});
    taken.push_back({fx - 2, fx + 2});
  }
  // Three to six bubbles spread along the track.
  const int bubbles = 3 + (data.level * 3 + 2) / 5;
  const float first = 70, last = finish - 40;
  for (int i = 0; i < bubbles; ++i) {
    const float x = first + (last - first) * (static_cast<float>(i) + 0.5f) / static_cast<float>(bubbles);
    const float bx = FreeSpot(taken, x, 3);
    data.bubbles.push_back({bx, GroundHeightAt(data, bx) + kBubbleLift});
    taken.push_back({bx - 2, bx + 2});
  }
  // Decoration on fairly level ground; the forest is full of logs.
  const bool forest = data.map == 5;
  const float propsEnd = data.level < 0 ? finish - 10 : finish + 80;
  for (float x = 35 + rng.Range(0.0f, 20.0f); x < propsEnd;
       x += forest ? rng.Range(15.0f, 30.0f) : rng.Range(50.0f, 90.0f)) {
    if (SlopeDegAt(data, x) > 8.0f) continue;
    data.props.push_back({x, GroundHeightAt(data, x)});
  }
}

LevelData MakeLevel(int map, int level) {
  LevelData data;
  data.map = map;
  data.level = level;
  data.targetDistance = TargetDistance(map, level);
  levels::LevelRng rng(static_cast<std::uint64_t>(map) * 1000u + static_cast<std::uint64_t>(level) * 17u + 7u);
  levels::Track track{levels::GroundProfile(kGroundStart, 3), {}};
  track.ground.Hold(kFlatStartEnd - kGroundStart);
  const float finish = static_cast<float>(data.targetDistance);
  levels::BuildShape(map, level, track, rng, finish - 20);
  data.ground = track.ground.Sample(finish + kRunOut);
  data.bridges = std::move(track.bridges);
  PlacePickups(data, rng);
  return data;
}

// A piece of endless road from x 0 to kSegmentLength: level at both ends and
// at height 0 there, so that the pieces join in any order.
LevelData MakeSegment(int map, int index) {
  LevelData data;
  data.map = map;
  data.level = -1 - index;
  data.targetDistance = static_cast<int>(kSegmentLength);
  const std::uint64_t seed = static_cast<std::uint64_t>(map) * 7919u + static_cast<std::uint64_t>(index) * 31u + 3u;
  // The hills end early enough for the road to come back down (or up) to 0
  // before the piece ends: high mountains need a longer way back.
  for (float hillsEnd = kSegmentLength - 70;; hillsEnd -= 20) {
    levels::LevelRng rng(seed);
    levels::Track track{levels::GroundProfile(0, 3), {}};
    track.ground.Hold(12);
    levels::BuildShape(map, 1 + index % 3, track, rng, hillsEnd);
    track.ground.GoTo(0, 14);
    if (track.ground.x() > kSegmentLength - 10 && hillsEnd > 60) continue;
    data.ground = track.ground.Sample(kSegmentLength);
    data.bridges = std::move(track.bridges);
    break;
  }
  levels::LevelRng rng(seed + 1);
  // Pickups from the segment's start on; fuel and bubbles as on a level.
  PlacePickups(data, rng);
  std::erase_if(data.coins, [](Vec2 c) { return c.x < 15; });
  return data;
}

std::vector<LevelData> BuildTable() {
  std::vector<LevelData> table;
  table.reserve(kLevelMaps * kLevelsPerMap);
  for (int map = 1; map <= kLevelMaps; ++map) {
    for (int level = 0; level < kLevelsPerMap; ++level) table.push_back(MakeLevel(map, level));
  }
  return table;
}

// Clamps to a real level, with one log line when it had to.
void ClampLevel(int& map, int& level) {
  if (map < 1 || map > kLevelMaps || level < 0 || level >= kLevelsPerMap) {
    std::fprintf(stderr, "[levels] no level %d of map %d; using the nearest one\n", level, map);
  }
  map = std::clamp(map, 1, kLevelMaps);
  level = std::clamp(level, 0, kLevelsPerMap - 1);
}

}  // namespace

const LevelData& Level(int map, int level) {
  static const std::vector<LevelData> table = BuildTable();
  ClampLevel(map, level);
  return table[static_cast<size_t>((map - 1) * kLevelsPerMap + level)];
}

LevelData BuildLevel(int map, int level) {
  ClampLevel(map, level);
  return MakeLevel(map, level);
}

float GroundHeightAt(const LevelData& data, float x) {
  const auto& g = data.ground;
  if (g.empty()) return 0;
  if (x <= g.front().x) return g.front().y;
  if (x >= g.back().x) return g.back().y;
  auto it = std::lower_bound(g.begin(), g.end(), x, [](const Vec2& p, float v) { return p.x < v; });
  const Vec2& b = *it;
  const Vec2& a = *(it - 1);
  return LerpUnclamped(a.y, b.y, (x - a.x) / (b.x - a.x));
}

float EndlessSegmentLength() { return kSegmentLength; }

LevelData BuildEndlessSegment(int map, int index) {
  map = std::clamp(map, 1, kLevelMaps);
  return MakeSegment(map, std::clamp(index, 0, kEndlessSegments - 1));
}

float GroundFriction(int map) { return map == kSnowMap ? 0.3f : 0.9f; }

}  // namespace bb
