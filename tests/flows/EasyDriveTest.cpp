// The grown-ups' easy drive in a career race: "drives itself" wins the
// first City race from GO with no pedal touched, results and coins as
// usual; "hold anywhere" takes a finger on the lower half as the gas. The
// brake works in every mode.
#include <gtest/gtest.h>

#include <string>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct EasyDrive : ::testing::Test {
  GameHarness h;
  void SetUp() override { GameManager::IsEndless = false; }
  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }
  CarController* Player() { return Race() ? Race()->playerCar.get() : nullptr; }
  void StartRace(int mode) {
    h.engine().prefs().SetInt(keys::EasyDrive, mode);
    h.Load("GamePlay");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 15));
  }
};

// Both modes win the first City race: "drives itself" with no finger at
// all, "hold anywhere" with one finger resting in the middle of the lower half.
TEST(EasyDriveRace, BothModesWinTheFirstCityRaceWithTheUsualResultsAndCoins) {
  for (const int mode : {2, 1}) {
    SCOPED_TRACE(mode == 2 ? "drives itself" : "hold anywhere");
    GameManager::IsEndless = false;
    GameHarness h;
    auto race = [] { return MultiPlayer_Controller::instance.get(); };
    SettingsStore& prefs = h.engine().prefs();
    ASSERT_EQ(prefs.GetInt(keys::SelectedMap), 1) << "the first race is in the City";
    prefs.SetInt(keys::Coins, 500);
    prefs.SetInt(keys::EasyDrive, mode);
    h.Load("GamePlay");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    const Vec2 lowerHalf{960, 860};
    if (mode == 1) h.engine().input().QueuePointer({RawPointer::Down, 4242, lowerHalf});
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Number"); }, 8));
    h.Seconds(3);
    EXPECT_FALSE(race()->isRace);
    EXPECT_LT(race()->playerCar->gameObject()->position().x, -5) << "it waits for GO";
    ASSERT_TRUE(h.RunUntil([&] { return race()->isRace; }, 5));
    h.Seconds(1);
    EXPECT_GT(race()->playerCar->speed, 3);
    ASSERT_TRUE(h.RunUntil([] { return Rank_Count::isPlayer; }, 60));
    EXPECT_EQ(Rank_Count::StarCount, 3) << "first over the line";
    EXPECT_EQ(h.StoredInt(keys::SelectedLevelMap(1)), 1) << "the next race opens";
    int picked = 0;
    ASSERT_TRUE(h.RunUntil(
        [&] {
          picked = std::max(picked, prefs.GetInt(keys::Coinstemp, 0));
          return h.IsShown("CoinPanel");
        },
        10));
    EXPECT_GT(picked, 0);
    ASSERT_TRUE(h.RunUntil([&] { return prefs.GetInt(keys::Coins) == 500 + picked; }, 12)) << "paid in as usual";
    if (mode == 2) {
      EXPECT_FALSE(h.IsShown("HintHand")) << "no pointing at a pedal nobody needs";
    }
    if (mode == 1) h.engine().input().QueuePointer({RawPointer::Up, 4242, lowerHalf});
    h.Frames(1);
  }
}

// Where a finger rests, and what the car gets: 1 gas, -1 brake, 0 neither.
TEST_F(EasyDrive, EachModeTakesTheFingersItShould) {
  const char* places[] = {"none", "lower half", "upper half", "jump button", "brake pedal"};
  const struct {
    int mode;
    float pedal[5];  // for each place above
  } cases[] = {
      {0, {0, 0, 0, 0, -1}},
      {1, {0, 1, 0, 0, -1}},
      {2, {1, 1, 1, 1, -1}},
  };
  for (const auto& c : cases) {
    StartRace(c.mode);
    for (int p = 0; p < 5; ++p) {
      SCOPED_TRACE(std::string("mode ") + std::to_string(c.mode) + ", finger: " + places[p]);
      {
        const long long id = 7000 + p;
        Vec2 at{960, 860};
        if (p == 2) at = {960, 300};
        GameObject* on = p == 3 ? h.Find("Jump") : p == 4 ? h.Find("BrakePedal") : nullptr;
        if (on) {
          ASSERT_TRUE(h.ScreenPoint(*on, at));
        }
        if (p > 0) h.engine().input().QueuePointer({RawPointer::Down, id, at});
        h.Frames(3);
        EXPECT_FLOAT_EQ(Player()->HoriTemp, c.pedal[p]);
        if (p > 0) h.engine().input().QueuePointer({RawPointer::Up, id, at});
        h.Frames(3);
      }
    }
  }
}

}  // namespace
}  // namespace bb
