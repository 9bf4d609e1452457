/*
 * Checks the generated level data against the limits a car can drive and a player can collect,
 * without running the game. Most tests walk all maps and levels through ForEachLevel and measure
 * the ground line segment by segment, or compare pickups with GroundHeightAt at the same x. Level
 * hands out a shared stored level, while BuildLevel makes a new one, and the two are compared to
 * show that generation is repeatable. The last tests cover lookups outside the table, height
 * interpolation and the pieces of the endless road.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/levels/LevelTable.h"

namespace bb {
namespace {

// Signed slope in degrees: positive climbs and negative drops as x grows, so (0, 0) to (1, 1)
// gives 45.
float SegmentDeg(Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x) * kRad2Deg; }

// Runs the check on each level with its map and number in the failure trace. A failed ASSERT
// inside the check leaves only that call, so the remaining levels are still examined.
template <class F>
void ForEachLevel(F&& check) {
  for (int map = 1; map <= kLevelMaps; ++map) {
    for (int level = 0; level < kLevelsPerMap; ++level) {
      SCOPED_TRACE("map " + std::to_string(map) + " level " + std::to_string(level));
      check(Level(map, level));
    }
  }
}

TEST(LevelTable, GroundIsSafeToDriveOnEveryLevel) {
  ForEachLevel([](const LevelData& d) {
    const auto& g = d.ground;
    ASSERT_GE(g.size(), 2u);
    EXPECT_FLOAT_EQ(g.front().x, -40.0f);
    EXPECT_GE(g.back().x, static_cast<float>(d.targetDistance + 120));
    // The extra 0.01 absorbs rounding in the angle. Snow has a lower climbing limit than the other
    // maps.
    const float maxClimb = d.map == kSnowMap ? 18.01f : 25.01f;
    const float finish = static_cast<float>(d.targetDistance);
    for (size_t i = 1; i < g.size(); ++i) {
      const Vec2 a = g[i - 1], b = g[i];
      ASSERT_GT(b.x, a.x) << "at x " << a.x;
      // Points lie at least 0.5 apart in x, and the next check keeps each segment no longer than 2
      // along the slope.
      ASSERT_GE(b.x - a.x, 0.5f) << "at x " << a.x;
      ASSERT_LE((b - a).Length(), 2.0f) << "at x " << a.x;
      const float deg = SegmentDeg(a, b);
      ASSERT_LE(deg, maxClimb) << "climb at x " << a.x;
      ASSERT_GE(deg, -30.01f) << "descent at x " << a.x;
      if (i >= 2) {
        // Limits the change of slope between neighbouring segments, so it needs two of them and
        // starts at the third point. Going from 10 degrees to 3 passes with a change of 7; going
        // from 10 to 1 fails with 9.
        ASSERT_LE(std::fabs(deg - SegmentDeg(g[i - 2], a)), 8.0f) << "kink at x " << a.x;
      }
      // Flat where the cars are dropped, and flat after the finish.
      if (b.x > -30 && a.x < 25) {
        // A segment that only partly overlaps the stretch from -30 to 25 counts too, and its
        // starting height must be exactly 0.
        ASSERT_EQ(a.y, 0.0f) << "start at x " << a.x;
      }
      // This includes the segment that crosses the finish, so the ground must already be level
      // just before it.
      if (b.x > finish) {
        ASSERT_EQ(b.y, a.y) << "run-out at x " << a.x;
      }
    }
    EXPECT_EQ(g.back().y, GroundHeightAt(d, finish));
  });
}

TEST(LevelTable, TargetsRiseWithinEachMap) {
  // Equal distances collapse into one entry, so a size above 1 means at least two maps end at
  // different distances.
  std::set<int> lastTargets;
  for (int map = 1; map <= kLevelMaps; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    EXPECT_GE(Level(map, 0).targetDistance, 300);
    EXPECT_LE(Level(map, 0).targetDistance, 400);
    EXPECT_GE(Level(map, 5).targetDistance, 900);
    EXPECT_LE(Level(map, 5).targetDistance, 1100);
    for (int level = 1; level < kLevelsPerMap; ++level) {
      EXPECT_GT(Level(map, level).targetDistance, Level(map, level - 1).targetDistance);
    }
    lastTargets.insert(Level(map, 5).targetDistance);
  }
  EXPECT_GT(lastTargets.size(), 1u) << "every map has the same distances";
}

// Height range and steepest slope: the last level of a map is harder than the first.
TEST(LevelTable, HillsGrowWithTheLevel) {
  // Both extremes start at 0, so the range is measured from the starting height as well: a road
  // running between 2 and 5 has a range of 5, not 3.
  auto measure = [](const LevelData& d, float& range, float& steepest) {
    float lo = 0, hi = 0;
    steepest = 0;
    for (size_t i = 1; i < d.ground.size(); ++i) {
      lo = std::min(lo, d.ground[i].y);
      hi = std::max(hi, d.ground[i].y);
      steepest = std::max(steepest, std::fabs(SegmentDeg(d.ground[i - 1], d.ground[i])));
    }
    range = hi - lo;
  };
  for (int map = 1; map <= kLevelMaps; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    float range0, steep0, range5, steep5;
    measure(Level(map, 0), range0, steep0);
    measure(Level(map, 5), range5, steep5);
    EXPECT_GT(steep5, steep0);
    EXPECT_GT(range5, range0);
    EXPECT_GT(steep0, 3.0f) << "the first level has no hills at all";
  }
  float mountain = 0, range = 0;
  // The steepest slope here has to come close to the 25 degree climb limit, so hills that were
  // made gentler by mistake are noticed.
  measure(Level(7, 5), range, mountain);
  EXPECT_GT(mountain, 24.0f) << "the last mountain level stays well below the limits";
}

TEST(LevelTable, PickupsSitOnTheTrack) {
  ForEachLevel([](const LevelData& d) {
    const float finish = static_cast<float>(d.targetDistance);
    ASSERT_FALSE(d.coins.empty());
    // Rows: coins 1.5 apart, 5-8 to a row, rows starting 40-80 apart.
    int rowSize = 1;
    // The -1 means that no row has been closed yet; real rows start beyond x 25, so it cannot be
    // mistaken for one.
    float rowStart = d.coins.front().x, lastRowStart = -1;
    // Judges the row that has just ended. The first row has no predecessor, so only its size is
    // checked.
    auto closeRow = [&] {
      EXPECT_GE(rowSize, 5) << "row at x " << rowStart;
      EXPECT_LE(rowSize, 8) << "row at x " << rowStart;
      if (lastRowStart >= 0) {
        EXPECT_GE(rowStart - lastRowStart, 40.0f) << "row at x " << rowStart;
        EXPECT_LE(rowStart - lastRowStart, 80.0f) << "row at x " << rowStart;
      }
    };
    for (size_t i = 0; i < d.coins.size(); ++i) {
      const Vec2 c = d.coins[i];
      const float lift = c.y - GroundHeightAt(d, c.x);
      EXPECT_GE(lift, 1.2f - 1e-3f) << "coin at x " << c.x;
      EXPECT_LE(lift, 2.2f + 1e-3f) << "coin out of a collector's reach at x " << c.x;
      EXPECT_GT(c.x, 25.0f);
      EXPECT_LT(c.x, finish);
      if (i == 0) continue;
      const float gap = c.x - d.coins[i - 1].x;
      // A gap of 1.5 continues the row and a larger one starts the next. Coins at 50, 51.5, 53,
      // 54.5 and 56 make a row of 5; a coin at 100 then closes it, and the new row starts 50 after
      // the old one.
      if (std::fabs(gap - 1.5f) < 1e-3f) {
        ++rowSize;
        continue;
      }
      ASSERT_GT(gap, 1.5f) << "coins out of order at x " << c.x;
      // The row must be closed before rowStart and rowSize are overwritten, because closeRow reads
      // both by reference.
      closeRow();
      lastRowStart = rowStart;
      rowStart = c.x;
      rowSize = 1;
    }
    // No larger gap follows the last row, so the loop never closes it.
    closeRow();
    EXPECT_GT(d.coins.back().x, finish - 100) << "no coins near the end";

    ASSERT_FALSE(d.fuel.empty());
    // Starting from 0 makes the first can obey the same rule: it must come before x 300.
    float lastFuel = 0;
    for (Vec2 f : d.fuel) {
      EXPECT_LT(f.x - lastFuel, 300.0f);
      EXPECT_GT(f.y, GroundHeightAt(d, f.x));
      lastFuel = f.x;
    }
    // Together with the gap check this bounds the stretch after the last can to less than 300.
    EXPECT_GT(lastFuel, finish - 300);

    EXPECT_GE(d.bubbles.size(), 3u);
    EXPECT_LE(d.bubbles.size(), 6u);
    for (Vec2 b : d.bubbles) {
      EXPECT_NEAR(b.y - GroundHeightAt(d, b.x), 2.5f, 1e-3f);
      EXPECT_GT(b.x, 25.0f);
      EXPECT_LT(b.x, finish);
    }
    EXPECT_FALSE(d.props.empty());
    for (Vec2 p : d.props) EXPECT_NEAR(p.y, GroundHeightAt(d, p.x), 1e-3f) << "prop at x " << p.x;
  });
}

TEST(LevelTable, CityBridgesAreElevatedStretches) {
  ForEachLevel([](const LevelData& d) {
    if (d.map != 1) {
      EXPECT_TRUE(d.bridges.empty());
      return;
    }
    ASSERT_FALSE(d.bridges.empty());
    for (auto [from, to] : d.bridges) {
      EXPECT_GT(to - from, 30.0f);
      EXPECT_GT(from, 25.0f);
      EXPECT_LT(to, static_cast<float>(d.targetDistance));
      const float deck = GroundHeightAt(d, from);
      // The ground 40 before the bridge must lie more than 3 below the deck, so a flat stretch at
      // ordinary height does not pass as a bridge.
      EXPECT_GT(deck - GroundHeightAt(d, from - 40), 3.0f) << "bridge at x " << from;
      for (float x = from; x <= to; x += 2) EXPECT_NEAR(GroundHeightAt(d, x), deck, 0.05f);
    }
  });
}

TEST(LevelTable, BuildingAgainGivesTheSameLevel) {
  ForEachLevel([](const LevelData& d) {
    // The comparisons below are exact, floats included, so generation may not depend on anything
    // but the map and the level.
    const LevelData again = BuildLevel(d.map, d.level);
    EXPECT_EQ(again.targetDistance, d.targetDistance);
    EXPECT_EQ(again.ground, d.ground);
    EXPECT_EQ(again.coins, d.coins);
    EXPECT_EQ(again.fuel, d.fuel);
    EXPECT_EQ(again.bubbles, d.bubbles);
    EXPECT_EQ(again.props, d.props);
    EXPECT_EQ(again.bridges, d.bridges);
  });
  // Levels differ from each other.
  EXPECT_NE(Level(2, 3).ground, Level(4, 3).ground);
  EXPECT_NE(Level(5, 1).coins, Level(5, 2).coins);
}

TEST(LevelTable, OutOfRangeLookupsClamp) {
  struct Case {
    int map, level, wantMap, wantLevel;
  };
  // Map and level clamp separately: map -3 with level 2 gives map 1 and keeps level 2, while 99
  // and 99 give map 9, level 5.
  const Case cases[] = {{0, 0, 1, 0},   {-3, 2, 1, 2}, {10, 2, 9, 2},
                        {3, -1, 3, 0},  {3, 6, 3, 5},  {99, 99, 9, 5}};
  for (const Case& c : cases) {
    const LevelData& d = Level(c.map, c.level);
    // Comparing addresses shows that a clamped lookup returns the very same stored level, not an
    // equal copy.
    EXPECT_EQ(&d, &Level(c.wantMap, c.wantLevel)) << c.map << "," << c.level;
    EXPECT_EQ(d.map, c.wantMap);
    EXPECT_EQ(d.level, c.wantLevel);
    // BuildLevel has to clamp by itself too, since it is called here with the raw numbers.
    EXPECT_EQ(BuildLevel(c.map, c.level).ground, d.ground);
  }
}

TEST(LevelTable, GroundHeightInterpolatesAndHoldsBeyondTheEnds) {
  LevelData d;
  d.ground = {{0, 0}, {2, 2}, {4, 1}};
  // At x 3, halfway between heights 2 and 1, the result is 1.5. At -5 and 9 the nearest end's
  // height holds.
  const std::pair<float, float> cases[] = {{-5, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 1.5f}, {4, 1}, {9, 1}};
  for (auto [x, y] : cases) EXPECT_FLOAT_EQ(GroundHeightAt(d, x), y) << "x " << x;
  // A level without ground points reads as height 0.
  EXPECT_EQ(GroundHeightAt(LevelData{}, 3), 0.0f);
}

// The endless road's pieces join in any order: each starts and ends level at
// height 0, and none climbs or drops more than a level does.
TEST(LevelTable, EndlessPiecesJoinLevelAndCarryCoins) {
  const float length = EndlessSegmentLength();
  for (int map = 1; map <= kLevelMaps; ++map)
    for (int i = 0; i < kEndlessSegments; ++i) {
      SCOPED_TRACE(::testing::Message() << "map " << map << " piece " << i);
      const LevelData d = BuildEndlessSegment(map, i);
      ASSERT_GE(d.ground.size(), 2u);
      EXPECT_FLOAT_EQ(d.ground.front().x, 0);
      // The last point may fall up to 1 short of or beyond the nominal length.
      EXPECT_NEAR(d.ground.back().x, length, 1.0f);
      // Sampling two places at each end shows that the piece is level there, not merely passing
      // through height 0.
      for (float x : {0.0f, 1.0f, length - 1, length}) EXPECT_NEAR(GroundHeightAt(d, x), 0, 0.05f) << "x " << x;
      EXPECT_FALSE(d.coins.empty());
      for (Vec2 c : d.coins) {
        EXPECT_GT(c.x, 14.0f);
        EXPECT_LT(c.x, length);
      }
    }
}

}  // namespace
}  // namespace bb
