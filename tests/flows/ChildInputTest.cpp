// The race's input as a small child meets it: a finger already on the pedal
// when the race starts, keys held before GO or under the pause menu, a pedal
// let go while paused, and the back key (Escape) in and after a race.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/effects/NotYetAnswer.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "platform/AudioSource.h"
#include "platform/Ui.h"

namespace bb {
namespace {

struct ChildInput : ::testing::Test {
  GameHarness h;
  void SetUp() override { GameManager::IsEndless = false; }
  void TearDown() override { GameManager::IsEndless = false; }

  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }
  CarController* Player() { return Race() ? Race()->playerCar.get() : nullptr; }
  float PlayerX() { return Player()->gameObject()->position().x; }

  // Load, press play and wait for the countdown's first picture.
  void UntilCountdown() {
    h.Load("GamePlay");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Number"); }, 6));
  }
};

// A finger that lands where the gas pedal will appear, while the pedals are
// still hidden, and stays down through GO.
TEST_F(ChildInput, AFingerHeldFromTheCountdownDrivesAtGo) {
  UntilCountdown();
  FingerAt finger(h, "GasPedal");
  ASSERT_TRUE(finger.down);
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
  const float start = PlayerX();
  h.Seconds(1.5);
  EXPECT_GT(Player()->speed, 3) << "the held finger counts at GO";
  EXPECT_GT(PlayerX() - start, 3);
}

// The first race, as a small child plays it: the default car, a finger on
// the gas from before GO to the end. The child wins, and the two rivals come
// in one after the other, not side by side, whichever cars they drew.
TEST(FirstRace, AFingerOnTheGasFromBeforeGoWinsAndTheRivalsComeInApart) {
  for (std::uint32_t seed : {3u, 7u, 11u}) {
    SCOPED_TRACE(seed);
    GameManager::IsEndless = false;
    GameHarness g(seed);
    g.Load("GamePlay");
    g.Frames(2);
    ASSERT_TRUE(g.Tap("PlayButton"));
    g.Seconds(0.5);  // the pre-race panel is going; the pedals are not there yet
    FingerAt finger(g, "GasPedal");
    ASSERT_TRUE(finger.down);
    ASSERT_TRUE(g.RunUntil([] { return Rank_Count::isPlayer; }, 40));
    EXPECT_EQ(Rank_Count::StarCount, 3) << "first";
    ASSERT_TRUE(g.RunUntil([&] { return g.IsShown("Win_menu"); }, 8));
    const std::string rival2 = g.Label("RowTime1"), rival1 = g.Label("RowTime2");
    EXPECT_NE(rival1, "Not Reached");
    EXPECT_NE(rival2, "Not Reached");
    EXPECT_NE(rival1, rival2) << "the rivals cross apart";
    EXPECT_LT(std::stoi(g.Label("RowTime0")), std::stoi(rival2));
  }
  GameManager::IsEndless = false;
}

TEST_F(ChildInput, APedalPressedInTheFirstMomentOfAnEndlessDriveCounts) {
  h.Load("Endless_City");
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("GasPedal"); }, 3));
  ASSERT_TRUE(h.Hold("GasPedal"));  // the moment it shows, before the pedals know the car
  h.Seconds(2);
  EXPECT_GT(Player()->speed, 3);
  h.Release("GasPedal");
}

TEST_F(ChildInput, KeysHeldBeforeGoLeaveTheCarOnTheLineThenDrive) {
  for (InputKey key : {InputKey::Right, InputKey::Left}) {
    UntilCountdown();
    const float line = PlayerX();
    h.Key(key, true);
    ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
    EXPECT_NEAR(PlayerX(), line, 0.5) << "the car stands until GO";
    for (CarController* rival : {Race()->enemy1.get(), Race()->enemy2.get()})
      EXPECT_LT(std::abs(rival->speed), 1) << "the keys never drive a rival";
    h.Seconds(1.5);
    if (key == InputKey::Right)
      EXPECT_GT(PlayerX() - line, 3) << "after GO the key drives";
    else
      EXPECT_LT(PlayerX() - line, -1) << "after GO the key reverses";
    h.Key(key, false);
    h.Frames(1);
  }
}

TEST_F(ChildInput, NothingDrivesUnderThePauseMenu) {
  UntilCountdown();
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
  ASSERT_TRUE(h.Tap("PauseButton"));
  const float x = PlayerX();
  h.Key(InputKey::Right, true);
  FingerAt finger(h, "GasPedal");
  h.Seconds(4);
  EXPECT_EQ(Player()->HoriTemp, 0);
  EXPECT_LT(std::abs(PlayerX() - x), 0.5);
  h.Key(InputKey::Right, false);
}

// The jump rests a moment after each jump: pressed then, it says not yet
// (a wobble and a boing) instead of doing nothing; rested, it jumps again.
TEST_F(ChildInput, TheJumpPressedWhileItRestsSaysNotYet) {
  UntilCountdown();
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace && Player()->IsJump; }, 8));
  auto* jump = h.Find("Jump")->GetComponent<Button>();
  auto* answer = h.Find("Jump")->GetComponent<NotYetAnswer>();
  ASSERT_NE(answer, nullptr);
  const int boings = answer->sound->playCount;
  ASSERT_TRUE(h.Tap("Jump"));
  EXPECT_FALSE(jump->interactable) << "it rests";
  EXPECT_FALSE(answer->answering()) << "a jump that acts says nothing";
  ASSERT_TRUE(h.Hold("Jump"));
  EXPECT_TRUE(answer->answering());
  EXPECT_EQ(answer->sound->playCount, boings + 1);
  ASSERT_TRUE(h.Release("Jump"));
  ASSERT_TRUE(h.RunUntil([&] { return jump->interactable && Player()->IsJump && !answer->answering(); }, 4));
  ASSERT_TRUE(h.Tap("Jump"));
  EXPECT_FALSE(jump->interactable) << "it jumped again";
  EXPECT_EQ(answer->sound->playCount, boings + 1);
}

// Gas held into the pause menu and let go there: after resume the car coasts.
TEST_F(ChildInput, GasLetGoInThePauseMenuDoesNotDriveAfterResume) {
  UntilCountdown();
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(2);
  ASSERT_TRUE(h.Tap("PauseButton"));
  EXPECT_EQ(Player()->HoriTemp, 0) << "pausing lets go of the pedals";
  ASSERT_TRUE(h.Release("GasPedal"));
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("PauseResume"));
  h.Seconds(3);
  EXPECT_EQ(Player()->HoriTemp, 0);
  // A finger still on the gas through pause and resume drives on.
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.Tap("PauseButton"));
  ASSERT_TRUE(h.Tap("PauseResume"));
  h.Seconds(1);
  EXPECT_EQ(Player()->HoriTemp, 1);
  h.Release("GasPedal");
}

TEST_F(ChildInput, TheBackKeyPausesResumesAndLeavesTheResults) {
  UntilCountdown();
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
  h.Back();
  EXPECT_TRUE(h.IsShown("PauseMenu"));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale, 0.1f);
  h.Back();
  EXPECT_FALSE(h.IsShown("PauseMenu"));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale, 1);
  EXPECT_TRUE(Race()->isRace);

  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 90));
  h.Release("GasPedal");
  h.Back();
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneIndex(), 0) << "home";
  EXPECT_FLOAT_EQ(h.engine().time().timeScale, 1);
}

// The rating prompt over the results: the first press closes the prompt and
// leaves the results up, the second goes home.
TEST_F(ChildInput, TheBackKeyClosesTheRatingPromptBeforeLeavingTheResults) {
  LevelComplete_Controller::rateUsId = 1;  // this finish brings the prompt
  UntilCountdown();
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 8));
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RateUs"); }, 90));
  h.Release("GasPedal");
  LevelComplete_Controller::rateUsId = 0;
  ASSERT_TRUE(h.IsShown("Win_menu"));
  h.Back();
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("RateUs"));
  EXPECT_TRUE(h.IsShown("Win_menu"));
  EXPECT_EQ(h.engine().ActiveSceneName(), "GamePlay");
  h.Back();
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneIndex(), 0) << "home";
}

TEST_F(ChildInput, TheBackKeyOnThePreRacePanelGoesHome) {
  h.Load("GamePlay");
  h.Frames(2);
  h.Back();
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneIndex(), 0);
}

}  // namespace
}  // namespace bb
