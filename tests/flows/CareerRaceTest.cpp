// A whole career race, played through the screen's own buttons and pedals.
#include <gtest/gtest.h>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"


namespace bb {
namespace {

// Plays the career from one load of the race scene, pressing the buttons and the gas pedal. The
// fixture's harness carries the scene and the saved progress across both passes, so the second
// race depends on the first being closed properly.
struct CareerRace : ::testing::Test {
  GameHarness h;
  CarController* Player() { return MultiPlayer_Controller::instance ? MultiPlayer_Controller::instance->playerCar.get() : nullptr; }
  bool Shown(const char* name) { return h.IsShown(name); }
};

TEST_F(CareerRace, TwoRacesInARow) {
  // Loaded once, outside the loop: the second pass finds its play button because closing the meter
  // led on to the next race.
  h.Load("GamePlay");
  for (int race = 0; race < 2; ++race) {
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton")) << race;
    ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace; }, 15)) << race;
    ASSERT_TRUE(h.Hold("GasPedal")) << race;
    h.Seconds(1);
    ASSERT_NE(Player(), nullptr);
    EXPECT_GT(Player()->speed, 3) << "race " << race << " HoriTemp " << Player()->HoriTemp;
    ASSERT_TRUE(h.RunUntil([&] { return Shown("NextButton"); }, 120)) << race;
    h.Release("GasPedal");
    EXPECT_EQ(Rank_Count::StarCount, 3);
    if (Shown("MaybeLater")) h.Tap("MaybeLater");  // the rating prompt, every second finish
    ASSERT_TRUE(h.Tap("NextButton"));
    h.Frames(2);

    ASSERT_TRUE(h.RunUntil([&] { return Shown("MeterNoThanks"); }, 5)) << race;
    ASSERT_TRUE(h.Tap("MeterNoThanks")) << race;
    h.Seconds(0.3);
  }
  // The saved step rises by one with each finish, so two passes leave 2.
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), 2);
}

}  // namespace
}  // namespace bb
