// A whole career race on the gameplay screen, driven by the pedals and the
// screen's buttons: the start, the countdown, the crown, camera and gauge,
// the pause menu, sound, endless mode, rivals on several maps and autoplay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/app/Autoplay.h"
#include "game/audio/Sound_Setting.h"
#include "game/audio/StartSound_Controller.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

// Each test gets its own harness, but GameManager::IsEndless is static and outlives it. It is
// therefore cleared on both sides of a test: loading Endless_City sets it, and a leftover true
// would leak into the next test.
struct RaceFlow : ::testing::Test {
  GameHarness h;
  void SetUp() override { GameManager::IsEndless = false; }
  void TearDown() override { GameManager::IsEndless = false; }

  // Looked up afresh on every call because loading a scene brings a new controller. A pointer kept
  // from before a load or a retry would belong to the old run.
  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }
  CarController* Player() { return Race() ? Race()->playerCar.get() : nullptr; }
  double Now() { return h.engine().time().time(); }
  // Child 3 is the car's coin collector, tagged CoinTrigger1 or CoinTrigger2 on the rivals, and
  // its being switched off is read as having crossed the line. A car that has not arrived yet
  // counts as not crossed, so this can be polled early.
  static bool Crossed(const Ref<CarController>& car) { return car && !car->gameObject()->GetChild(3)->activeSelf(); }
  static bool HasCrown(const Ref<Race_Manager>& tag) { return tag && tag->Crown && tag->Crown->activeSelf(); }

  // Load the scene, press play and wait for the pedals to come alive.
  void StartRace() {
    h.Load("GamePlay");
    h.Frames(2);
    // A failed ASSERT in this helper ends only the helper. The calling test is marked as failed
    // but carries on with its next line.
    ASSERT_TRUE(h.Tap("PlayButton"));
    // The limit covers the run-up as well as the countdown: the number shows up to about 8 s after
    // the tap and counts for 5.5 s, 13.5 s in all.
    ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 15));
  }
};

TEST_F(RaceFlow, FullRaceWonWithTheGasHeld) {
  const std::string levelKey = keys::SelectedLevelMap(1);
  h.Load("GamePlay");
  h.Frames(2);
  EXPECT_FALSE(Race()->isRace);
  const int visits = h.StoredInt(keys::CarSelection);
  ASSERT_TRUE(h.Tap("PlayButton"));

  // Waits for the second rival only; the loop below asserts that the first one is there too.
  ASSERT_TRUE(h.RunUntil([&] { return Race()->enemy2 != nullptr; }, 5));
  const struct {
    CarController* car;
    const char* body;
    const char* collector;
    float cap;
  } rivals[] = {{Race()->enemy1.get(), "Car1", "CoinTrigger1", 15}, {Race()->enemy2.get(), "Car2", "CoinTrigger2", 17}};
  for (const auto& r : rivals) {
    ASSERT_NE(r.car, nullptr);
    EXPECT_EQ(r.car->gameObject()->tag, r.body);
    EXPECT_EQ(r.car->gameObject()->GetChild(3)->tag, r.collector);
    // The rivals stand on the grid with their driving switched off until the countdown ends. The
    // same flag is expected to be true once isRace is set.
    EXPECT_FALSE(r.car->isAI);
    EXPECT_FLOAT_EQ(r.car->maxSpeed, r.cap);
  }

  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Number"); }, 3));
  const double countdownAt = Now();
  EXPECT_FALSE(h.Hold("GasPedal")) << "the pedals are hidden during the countdown";
  // Three seconds into a countdown of 5.5 s, so the race must still be held and the car must not
  // have rolled.
  h.Seconds(3);
  EXPECT_FALSE(Race()->isRace);
  EXPECT_LT(Player()->gameObject()->position().x, -5);  // still on the start line
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 5));
  EXPECT_NEAR(Now() - countdownAt, 5.5, 0.05);
  EXPECT_FALSE(h.IsShown("Number"));
  for (const auto& r : rivals) EXPECT_TRUE(r.car->isAI);

  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(1);
  EXPECT_GT(Player()->speed, 3);
  ASSERT_TRUE(h.RunUntil([] { return Rank_Count::isPlayer; }, 60));
  const double crossedAt = Now();
  EXPECT_EQ(Rank_Count::StarCount, 3);
  EXPECT_EQ(h.StoredInt(levelKey), 1);

  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 8));
  EXPECT_NEAR(Now() - crossedAt, 6, 0.05);
  EXPECT_EQ(h.StoredInt(keys::LevelComplete), 1);
  EXPECT_EQ(h.StoredInt(keys::CarSelection), visits) << "counted before the reveal";
  // Waits for any change rather than for visits + 1, so that a counter jumping by two is caught by
  // the next line instead of running into the time limit.
  ASSERT_TRUE(h.RunUntil([&] { return h.StoredInt(keys::CarSelection) != visits; }, 5));
  EXPECT_EQ(h.StoredInt(keys::CarSelection), visits + 1);
  EXPECT_TRUE(h.IsShown("RetryButton"));
  EXPECT_FALSE(h.IsShown("NextButton"));  // offered a moment later
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("NextButton"); }, 4));
  h.Release("GasPedal");

  // By now both rivals have crossed as well. The stars and the level are checked a second time to
  // show that their finishes leave the player's result alone.
  EXPECT_TRUE(Crossed(Race()->enemy1) && Crossed(Race()->enemy2));
  EXPECT_EQ(Rank_Count::StarCount, 3);
  EXPECT_EQ(h.StoredInt(levelKey), 1) << "the level advances once";
  const int number = h.StoredInt(keys::player);
  EXPECT_GE(number, 100);
  EXPECT_EQ(h.Label("RowName0"), "Player" + std::to_string(number));
  EXPECT_EQ(h.StoredInt(keys::CarSelection), visits + 1);
}

// Every frame of a race: the car held at (0.3, 0.5) of the view, the zoom
// stepping with speed, the needle at -4 degrees per unit, the crown on the
// leader at each half-second sample.
TEST_F(RaceFlow, CameraGaugeAndCrownFollowTheRace) {
  h.Load("GamePlay");
  h.Frames(2);
  Camera* cam = h.Find("Main Camera")->GetComponent<Camera>();
  auto* gauge = h.Find("Gauge")->GetComponent<SpeedMeter_Controller>();
  GameObject* needle = h.Find("Needle");
  ASSERT_TRUE(cam && gauge && needle);
  ASSERT_TRUE(h.Tap("PlayButton"));
  bool gas = false;
  // fov carries the zoom of the previous frame through the loop; lowest and highest record the
  // range for the checks after it.
  float fov = cam->fieldOfView, lowest = fov, highest = fov;
  std::vector<double> samples;
  float lastA = 0, lastB = 0, lastC = 0;
  int playerCrowns = 0, rivalCrowns = 0;
  for (int frame = 0; frame < 60 * 70 && !Rank_Count::isPlayer; ++frame) {
    h.Frames(1);
    // Hold returns false while the pedal is hidden, so it is tried again each frame of the race
    // until it takes, and then not pressed again.
    if (!gas && Race()->isRace) gas = h.Hold("GasPedal");
    CarController* car = Player();
    // The camera moves first, then zooms: the car sits at (0.3, 0.5) of the view it moved with.
    const float zoomed = cam->fieldOfView;
    cam->fieldOfView = fov;
    Vec3 vp = cam->WorldToViewport(car->gameObject()->position());
    // The live zoom has to go back before the checks below, which compare it with the step
    // expected from the previous frame.
    cam->fieldOfView = zoomed;
    ASSERT_NEAR(vp.x, 0.3, 1e-3) << frame;
    ASSERT_NEAR(vp.y, 0.5, 1e-3) << frame;

    float expected = fov;
    if (SmoothFollow2D::isStart) {
      // The limits are tested before the step, so the zoom overshoots each by one step. At speed
      // 12 a zoom of 60 still goes to 60.5 and stops there; at speed 8 a zoom of 45 goes to 44.5
      // and stops. Those are the extremes expected after the loop.
      if (car->speed > 10 && fov <= 60) expected = fov + 0.5f;
      else if (car->speed <= 10 && fov >= 45) expected = fov - 0.5f;
    }
    ASSERT_FLOAT_EQ(cam->fieldOfView, expected) << "frame " << frame << " speed " << car->speed;
    fov = cam->fieldOfView;
    lowest = std::min(lowest, fov);
    highest = std::max(highest, fov);

    if (gas) {
      // The remainder ignores whole turns, since the angle may be read as 240 or as -120. With the
      // gauge at 30, 240 + 120 = 360 leaves 0, and so does -120 + 120.
      EXPECT_NEAR(std::remainder(needle->rotationZ() + 4 * gauge->CheckSpeedo, 360.0f), 0, 1e-3) << frame;
      EXPECT_NEAR(gauge->CheckSpeedo, car->speed, 1.5) << frame;
    }

    // Mind the letters: c is the first rival's count and b the second's.
    float a = Race()->playerCount, c = Race()->enemy1Count, b = Race()->enemy2Count;
    // A change in any count marks a new sample. The crown is checked only then, because between
    // samples the cars may have passed each other without the crown moving yet.
    if (a != lastA || b != lastB || c != lastC) {
      samples.push_back(Now());
      lastA = a, lastB = b, lastC = c;
      ASSERT_TRUE(a != b && a != c && b != c) << "a tie in a natural race";
      const bool playerLeads = a > b && a > c, rival1Leads = c > a && c > b;
      EXPECT_EQ(HasCrown(Race()->playerManage), playerLeads) << Now();
      EXPECT_EQ(HasCrown(Race()->enemy1Manage), rival1Leads) << Now();
      // Ties are ruled out above, so when neither the player nor the first rival leads, the second
      // rival must.
      EXPECT_EQ(HasCrown(Race()->enemy2Manage), !playerLeads && !rival1Leads) << Now();
      (playerLeads ? playerCrowns : rivalCrowns) += 1;
    }
  }
  ASSERT_TRUE(Rank_Count::isPlayer);
  EXPECT_FLOAT_EQ(lowest, 44.5f);   // narrowed during the countdown
  EXPECT_FLOAT_EQ(highest, 60.5f);  // widened at speed
  EXPECT_GT(playerCrowns, 0);
  EXPECT_GT(rivalCrowns, 0);  // the rivals start ahead
  ASSERT_GE(samples.size(), 2u);
  // Each gap is measured from the sample before it, so a skipped sample would show as about 1 s
  // instead of 0.5 s.
  for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_NEAR(samples[i] - samples[i - 1], 0.5, 0.02) << i;
  h.Release("GasPedal");
}

TEST_F(RaceFlow, PauseMenuDuringTheCountdownAndTheRace) {
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Number"); }, 6));
  auto* engineSound = Player()->gameObject()->GetComponent<AudioSource>();
  ASSERT_NE(engineSound, nullptr);
  auto adverts = [] { return AdsManager::Instance->service.Count(AdRequest::Interstitial, "LevelComplete"); };
  // The default of -1 tells a stored 0 from a key that was never written: the race itself must
  // have reset the flag. The advert on the first pause below is expected with this 0, and none
  // once the flag is 1.
  EXPECT_EQ(h.StoredInt(keys::LevelComplete, -1), 0);

  ASSERT_TRUE(h.Tap("PauseButton"));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale, 0.1f);
  EXPECT_TRUE(h.IsShown("PauseMenu"));
  EXPECT_FALSE(Race()->isRace);
  EXPECT_FLOAT_EQ(engineSound->volume(), 0);
  EXPECT_EQ(adverts(), 1);
  ASSERT_TRUE(h.Tap("PauseResume"));
  EXPECT_FLOAT_EQ(h.engine().time().timeScale, 1);
  EXPECT_FALSE(h.IsShown("PauseMenu"));
  EXPECT_FLOAT_EQ(engineSound->volume(), 1);
  EXPECT_TRUE(h.IsShown("Number")) << "still counting down";
  EXPECT_FALSE(Race()->isRace) << "a pause during the countdown gives no early start";

  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("GasPedal"); }, 10));
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(2);
  ASSERT_TRUE(h.Release("GasPedal"));
  // Paused in the race, once the level counts as complete: no advert, pedals dead.
  h.engine().prefs().SetInt(keys::LevelComplete, 1);
  ASSERT_TRUE(h.Tap("PauseButton"));
  EXPECT_EQ(adverts(), 1);
  // Cleared first, so that any value other than 0 after the press can only have come through the
  // pedal.
  Player()->HoriTemp = 0;
  h.Hold("GasPedal");  // under the menu: nothing reaches the car
  EXPECT_EQ(Player()->HoriTemp, 0);
  h.Release("GasPedal");
  const float x = Player()->gameObject()->position().x;
  h.Seconds(1);
  EXPECT_LT(Player()->gameObject()->position().x - x, 3) << "the game runs slowly behind the menu";
  ASSERT_TRUE(h.Tap("PauseResume"));
  EXPECT_TRUE(Race()->isRace);
}

// Retry starts the race again; exit leaves it for the level screen with the
// coins gathered on the way paid in. Both at full speed.
TEST_F(RaceFlow, RetryRestartsTheRunAndExitLeavesForTheLevelScreen) {
  for (const char* button : {"PauseRetry", "PauseExit"}) {
    const bool exit = std::string(button) == "PauseExit";
    StartRace();
    // A new controller counts its tags from the start, so reading 1 after the retry, not 99,
    // proves that the old one is gone.
    Race()->Setcount = 99;  // marks this run's controller
    h.engine().prefs().SetInt(keys::Coins, 10);
    // Written straight into the store so that the total after the exit is known: 10 + 40 = 50,
    // with the run's count back at 0.
    h.engine().prefs().SetInt(keys::Coinstemp, 40);  // a coin row on the way
    ASSERT_TRUE(h.Tap("PauseButton"));
    ASSERT_TRUE(h.Tap(button)) << button;
    h.Frames(2);
    // The pause menu slowed time to 0.1. Leaving by either button has to undo that, or the next
    // screen would crawl.
    EXPECT_FLOAT_EQ(h.engine().time().timeScale, 1) << button;
    if (exit) {
      EXPECT_EQ(h.engine().ActiveSceneName(), "Level_Selection");
      EXPECT_EQ(h.StoredInt(keys::Coins), 50) << "the run's coins are kept";
      EXPECT_EQ(h.StoredInt(keys::Coinstemp), 0);
      continue;
    }
    EXPECT_EQ(h.engine().ActiveSceneName(), "GamePlay");
    EXPECT_EQ(Race()->Setcount, 1) << button << ": a fresh run has only the player's tag";
    EXPECT_FALSE(Race()->isRace) << button;
    EXPECT_TRUE(h.IsShown("PlayButton")) << button;
    EXPECT_FALSE(h.IsShown("PauseMenu")) << button;
  }
}

TEST_F(RaceFlow, ClickSwitchAndSettingsPanelSilenceTheGame) {
  // The order matters: ending on 0 leaves the switch off for the silence checks after the loop.
  for (int clicks : {1, 0}) {
    h.engine().prefs().SetInt(keys::ClickSound, clicks);
    StartRace();
    auto* sm = h.Find("Sound_Manager")->GetComponent<AudioSource>();
    // The counter keeps growing, so only the difference is compared. Two taps follow, pause and
    // resume, giving 2 sounds with the switch on and 0 with it off.
    const int before = sm->oneShotCount;
    ASSERT_TRUE(h.Tap("PauseButton"));
    ASSERT_TRUE(h.Tap("PauseResume"));
    EXPECT_EQ(sm->oneShotCount - before, clicks * 2) << "ClickSound " << clicks;
  }
  // With the switch off the race starts silent (every screen follows the
  // stored switch), a settings panel keeps it so, and so does a retry.
  EXPECT_FLOAT_EQ(h.engine().masterVolume(), 0);
  h.engine().CreateObject("SettingsPanel")->AddComponent<Sound_Setting>();
  h.Frames(1);
  EXPECT_FLOAT_EQ(h.engine().masterVolume(), 0);
  ASSERT_TRUE(h.Tap("PauseButton"));
  ASSERT_TRUE(h.Tap("PauseRetry"));
  h.Frames(2);
  EXPECT_FLOAT_EQ(h.engine().masterVolume(), 0);
}

TEST_F(RaceFlow, EngineVolumeAndCountdownSounds) {
  h.engine().prefs().SetFloat(keys::EngineVolume, 0.2f);
  h.Load("GamePlay");
  h.Frames(2);
  // Loading the scene replaces the stored 0.2 with 0.74, and the player's engine sound takes the
  // same value.
  EXPECT_FLOAT_EQ(h.StoredFloat(keys::EngineVolume), 0.74f);
  EXPECT_FLOAT_EQ(Player()->EngineSoundS->volume(), 0.74f);

  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace; }, 15));
  auto plays = [&](const char* name) { return h.Find(name)->GetComponent<AudioSource>()->playCount; };
  // Exact counts catch a repeated sound as well as a missing one. The same table is compared again
  // after one more call, which must add nothing.
  const std::pair<const char*, int> expected[] = {{"Start0", 1}, {"Start1", 1}, {"Start2", 1}, {"Merge", 3}, {"End", 1}};
  for (auto [name, count] : expected) EXPECT_EQ(plays(name), count) << name;
  StartSound_Controller::instance->OnCheckStartSoundPlay();  // past the end
  for (auto [name, count] : expected) EXPECT_EQ(plays(name), count) << name;
}

TEST_F(RaceFlow, EndlessModeHasNoTagPedalsAtOnceAndNoComputerRivals) {
  h.Load("Endless_City");
  h.Frames(1);
  EXPECT_TRUE(GameManager::IsEndless);
  EXPECT_TRUE(Race()->isRace);
  EXPECT_EQ(Race()->playerManage, nullptr);
  EXPECT_EQ(Player()->gameObject()->GetComponentInChildren<Race_Manager>(true), nullptr);
  Race()->StartGame();  // rivals asked for all the same
  h.Seconds(1.5);
  ASSERT_TRUE(h.Hold("GasPedal"));  // before the rivals arrive
  h.Seconds(1);
  EXPECT_GT(Player()->speed, 3);
  // The rivals have now had 14.5 s since StartGame, well over the 5.5 s countdown after which
  // career rivals start to drive, so a flag that is still false here is no matter of timing.
  h.Seconds(12);
  ASSERT_TRUE(Race()->enemy1 && Race()->enemy2);
  EXPECT_FALSE(Race()->enemy1->isAI);
  EXPECT_FALSE(Race()->enemy2->isAI);
  h.Release("GasPedal");
}

// The rivals, with the game's own settings, finish each map on their own.
TEST_F(RaceFlow, RivalsFinishEveryMapWithOnlyTheGasHeld) {
  // The first rival is capped at 23 in every row. The second gets 23 in the rows with selected
  // levels 0, 1 and 2, and 25 in those with 3 and 5.
  const struct {
    int map, selectedLevel;
    float rival2Cap;
  } maps[] = {{1, 0, 23}, {3, 2, 23}, {5, 3, 25}, {8, 5, 25}, {9, 1, 23}};
  for (const auto& m : maps) {
    h.engine().prefs().SetInt(keys::SelectedMap, m.map);
    h.engine().prefs().SetInt(keys::SelectedLevel, m.selectedLevel);
    StartRace();
    EXPECT_FLOAT_EQ(Race()->enemy1->maxSpeed, 23) << "map " << m.map;
    EXPECT_FLOAT_EQ(Race()->enemy2->maxSpeed, m.rival2Cap) << "map " << m.map;
    // The test presses no pedal after the start, so the rivals cover the map by themselves. On a
    // failure the message gives their x positions, which show where one got stuck.
    EXPECT_TRUE(h.RunUntil([&] { return Crossed(Race()->enemy1) && Crossed(Race()->enemy2); }, 120))
        << "map " << m.map << " rival 1 at x " << Race()->enemy1->gameObject()->position().x << ", rival 2 at x "
        << Race()->enemy2->gameObject()->position().x;
  }
}

// With the gas held through the line, on every map: the car brakes once the
// level is finished and stands in view of the stopped camera, through the
// results.
TEST_F(RaceFlow, AfterTheFinishTheCarBrakesAndStaysInViewUntilTheResults) {
  for (int map = 1; map <= 9; ++map) {
    SCOPED_TRACE(::testing::Message() << "map " << map);
    h.engine().prefs().SetInt(keys::SelectedMap, map);
    h.engine().prefs().SetInt(keys::MapChange, 1);
    StartRace();
    ASSERT_TRUE(h.Hold("GasPedal"));
    // Fetched after StartRace, because each round of the loop loads the scene again and brings new
    // objects.
    GameManager* gm = h.engine().FindWithTag("GameManager")->GetComponent<GameManager>();
    GameObject* car = Player()->gameObject();
    ASSERT_TRUE(h.RunUntil([&] { return gm->IsFinish; }, 90));
    // Each starts at the opposite edge of the 1920 wide screen, so the first frame replaces both.
    float lowest = 1920, highest = 0;
    double resultsFor = 0;
    // Allows 720 frames, 12 s at 60 a second: enough for the 6 s between the line and the results
    // plus the 2 s for which the results must be showing.
    for (int frame = 0; frame < 60 * 12 && resultsFor < 2; ++frame) {
      h.Frames(1);
      Vec2 at;
      ASSERT_TRUE(h.ScreenPoint(*car, at));
      lowest = std::min(lowest, at.x);
      highest = std::max(highest, at.x);
      if (h.IsShown("Win_menu")) resultsFor += Harness::kFrame;
    }
    h.Release("GasPedal");
    EXPECT_GE(resultsFor, 2) << "the results came";
    EXPECT_GT(lowest, 150);
    EXPECT_LT(highest, 1920 - 150) << "the whole car on screen";
    EXPECT_LT(std::fabs(Player()->speed), 0.5f) << "standing";
  }
}

TEST_F(RaceFlow, AutoplayPlaysRacesInARow) {
  Autoplay autoplay(h.engine());
  h.Load("GamePlay");
  int finishes = 0;
  bool crossed = false;
  EXPECT_TRUE(h.RunUntil([&] {
    // The flag stays true for many frames after a finish, so only a change from false to true
    // counts. Polls of false, true, true, false, true make two finishes.
    if (Rank_Count::isPlayer && !crossed) ++finishes;
    crossed = Rank_Count::isPlayer;
    return finishes >= 2;
  }, 240));
  EXPECT_EQ(finishes, 2);
  EXPECT_EQ(h.StoredInt(keys::SelectLevel), 2) << "two races won";
}

}  // namespace
}  // namespace bb
