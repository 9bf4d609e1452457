// A forgiving contest: a child who sets off late still wins the first map, one
// who stops for a long while comes behind, and slow frames during the
// countdown give the rivals no head start.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct Driving {
  const char* name;
  double lateStart;  // seconds after GO before the gas goes down
  double stopAfter;  // seconds of driving before a 10 s stop (< 0: none)
  bool wins;
};

void PrintTo(const Driving& d, std::ostream* os) { *os << d.name; }

const Driving kDrivings[] = {
    {"ThreeSecondsLate", 3, -1, true},
    {"StopsForTenSeconds", 0, 5, false},
    {"TenSecondsLate", 10, -1, false},
};

struct Contest : ::testing::TestWithParam<Driving> {
  void SetUp() override { GameManager::IsEndless = false; }
};

// Every level of the City map, on a fresh save's car.
TEST_P(Contest, OnEveryCityLevel) {
  const Driving& d = GetParam();
  for (int level = 0; level < 6; ++level) {
    GameHarness h;
    h.engine().prefs().SetInt(keys::SelectedMap, 1);
    h.engine().prefs().SetInt(keys::SelectedLevelMap(1), level);
    h.engine().prefs().SetInt(keys::SelectedLevel, level);
    h.Load("GamePlay");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
    h.Seconds(d.lateStart);
    ASSERT_TRUE(h.Hold("GasPedal"));
    if (d.stopAfter >= 0) {
      h.Seconds(d.stopAfter);
      ASSERT_TRUE(h.Release("GasPedal"));
      h.Seconds(10);
      ASSERT_TRUE(h.Hold("GasPedal"));
    }
    ASSERT_TRUE(h.RunUntil([] { return Rank_Count::isPlayer; }, 120)) << "level " << level + 1;
    if (d.wins)
      EXPECT_EQ(Rank_Count::StarCount, 3) << "City level " << level + 1;
    else
      EXPECT_LT(Rank_Count::StarCount, 3) << "City level " << level + 1;
    h.Release("GasPedal");
  }
}

INSTANTIATE_TEST_SUITE_P(Drivings, Contest, ::testing::ValuesIn(kDrivings),
                         [](const auto& p) { return std::string(p.param.name); });

// Long frames until GO, 60 frames a second after it: the countdown ends at the
// same game time, and 14 s after play the rivals are where they would be at
// 60 frames a second throughout.
TEST(SlowCountdown, GivesTheRivalsNoHeadStart) {
  struct Run {
    double goAt;
    float rival1, rival2;
  };
  auto race = [](double frame) {
    GameManager::IsEndless = false;
    GameHarness h;
    h.Load("GamePlay");
    h.Frames(2);
    EXPECT_TRUE(h.Tap("PlayButton"));
    const double pressed = h.engine().time().time();
    for (int i = 0; i < 1000 && !MultiPlayer_Controller::instance->isRace; ++i) h.engine().Frame(frame);
    Run r{h.engine().time().time() - pressed, 0, 0};
    h.RunUntil([&] { return h.engine().time().time() - pressed >= 14; }, 10);
    auto* mp = MultiPlayer_Controller::instance.get();
    r.rival1 = mp->enemy1->gameObject()->position().x;
    r.rival2 = mp->enemy2->gameObject()->position().x;
    return r;
  };
  const Run smooth = race(Harness::kFrame);
  for (double frame : {0.1, 0.07, 0.13}) {
    const Run slow = race(frame);
    EXPECT_NEAR(slow.goAt, smooth.goAt, frame) << frame;
    EXPECT_NEAR(slow.rival1, smooth.rival1, 2.0) << frame;
    EXPECT_NEAR(slow.rival2, smooth.rival2, 2.0) << frame;
  }
}

}  // namespace
}  // namespace bb
