// How a career race ends: places, stars, the result rows, the career step and
// the rating prompt, played through the gameplay screen.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/tracks/CareerSequence.h"
#include "platform/Collider2D.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Plays whole races on real scenes and compares what the player would see and what is stored with
// a table of expected finishes. Each table entry says which rivals stall and how long the player
// waits, which fixes the finishing order. One parameterised test walks through start, first
// crossing, player's crossing, results and late rivals, in that order. Two further tests cover a
// player who never drives and the rating prompt over three races. Rank_Count and rateUsId are
// static, so they are shared by the whole process.
enum class Who { Player, Rival1, Rival2 };

struct Row {
  Who who;
  bool reached;  // a time in seconds, or "Not Reached"
};

struct RaceCase {
  const char* name;
  bool holdRival1, holdRival2;  // stalled at the start, let go once the results have started
  bool waitForRival2;           // the player drives only once rival 2 has crossed
  double playerDelay;           // seconds the player waits after the countdown
  int stars;
  // Expected rows from top to bottom: index 0 is checked against RowName0 and RowTime0, and so on.
  std::vector<Row> rows;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RaceCase. Failures then print the case name instead of raw bytes.
void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.name; }

// The settings produce the order. In PlayerThird nobody stalls and the player waits 10 s, so both
// rivals cross first and the player gets 1 star.
const RaceCase kCases[] = {
    {"PlayerFirstAllArrive", false, false, false, 0, 3, {{Who::Player, true}, {Who::Rival2, true}, {Who::Rival1, true}}},
    {"PlayerFirstNoneArrive", true, true, false, 0, 3, {{Who::Player, true}, {Who::Rival2, false}, {Who::Rival1, false}}},
    {"PlayerSecond", true, false, true, 0, 2, {{Who::Rival2, true}, {Who::Player, true}, {Who::Rival1, false}}},
    {"PlayerThird", false, false, false, 10, 1, {{Who::Rival2, true}, {Who::Rival1, true}, {Who::Player, true}}},
};

struct RaceResults : ::testing::TestWithParam<RaceCase> {
  GameHarness h;
  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }
  // A car counts as crossed once its child at index 3 is inactive, so this depends on the order of
  // the car's children. A null car counts as not crossed.
  static bool Crossed(CarController* car) { return car && !car->gameObject()->GetChild(3)->activeSelf(); }
  // Reads the name from the live tag, so the rows are compared with what this race shows. A
  // missing tag or text gives "?", which fails the comparison instead of crashing.
  std::string NameOf(Who w) {
    Race_Manager* tag = w == Who::Player ? Race()->playerManage.get() : w == Who::Rival1 ? Race()->enemy1Manage.get() : Race()->enemy2Manage.get();
    return tag && tag->nameText ? tag->nameText->text : "?";
  }
  // Clearing isAI alone is not all: HoriTemp is zeroed too, so no earlier input is left behind.
  // The test sets isAI again later.
  static void Stall(CarController* car) {
    car->isAI = false;
    car->HoriTemp = 0;
  }
};

TEST_P(RaceResults, PlaceStarsRowsAndOneCareerStep) {
  const RaceCase& c = GetParam();
  const std::string levelKey = keys::SelectedLevelMap(1);
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 15));
  CarController* rival1 = Race()->enemy1.get();
  CarController* rival2 = Race()->enemy2.get();
  ASSERT_TRUE(rival1 && rival2);
  if (c.holdRival1) Stall(rival1);
  if (c.holdRival2) Stall(rival2);
  if (c.waitForRival2) {
    ASSERT_TRUE(h.RunUntil([&] { return Crossed(rival2); }, 60));
  }
  h.Seconds(c.playerDelay);
  ASSERT_TRUE(h.Hold("GasPedal"));

  // The first counted crossing applies the career step; later ones must not.
  ASSERT_TRUE(h.RunUntil([&] { return Crossed(rival1) || Crossed(rival2) || Rank_Count::isPlayer; }, 60));
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), CareerSteps(1)[0].selectLevel);
  // A marker value: if a later crossing applied the career step again, it would overwrite -7 and
  // the check near the end would fail.
  h.engine().prefs().SetInt(keys::SelectLevel, -7);

  ASSERT_TRUE(h.RunUntil([] { return Rank_Count::isPlayer; }, 60));
  EXPECT_EQ(Rank_Count::StarCount, c.stars);
  // Stalled rivals go again once the results sequence has closed the line.
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 7));
  for (CarController* r : {rival1, rival2})
    if (!r->isAI) r->isAI = true;
  const float finishX = h.Find("FinishLine")->position().x;
  // Waits on position, not on Crossed, because a rival passing the closed line is not expected to
  // be counted.
  ASSERT_TRUE(h.RunUntil([&] { return rival1->gameObject()->position().x > finishX + 5 && rival2->gameObject()->position().x > finishX + 5; }, 60));
  h.Seconds(1);

  EXPECT_EQ(Rank_Count::StarCount, c.stars) << "a later crossing changed the stars";
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), -7) << "the career step ran twice";
  // Only a win marks the level: 3 stars expect 1, while 2 or 1 stars expect 0.
  EXPECT_EQ(h.StoredInt(levelKey), c.stars == 3 ? 1 : 0);
  // Row 0 is reached in every case, so only the other two matter. PlayerSecond has row 2
  // unreached, so the finish collider must be off.
  const bool everyoneCounted = c.rows[1].reached && c.rows[2].reached;
  EXPECT_EQ(h.Find("FinishLine")->GetComponent<Collider2D>()->enabled(), everyoneCounted);
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(h.Label("RowName" + n), NameOf(c.rows[i].who)) << "row " << i;
    const std::string time = h.Label("RowTime" + n);
    if (c.rows[i].reached) {
      // Accepts text such as "23Sec". The length check rejects a bare "Sec", and the cast keeps
      // isdigit defined for negative char values.
      EXPECT_TRUE(time.size() > 3 && time.ends_with("Sec") && std::isdigit(static_cast<unsigned char>(time[0]))) << "row " << i << ": " << time;
    } else {
      EXPECT_EQ(time, "Not Reached") << "row " << i;
    }
  }
  EXPECT_EQ(h.StoredInt(keys::LevelComplete), 1);
}

// The case name becomes part of the test name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Places, RaceResults, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RaceCase>& i) { return std::string(i.param.name); });

TEST(RaceResultsNoFinish, RivalsStillCountWhenThePlayerNeverCrosses) {
  GameHarness h;
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  auto* race = MultiPlayer_Controller::instance.get();
  ASSERT_TRUE(h.RunUntil([&] { return race->isRace; }, 15));
  auto crossed = [](CarController* c) { return c && !c->gameObject()->GetChild(3)->activeSelf(); };
  ASSERT_TRUE(h.RunUntil([&] { return crossed(race->enemy1.get()) && crossed(race->enemy2.get()); }, 60));
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), CareerSteps(1)[0].selectLevel) << "reported to the track";
  h.Seconds(12);
  EXPECT_FALSE(h.IsShown("Win_menu"));
  EXPECT_EQ(Rank_Count::StarCount, 0);
  EXPECT_FALSE(Rank_Count::isPlayer);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(h.StoredInt(keys::LevelComplete, -1), 0);
  EXPECT_EQ(h.Label("RowTime2"), "");
}

TEST(RatingPrompt, FromTheSecondFinishOfTheRunEveryOtherTime) {
  GameHarness h;
  // The counter outlives a scene and a test, so it is reset to make the first finish here the
  // first of the run.
  LevelComplete_Controller::rateUsId = 0;
  h.Load("GamePlay");
  for (bool shows : {false, true, false}) {
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    // Looks the controller up again on each pass instead of keeping a pointer across Retry.
    ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
    ASSERT_TRUE(h.Hold("GasPedal"));
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RetryButton") && h.IsShown("NextButton"); }, 90));
    h.Release("GasPedal");
    EXPECT_EQ(h.IsShown("RateUs"), shows) << "finish " << LevelComplete_Controller::rateUsId;
    if (h.IsShown("RateUs")) {
      ASSERT_TRUE(h.Tap("MaybeLater"));  // the prompt covers the results until declined
      EXPECT_FALSE(h.IsShown("RateUs"));
    }
    ASSERT_TRUE(h.Tap("RetryButton"));
  }
}

}  // namespace
}  // namespace bb
