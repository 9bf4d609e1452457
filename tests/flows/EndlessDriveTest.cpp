// The endless drives played as a child would: the gas held for ten minutes
// on every map keeps a road under the car, ending in a bank behind it, with
// a bounded number of objects;
// the endless tune plays; a crash opens the try-again panel and the distance
// records only ever grow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/levels/LevelTable.h"
#include "flows/FlowSupport.h"
#include "game/app/Autoplay.h"
#include "game/driving/CarController.h"
#include "game/driving/FuelGauge_Controller.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "game/tracks/Map_Selection.h"
#include "game/tracks/MapSetDistance_Controller.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"
#include "platform/Terrain.h"

namespace bb {
namespace {

struct EndlessFlow : ::testing::Test {
  GameHarness h;
  void TearDown() override { GameManager::IsEndless = false; }

  CarController* Player() {
    auto* race = MultiPlayer_Controller::instance.get();
    return race ? race->playerCar.get() : nullptr;
  }
  void Load(int map) {
    h.Load(EndlessSceneName(map));
    h.Frames(2);
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("GasPedal"); }, 3));
  }
  int Objects() {
    int n = 0;
    h.engine().ForEachObject([&](GameObject&) { ++n; });
    return n;
  }
  // The road piece under x, if one is shown there.
  GameObject* PieceUnder(float x) {
    GameObject* road = h.Find("EndlessRoad");
    for (int i = 0; road && i < road->childCount(); ++i) {
      GameObject* piece = road->GetChild(i);
      const float from = piece->position().x;
      if (piece->activeSelf() && x >= from && x <= from + EndlessSegmentLength()) return piece;
    }
    return nullptr;
  }
  // Whether some ground shown is drawn over x (the road's pieces and banks).
  bool GroundDrawnAt(float x) {
    bool drawn = false;
    h.engine().ForEachObject([&](GameObject& o) {
      auto* t = o.GetComponent<TerrainRenderer>();
      if (!t || t->points.empty() || !o.activeInHierarchy()) return;
      const float at = o.position().x;
      drawn = drawn || (x >= at + t->points.front().x && x <= at + t->points.back().x);
    }, false);
    return drawn;
  }
  // Lays the car on its roof where it stands.
  void Crash() {
    auto* rb = Player()->GetComponent<Rigidbody2D>();
    const Vec2 at = rb->position();
    rb->MovePosition({at.x, at.y + 1.5f});
    rb->MoveRotation(180);
    rb->SetVelocity({0, 0});
  }
};

TEST_F(EndlessFlow, TenMinutesOfGasOnEveryMapKeepARoadUnderTheCarWithBoundedObjects) {
  for (int map = 1; map <= kLevelMaps; ++map) {
    SCOPED_TRACE(EndlessSceneName(map));
    Load(map);
    ASSERT_TRUE(h.Hold("GasPedal"));
    const int start = Objects();
    int most = start, hiddenBehind = 0, retries = 0;
    float driven = 0, lastX = Player()->gameObject()->position().x;
    for (int step = 0; step < 600; ++step) {
      h.Seconds(1);
      if (h.IsShown("TryAgainRetry")) {  // a crash: start again, as a child would
        ASSERT_TRUE(h.Tap("TryAgainRetry"));
        ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("GasPedal"); }, 3));
        h.Release("GasPedal");
        ASSERT_TRUE(h.Hold("GasPedal"));
        ++retries;
        lastX = Player()->gameObject()->position().x;
        continue;
      }
      const float x = Player()->gameObject()->position().x;
      driven += std::max(0.0f, x - lastX);
      lastX = x;
      ASSERT_NE(PieceUnder(x), nullptr) << "no road under the car at x " << x;
      ASSERT_TRUE(GroundDrawnAt(x - 25)) << "sky under the road behind the car at x " << x;
      if (PieceUnder(x - EndlessSegmentLength() - 20) == nullptr) ++hiddenBehind;
      most = std::max(most, Objects());
    }
    h.Release("GasPedal");
    EXPECT_GT(driven, 20 * EndlessSegmentLength()) << "the road came round many times";
    EXPECT_GT(hiddenBehind, 500) << "pieces left behind are hidden";
    EXPECT_LT(most, start + 60) << "objects stay bounded";
    EXPECT_LE(retries, 3);
  }
}

// Behind the car the road ends in a bank, as a career road does: backing up
// the car climbs it a little and rolls down onto the road again.
TEST_F(EndlessFlow, BackingIntoTheRoadsBackEndClimbsItsBankAndRollsDown) {
  Load(1);
  const float pieceStart = h.Find("Segment1")->position().x;
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return Player()->gameObject()->position().x > pieceStart + 40; }, 30));
  h.Release("GasPedal");
  ASSERT_FALSE(h.Find("Segment0")->activeSelf()) << "the piece behind has gone";
  ASSERT_TRUE(h.Hold("BrakePedal"));
  float least = 1e9f;
  for (int i = 0; i < 600; ++i) {
    h.Frames(1);
    least = std::min(least, Player()->gameObject()->position().x);
  }
  h.Release("BrakePedal");
  EXPECT_LT(least, pieceStart - 2) << "up the bank";
  EXPECT_GT(least, pieceStart - 30) << "not over it";
  EXPECT_TRUE(h.RunUntil([&] { return Player()->gameObject()->position().x > pieceStart + 2; }, 8)) << "down again";
  EXPECT_FALSE(h.IsShown("TryAgain"));
}

TEST_F(EndlessFlow, TheEndlessTunePlaysAndTheTargetNeverStopsTheCar) {
  h.engine().prefs().SetInt(keys::Music, 1);
  Load(4);
  GameObject* tune = h.Find("Endless");
  ASSERT_NE(tune, nullptr);
  // Exactly one start: a count of 2 would mean the tune was begun again, and the career race tunes
  // must not have started at all.
  EXPECT_EQ(tune->GetComponent<AudioSource>()->playCount, 1);
  for (const char* race : {"music_race1", "music_race2", "music_race3"})
    EXPECT_EQ(h.Find(race)->GetComponent<AudioSource>()->playCount, 0) << race;
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(20);
  EXPECT_GT(Player()->gameObject()->position().x, 300);
  // A car that had already stopped could still pass the distance check, so its speed after the 20
  // seconds is tested too.
  EXPECT_GT(Player()->speed, 10);
  h.Release("GasPedal");
}

TEST_F(EndlessFlow, ACrashOpensTheTryAgainPanelAndTheRecordsOnlyGrow) {
  const struct {
    int stored, big;
    bool grows;
  } cases[] = {{0, 0, true}, {5000, 6000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stored " << c.stored);
    SettingsStore& prefs = h.engine().prefs();
    prefs.SetInt(keys::DistanceCount(3), c.stored);
    prefs.SetInt(keys::BigDistance, c.big);
    MapSetDistance_Controller::count = c.big;
    prefs.SetInt(keys::Coins, 10);
    Load(3);
    ASSERT_TRUE(h.Hold("GasPedal"));
    h.Seconds(8);
    h.Release("GasPedal");
    Crash();
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("TryAgain"); }, 6));
    EXPECT_EQ(h.engine().time().timeScale, 0) << "the run is frozen behind the panel";
    EXPECT_FALSE(h.IsShown("TryAgainEmptyTank"));
    const int distance = std::stoi(h.Label("TryAgainDistance"));
    EXPECT_GT(distance, 50);
    const int run = std::stoi(h.Label("TryAgainCoins"));
    EXPECT_GT(run, 0) << "coins picked up on the way";
    EXPECT_EQ(prefs.GetInt(keys::Coins, 0), 10 + run) << "the run's coins are paid in";
    EXPECT_EQ(prefs.GetInt(keys::Coinstemp, 0), 0);
    EXPECT_EQ(prefs.GetInt(keys::DistanceCount(3), 0), c.grows ? distance : c.stored);
    EXPECT_EQ(prefs.GetInt(keys::BigDistance, 0), c.grows ? distance : c.big);
    // The panel moves in real time while the game stands; retry sets the speed back.
    h.Seconds(1);
    ASSERT_TRUE(h.Tap("TryAgainRetry"));
    h.Frames(2);
    EXPECT_EQ(h.engine().time().timeScale, 1);
    EXPECT_FALSE(h.IsShown("TryAgain"));
    EXPECT_EQ(h.engine().ActiveSceneName(), "Endless_Beach");
  }
}

GameManager* Manager(Harness& g) {
  GameObject* o = g.engine().FindWithTag("GameManager");
  return o ? o->GetComponent<GameManager>() : nullptr;
}

// Drives Beach for a while, gathering coins, and says how far and how many.
struct Drive {
  int distance = 0, coins = 0;
};
Drive DriveAWhile(GameHarness& g) {
  g.Load(EndlessSceneName(3));
  g.Frames(2);
  EXPECT_TRUE(g.RunUntil([&] { return g.IsShown("GasPedal"); }, 3));
  EXPECT_TRUE(g.Hold("GasPedal"));
  g.Seconds(10);
  g.Release("GasPedal");
  g.Frames(2);
  Drive r{Manager(g)->DistanceCount, g.StoredInt(keys::Coinstemp)};
  EXPECT_GT(r.distance, 50);
  EXPECT_GT(r.coins, 0) << "coins of the coin rows wait for the run's end";
  return r;
}

TEST_F(EndlessFlow, EveryWayOutOfADriveKeepsItsRecordAndPaysItsCoins) {
  const struct {
    const char* way;
    const char* button;  // tapped in the pause menu; none: the app quits
    const char* screen;  // where the child is then
  } cases[] = {{"exit", "PauseExit", "Map_Selection"}, {"retry", "PauseRetry", "Endless_Beach"}, {"quit", nullptr, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    MapSetDistance_Controller::count = 0;
    const auto file = std::filesystem::path(::testing::TempDir()) / "endless-way-out.json";
    std::filesystem::remove(file);
    auto g = std::make_unique<GameHarness>(7, file);
    g->engine().prefs().SetInt(keys::Coins, 10);
    const Drive run = DriveAWhile(*g);
    if (c.button) {
      ASSERT_TRUE(g->Tap("PauseButton"));
      ASSERT_TRUE(g->Tap(c.button));
      g->Frames(3);
      EXPECT_EQ(g->engine().ActiveSceneName(), c.screen);
      EXPECT_EQ(g->engine().time().timeScale, 1);
      if (std::string(c.screen) == "Map_Selection") {
        EXPECT_TRUE(GameManager::IsEndless) << "the map screen of the endless drive";
        EXPECT_EQ(g->Label("MapRecordText3"), std::to_string(run.distance)) << "the new record on its map";
      }
    }
    g.reset();  // leaves the game; the store goes to its file
    GameHarness again(7, file);
    EXPECT_EQ(again.StoredInt(keys::DistanceCount(3)), run.distance);
    EXPECT_EQ(again.StoredInt(keys::BigDistance), run.distance);
    EXPECT_EQ(again.StoredInt(keys::Coins), 10 + run.coins);
    EXPECT_EQ(again.StoredInt(keys::Coinstemp), 0);
    GameManager::IsEndless = false;
  }
}

// The tank drains with the road and a can fills it; run dry, the car rolls
// to a stop, the pedals go quiet and the try-again panel comes.
TEST_F(EndlessFlow, AnEmptyTankStopsTheCarAndBringsTheTryAgainPanel) {
  Load(3);
  auto* gauge = Manager(h)->GetComponent<FuelGauge_Controller>();
  ASSERT_NE(gauge, nullptr);
  ASSERT_TRUE(h.IsShown("FuelGauge"));
  ASSERT_TRUE(h.Hold("GasPedal"));
  // The first can lies on the road ahead: a half tank comes back full.
  gauge->fuel = 0.5f;
  ASSERT_TRUE(h.RunUntil([&] { return gauge->fuel > 0.9f; }, 20)) << "a can fills the tank";
  const float x = Player()->gameObject()->position().x;
  h.Seconds(2);
  EXPECT_LT(gauge->fuel, 1.0f) << "the road drains it";
  EXPECT_GT(gauge->fuel, 0.9f) << "gently";
  EXPECT_GT(Player()->gameObject()->position().x, x + 20);
  EXPECT_FALSE(h.IsShown("FuelLow"));

  gauge->fuel = 0.02f;
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("FuelLow"); }, 1)) << "the can pulses red";
  ASSERT_TRUE(h.RunUntil([&] { return gauge->empty(); }, 5));
  EXPECT_FLOAT_EQ(h.Find("FuelFill")->GetComponent<Image>()->fillAmount, 0);
  ASSERT_TRUE(h.RunUntil([&] { return std::fabs(Player()->speed) < 0.5f; }, 8)) << "rolls to a stop with the gas held";
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("TryAgain"); }, 12));
  h.Release("GasPedal");
  EXPECT_EQ(h.engine().time().timeScale, 0);
  EXPECT_TRUE(Manager(h)->fuelFinished);
  EXPECT_TRUE(h.IsShown("TryAgainEmptyTank")) << "the empty can says why";
  const int distance = std::stoi(h.Label("TryAgainDistance"));
  EXPECT_EQ(distance, Manager(h)->DistanceCount);
  EXPECT_EQ(h.StoredInt(keys::DistanceCount(3)), distance);
  ASSERT_TRUE(h.Tap("TryAgainRetry"));
  h.Frames(2);
  EXPECT_EQ(h.engine().time().timeScale, 1);
  EXPECT_FLOAT_EQ(Manager(h)->GetComponent<FuelGauge_Controller>()->fuel, 1) << "a new run starts on a full tank";
}

TEST_F(EndlessFlow, AutoplayDrivesTheEndlessRoadAndGoesHomeAfterAWhileOrACrash) {
  for (bool crash : {false, true}) {
    SCOPED_TRACE(crash ? "crash" : "a while");
    GameHarness g;
    // The test itself never presses the pedal, so the distance covered comes from the driver.
    Autoplay driver(g.engine());
    g.Load("Endless_Forest");
    g.Frames(2);
    auto* race = MultiPlayer_Controller::instance.get();
    ASSERT_NE(race, nullptr);
    if (crash) {
      g.Seconds(10);
      auto* rb = race->playerCar->GetComponent<Rigidbody2D>();
      rb->MovePosition({rb->position().x, rb->position().y + 1.5f});
      rb->MoveRotation(180);
      rb->SetVelocity({0, 0});
    }
    float furthest = 0;
    ASSERT_TRUE(g.RunUntil(
        [&] {
          // The predicate samples the car on each check, because the race and its car may be gone
          // once the main page is active.
          if (auto* r = MultiPlayer_Controller::instance.get(); r && r->playerCar)
            furthest = std::max(furthest, r->playerCar->gameObject()->position().x);
          return g.engine().ActiveSceneName() == "Main_Page";
        },
        crash ? 20 : 130));
    EXPECT_GT(furthest, crash ? 100.0f : 1000.0f);
    // A crash freezes time at scale 0 behind the panel, so the way home has to set it back to 1.
    EXPECT_EQ(g.engine().time().timeScale, 1);
  }
}

// Once an endless drive is due, the autoplay goes home from a race's results
// and drives a map that has no endless record yet (swiping the map list to
// it), then comes home with that map's record.
TEST_F(EndlessFlow, AutoplayLeavesTheCareerForAMapWithoutAnEndlessRecord) {
  GameHarness g;
  Autoplay autoplay(g.engine());
  auto* driver = g.engine().Find("Autoplay")->GetComponent<AutoplayDriver>();
  driver->endlessGapSeconds = 1;  // due at once
  driver->miniGamesEvery = 0;
  driver->endlessSeconds = 20;
  for (int m = 1; m <= 6; ++m) g.engine().prefs().SetInt(keys::DistanceCount(m), 100);
  g.Load("GamePlay");
  std::vector<std::string> seen;
  auto track = [&] {
    const std::string& s = g.engine().ActiveSceneName();
    if (seen.empty() || seen.back() != s) seen.push_back(s);
  };
  ASSERT_TRUE(g.RunUntil([&] { track(); return g.engine().ActiveSceneName() == "Endless_Mountain"; }, 250))
      << "now on " << g.engine().ActiveSceneName();
  EXPECT_NE(std::find(seen.begin(), seen.end(), "Main_Page"), seen.end()) << "home from the results";
  ASSERT_TRUE(g.RunUntil([&] { return g.engine().ActiveSceneName() == "Main_Page"; }, 60));
  EXPECT_GT(g.StoredInt(keys::DistanceCount(7)), 100);
  GameManager::IsEndless = false;
}

// Back from a drive (which chose a map of its own) the autoplay takes the
// career up at the map of its next race, not at the furthest map open, so a
// long run wins every level.
TEST_F(EndlessFlow, AutoplayTakesTheCareerUpAtTheMapOfItsNextRace) {
  GameHarness g;
  Autoplay autoplay(g.engine());
  auto* driver = g.engine().Find("Autoplay")->GetComponent<AutoplayDriver>();
  driver->endlessGapSeconds = 0;
  driver->miniGamesEvery = 0;
  SettingsStore& p = g.engine().prefs();
  p.SetInt(keys::NewMap, 7);       // maps 1..8 open
  p.SetInt(keys::SelectLevel, 27);  // next in the career: Beach's last level
  for (int m = 1; m <= 8; ++m) p.SetInt(keys::SelectedLevelMap(m), m == 3 ? 5 : 3);
  p.SetInt(keys::SelectedMap, 8);  // the map the drive chose
  g.Load("Map_Selection");
  ASSERT_TRUE(g.RunUntil([&] { return g.engine().ActiveSceneName() != "Map_Selection"; }, 30));
  EXPECT_EQ(g.StoredInt(keys::SelectedMap), 3);
}

}  // namespace
}  // namespace bb
