// The career as a child plays it: from the garage through the map and level
// screens to the race, then race after race through the results, the
// new-map pop-up and the unlock meter, over the real finish line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/garage/Car_Selection.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "game/save/UnlockedCarList.h"
#include "game/tracks/CareerSequence.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct CareerThroughScreens : ::testing::Test {
  GameHarness h;
  void SetUp() override {
    GameManager::IsEndless = false;
    Car_Selection::id = 0;
    // The meter's claim pays at once: the adverts are not what is played here.
    h.engine().prefs().SetInt(keys::AdvertCardsOff, 1);
  }
  void TearDown() override { Car_Selection::id = 0; }
  std::string Scene() { return h.engine().ActiveSceneName(); }
  bool Reach(const std::string& scene, double seconds) {
    return h.RunUntil([&] { return Scene() == scene; }, seconds);
  }
  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }

  // Garage, map screen and level screen, by their own buttons: car index,
  // map number, level number.
  void ToTheRace(int car, int map, int level) {
    h.Load("Car_Selection");
    h.Frames(2);
    if (h.IsShown("UnlockCoins")) { ASSERT_TRUE(h.Tap("UnlockCoinsClose")); }
    h.Seconds(8);  // the first visit's glide
    ASSERT_TRUE(h.Tap("Car" + std::to_string(car)));
    ASSERT_TRUE(Reach("Map_Selection", 5));
    h.Seconds(1);  // the cards pop in
    ASSERT_TRUE(h.Tap("MapPlay" + std::to_string(map)));
    ASSERT_TRUE(Reach("Level_Selection", 5));
    h.Frames(2);
    ASSERT_TRUE(h.Tap("Level" + std::to_string(level)));
    ASSERT_TRUE(Reach("GamePlay", 9));
  }

  // Sets the whole car (body and wheels) down on the road `before` units
  // short of the finish line, keeping its speed: the crossing is real.
  void NearTheFinish(float before) {
    CarController* car = Race()->playerCar.get();
    ASSERT_NE(car, nullptr);
    auto* body = car->GetComponent<Rigidbody2D>();
    float x = static_cast<float>(Switch_GamePlay::instance->carDistance) - before;
    RaycastHit2D hit = h.engine().physics().Raycast({x, 300}, {0, -1}, 600, kAllLayers, body);
    ASSERT_TRUE(hit) << "no ground before the finish";
    Vec2 d = Vec2{x, hit.point.y + 2.2f} - body->position();
    GameObject* root = car->gameObject()->parent();
    for (int i = 0; i < root->childCount(); ++i)
      if (auto* rb = root->GetChild(i)->GetComponent<Rigidbody2D>()) {
        rb->MovePosition(rb->position() + d);
        rb->MoveRotation(0);
        rb->SetAngularVelocity(0);
      }
  }

  // A race won from the play button to the results buttons.
  void WinToTheResults() {
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
    ASSERT_TRUE(h.RunUntil([&] { return Race() && Race()->isRace; }, 15));
    ASSERT_TRUE(h.Hold("GasPedal"));
    h.Seconds(0.5);
    NearTheFinish(12);
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("NextButton"); }, 30));
    h.Release("GasPedal");
    if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
  }

  // From the results' next button through the new-map pop-up and the meter
  // until the meter closes.
  void NextThroughTheMeter(bool& claimed) {
    ASSERT_TRUE(h.Tap("NextButton"));
    h.Frames(2);
    if (h.IsShown("NewMapUnlock")) { ASSERT_TRUE(h.Tap("NewMapClose")); }
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("MeterNoThanks") || h.IsShown("MeterClaim") || !h.IsShown("UnlockMeter"); }, 8));
    h.Seconds(0.6);
    claimed = h.IsShown("MeterClaim");
    if (h.IsShown("MeterClaim") || h.IsShown("MeterNoThanks")) { ASSERT_TRUE(h.Tap(claimed ? "MeterClaim" : "MeterNoThanks")); }
  }

  // One race from the play button to the next race's scene.
  void PlayOneRace(bool& claimed) {
    WinToTheResults();
    if (HasFatalFailure()) return;
    NextThroughTheMeter(claimed);
    if (HasFatalFailure()) return;
    const MultiPlayer_Controller* before = Race();
    ASSERT_TRUE(h.RunUntil([&] { return Race() && Race() != before; }, 5)) << "the meter's close starts the next race";
  }
};

TEST_F(CareerThroughScreens, GarageMapLevelRaceNextMeterNextRace) {
  h.engine().prefs().SetText(keys::UnlockedCars, "0,1,2,5");
  ToTheRace(5, 1, 1);
  SettingsStore& p = h.engine().prefs();
  EXPECT_EQ(p.GetInt(keys::SelectedCar), 5);
  EXPECT_EQ(p.GetInt(keys::SelectedMap), 1);
  EXPECT_EQ(p.GetInt(keys::MapChange), 1);
  EXPECT_EQ(p.GetInt(keys::SelectedTry), 0);
  EXPECT_EQ(p.GetInt(keys::SelectedLevel, -1), 0);
  EXPECT_EQ(p.GetInt(keys::ScrollRectMove), 1);
  bool claimed = false;
  PlayOneRace(claimed);
  EXPECT_FALSE(claimed);
  EXPECT_EQ(p.GetInt(keys::SelectLevel), 1);
  EXPECT_EQ(p.GetInt(keys::SelectedLevelMap(1)), 1);
  EXPECT_EQ(p.GetInt(keys::PercentageCoun), 25);
  EXPECT_EQ(Scene(), "GamePlay");
  PlayOneRace(claimed);
  EXPECT_EQ(p.GetInt(keys::SelectLevel), 2);
  EXPECT_EQ(p.GetInt(keys::PercentageCoun), 50);
}

TEST_F(CareerThroughScreens, AMapOnTrialIsOneRaceWithNoNextAndNoCareerStep) {
  SettingsStore& p = h.engine().prefs();
  h.Load("Map_Selection");
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("MapTry3"));
  ASSERT_TRUE(Reach("Level_Selection", 5)) << "after the advert";
  ASSERT_EQ(p.GetInt(keys::SelectedTry), 1);
  const std::vector<const char*> career = {keys::SelectLevel, keys::LevelsHold, keys::Division1, keys::MapCount,
                                           keys::NewMap, keys::SelectedMap};
  std::vector<int> before;
  for (const char* k : career) before.push_back(p.GetInt(k, -1));
  const int levelBefore = p.GetInt(keys::SelectedLevelMap(3), -1);
  h.Frames(2);
  ASSERT_TRUE(h.Tap("Level1"));
  ASSERT_TRUE(Reach("GamePlay", 9));
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Race() && Race()->isRace; }, 15));
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(0.5);
  NearTheFinish(12);
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("HomeButton"); }, 30));
  h.Release("GasPedal");
  // Past the moment the reveal shows next, and through the double-coins
  // reward, which shows it at once after a career race.
  h.Seconds(4);
  EXPECT_FALSE(h.IsShown("NextButton"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("CoinOfferBig") || h.IsShown("CoinOfferSmall"); }, 5));
  if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
  ASSERT_TRUE(h.Tap(h.IsShown("CoinOfferBig") ? "CoinOfferBig" : "CoinOfferSmall"));
  h.Seconds(10);
  EXPECT_FALSE(h.IsShown("NextButton"));
  EXPECT_TRUE(h.IsShown("HomeButton")) << "home is the way on";
  for (std::size_t i = 0; i < career.size(); ++i) EXPECT_EQ(p.GetInt(career[i], -1), before[i]) << career[i];
  EXPECT_EQ(p.GetInt(keys::SelectedLevelMap(3), -1), levelBefore);
}

struct PopUpCase {
  const char* name;
  int map, levelKey, selectLevel;  // the race about to be played
  int newMapBefore;
  bool popUp;
};

void PrintTo(const PopUpCase& c, std::ostream* os) { *os << c.name; }

// "MapUnlocked" is 1 before each race: left by the race that opened a map.
const PopUpCase kPopUpCases[] = {
    {"CityLevelTwoOpensCandy", 1, 2, 2, 0, true},
    {"CityLevelThreeAfterCandyOpened", 1, 3, 5, 1, false},
    {"CandyLevelThreeRightAfterLevelTwoOpenedBeach", 2, 3, 11, 2, true},
};

struct NewMapPopUp : CareerThroughScreens, ::testing::WithParamInterface<PopUpCase> {};

TEST_P(NewMapPopUp, ShowsOnlyAfterTheRaceThatOpenedTheMap) {
  const PopUpCase& c = GetParam();
  SettingsStore& p = h.engine().prefs();
  p.SetInt(keys::SelectedMap, c.map);
  p.SetInt(keys::MapChange, 1);
  p.SetInt(keys::SelectedLevelMap(c.map), c.levelKey);
  p.SetInt(keys::SelectLevel, c.selectLevel);
  p.SetInt(keys::NewMap, c.newMapBefore);
  p.SetInt(keys::MapUnlocked, 1);
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Race() && Race()->isRace; }, 15));
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(0.5);
  NearTheFinish(12);
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("NextButton"); }, 30));
  h.Release("GasPedal");
  if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
  ASSERT_TRUE(h.Tap("NextButton"));
  h.Frames(2);
  EXPECT_EQ(h.IsShown("NewMapUnlock"), c.popUp);
  EXPECT_EQ(h.IsShown("UnlockMeter"), !c.popUp) << "otherwise straight to the meter";
}

INSTANTIATE_TEST_SUITE_P(Races, NewMapPopUp, ::testing::ValuesIn(kPopUpCases),
                         [](const ::testing::TestParamInfo<PopUpCase>& i) { return std::string(i.param.name); });

TEST_F(CareerThroughScreens, TheWholeCareerOfFiftyFourRaces) {
  // The chain's order: step n of the career is the race numbered n.
  std::vector<std::pair<int, int>> expected(55);
  for (int map = 1; map <= 9; ++map)
    for (int level = 0; level < 6; ++level) expected[static_cast<std::size_t>(CareerSteps(map)[static_cast<std::size_t>(level)].selectLevel)] = {map, level};

  ToTheRace(0, 1, 1);
  SettingsStore& p = h.engine().prefs();
  int claims = 0;
  for (int race = 1; race <= 54; ++race) {
    const int map = p.GetInt(keys::SelectedMap);
    const int level = p.GetInt(keys::SelectedLevelMap(map));
    ASSERT_EQ(std::make_pair(map, level), expected[static_cast<std::size_t>(race)]) << "race " << race;
    bool claimed = false;
    PlayOneRace(claimed);
    if (HasFatalFailure()) return;
    claims += claimed ? 1 : 0;
    ASSERT_EQ(p.GetInt(keys::SelectLevel), race);
    // After the last step the next race is drawn, and so is its map's level.
    if (race < 54) { ASSERT_EQ(p.GetInt(keys::SelectedLevelMap(map)), level + 1); }
  }
  EXPECT_EQ(p.GetInt(keys::RandomLevel), 1);
  EXPECT_EQ(p.GetInt(keys::AllMap), 1);
  EXPECT_EQ(p.GetInt(keys::AllLevel), 1);
  EXPECT_EQ(p.GetInt(keys::NewMap), 9);
  EXPECT_EQ(claims, 54 / 4) << "a car every fourth race";
  EXPECT_EQ(ParseUnlockedCars(p.GetText(keys::UnlockedCars, "0,1,2"), 78).size(), static_cast<std::size_t>(3 + claims));
}

TEST_F(CareerThroughScreens, NextWithEveryMapCompleteOpensTheMapScreen) {
  // A save whose nine maps have all their levels won, random mode not yet on:
  // the race is the last level again, and "next" has no career race to play.
  SettingsStore& p = h.engine().prefs();
  for (int map = 1; map <= 9; ++map) p.SetInt(keys::SelectedLevelMap(map), 6);
  p.SetInt(keys::NewMap, 8);
  p.SetInt(keys::SelectLevel, 53);
  ToTheRace(0, 3, 1);
  WinToTheResults();
  bool claimed = false;
  NextThroughTheMeter(claimed);
  EXPECT_TRUE(Reach("Map_Selection", 5));
  EXPECT_EQ(p.GetInt(keys::SelectLevel), 53) << "no step was played";
}

}  // namespace
}  // namespace bb
