// The 54-race career chain, driven through the finish-line events of the
// terrain handlers, on small stand-in handler templates.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/scenes/GamePlayUi.h"
#include "content/UiKit.h"
#include "game/driving/GameManager.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/tracks/MapResources.h"
#include "game/tracks/MapUnlock_Division.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/tracks/TerrianHandler.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {


template <int M>
void AddHandler(GameObject& root) {
  auto* h = root.AddComponent<TerrianHandlerOf<M>>();
  for (int l = 0; l < 6; ++l) {
    for (auto* list : {&h->Levels, &h->terrianParts, &h->coinspawner}) {
      GameObject* o = root.engine().CreateObject("L" + std::to_string(l), &root);
      o->SetActive(false);
      list->emplace_back(o);
    }
    h->LevelDistance.push_back(300 + 100 * M + 10 * l);
  }
}

struct ChainFixture : ::testing::Test {
  Harness h;
  void SetUp() override {
    Engine& e = h.engine();
    void (*builders[9])(GameObject&) = {AddHandler<1>, AddHandler<2>, AddHandler<3>, AddHandler<4>, AddHandler<5>,
                                        AddHandler<6>, AddHandler<7>, AddHandler<8>, AddHandler<9>};
    for (int m = 0; m < 9; ++m) {
      e.RegisterResource(kMapResources[static_cast<std::size_t>(m)].handler, builders[m]);
      e.RegisterResource(kMapResources[static_cast<std::size_t>(m)].background, [m](GameObject& root) { root.name = "Background" + std::to_string(m + 1); });
    }
    e.RegisterScene("Race", [](Engine& en) {
      GameObject* canvas = ui::Canvas(en, "Canvas");
      BuildDivisionPanel(en, canvas);
      en.CreateObject("Switch")->AddComponent<Switch_GamePlay>();
    });
  }
  // One race: the scene starts, then one car crosses the finish line.
  void Race(bool playerWins) {
    h.Load("Race");
    h.Frames(1);
    Rank_Count::StarCount = playerWins ? 3 : 1;
    Switch_GamePlay::instance->OnCheckLoadLevelUp();
  }
  int Get(const std::string& k) { return h.engine().prefs().GetInt(k, 0); }
  TerrianHandler* Handler() { return Switch_GamePlay::instance->ob->GetComponent<TerrianHandler>(); }
  int LitMarkers() {
    auto* d = MapUnlock_Division::instance.get();
    int lit = 0;
    for (auto* list : {&d->division3Level, &d->division4Level, &d->division5Level, &d->division6Level})
      for (auto& m : *list) lit += m->activeSelf() ? 1 : 0;
    return lit;
  }
  int ShownPanel() {
    auto* d = MapUnlock_Division::instance.get();
    for (std::size_t i = 0; i < d->level_Divided.size(); ++i)
      if (d->level_Divided[i]->activeSelf()) return static_cast<int>(i) + 1;
    return 0;
  }
};

TEST_F(ChainFixture, WinningEveryRaceVisitsAll54StepsInOrder) {
  // The order the career visits maps and levels when every race is won.
  const std::vector<std::pair<int, int>> expected = {
      {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {1, 3}, {2, 2}, {3, 0}, {3, 1}, {3, 2}, {1, 4}, {2, 3}, {4, 0}, {4, 1},
      {4, 2}, {1, 5}, {3, 3}, {2, 4}, {5, 0}, {5, 1}, {5, 2}, {2, 5}, {3, 4}, {4, 3}, {6, 0}, {6, 1}, {6, 2}, {3, 5},
      {4, 4}, {5, 3}, {7, 0}, {7, 1}, {7, 2}, {4, 5}, {5, 4}, {6, 3}, {8, 0}, {8, 1}, {8, 2}, {5, 5}, {6, 4}, {7, 3},
      {9, 0}, {9, 1}, {9, 2}, {6, 5}, {7, 4}, {8, 3}, {9, 3}, {8, 4}, {9, 4}, {9, 5}, {7, 5}, {8, 5}};
  const std::vector<int> opensAMap = {3, 7, 12, 18, 24, 30, 36, 42};
  // Division panels: races 1-3 the 3-marker, 4-7 the 4-marker, 8-12 the 5-marker, then the 6-marker.
  auto panelOf = [](int race) { return race <= 3 ? 1 : race <= 7 ? 2 : race <= 12 ? 3 : 4; };
  const int icons[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9};  // 1-3, 4-7, 8-12, 13-18, then groups of six

  for (std::size_t i = 0; i < expected.size(); ++i) {
    auto [map, level] = expected[i];
    int race = static_cast<int>(i) + 1;
    ASSERT_EQ(Get(keys::SelectedMap), i == 0 ? 0 : map) << "race " << race;
    Race(true);
    ASSERT_EQ(Switch_GamePlay::instance->MapCount, map - 1) << "race " << race;
    ASSERT_EQ(Handler()->MapNumber(), map);
    EXPECT_EQ(Get(keys::SelectLevel), race);
    EXPECT_EQ(Get(keys::SelectedLevelMap(map)), level + 1);
    bool opened = std::find(opensAMap.begin(), opensAMap.end(), race) != opensAMap.end();
    EXPECT_EQ(Get(keys::MapUnlocked), opened ? 1 : 0) << "race " << race;
    EXPECT_EQ(ShownPanel(), panelOf(race)) << "race " << race;
    // The last step turns random mode on before the panel would light: nothing lights.
    EXPECT_EQ(LitMarkers(), race == 54 ? 0 : Get(keys::LevelsHold)) << "race " << race;
    int group = race <= 3 ? 0 : race <= 7 ? 1 : race <= 12 ? 2 : race <= 18 ? 3 : 4 + (race - 19) / 6;
    EXPECT_EQ(Get(keys::MapCount), icons[group]) << "race " << race;
  }
  EXPECT_EQ(Get(keys::RandomLevel), 1);
  EXPECT_EQ(Get(keys::AllMap), 1);
  EXPECT_EQ(Get(keys::AllLevel), 1);
  EXPECT_EQ(Get(keys::NewMap), 9);
}

TEST_F(ChainFixture, AFreshCareerStoresTheFirstMapAndBuildsCity) {
  GameManager::IsEndless = true;
  h.Load("Race");
  h.Frames(1);
  EXPECT_EQ(Get(keys::SelectedMap), 1);
  EXPECT_EQ(Handler()->MapNumber(), 1);
  EXPECT_FALSE(GameManager::IsEndless);
  EXPECT_EQ(Switch_GamePlay::instance->carDistance, 400);  // City level 0 of the stand-in table
}

TEST_F(ChainFixture, LosingCityLevelTwoStillOpensCandyAndCityComesBackLater) {
  Race(true);
  Race(true);
  Race(false);  // City level 2 lost
  EXPECT_EQ(Get(keys::NewMap), 1);
  EXPECT_EQ(Get(keys::MapUnlocked), 1);
  EXPECT_EQ(Get(keys::SelectedMap), 2);
  EXPECT_EQ(Get(keys::SelectedLevelMap(1)), 2);
  Race(true);  // Candy 0
  Race(true);  // Candy 1 sends the career back to City
  EXPECT_EQ(Get(keys::SelectedMap), 1);
  Race(true);
  EXPECT_EQ(Get(keys::SelectLevel), 3);  // City level 2 again
}

// The maps can be raced in another order than the career's: Forest's level 4
// (which opens Mountain) before Country's (which opens Ice cream). A map
// once open stays open, and the new-map pop-up comes only for the furthest.
TEST_F(ChainFixture, AMapOnceOpenStaysOpenWhateverOrderTheLevelsAreWonIn) {
  const struct {
    int newMapBefore, newMapAfter;
    bool popUp;
  } cases[] = {{4, 5, true}, {5, 5, true}, {6, 6, false}, {8, 8, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newMapBefore);
    SettingsStore& p = h.engine().prefs();
    p.SetInt(keys::SelectedMap, 4);
    p.SetInt(keys::SelectedLevelMap(4), 3);  // Country's fourth level, whose step opens Ice cream
    p.SetInt(keys::SelectLevel, 30);
    p.SetInt(keys::NewMap, c.newMapBefore);
    Race(true);
    EXPECT_EQ(Get(keys::NewMap), c.newMapAfter);
    EXPECT_EQ(Get(keys::MapUnlocked), c.popUp ? 1 : 0);
  }
}

TEST_F(ChainFixture, LaterCrossingsOfTheSameRaceChangeNothing) {
  // After a win the stars stay 3; after a loss they are 0 (rival first) or 2.
  struct Case {
    bool win;
    std::vector<int> laterStars;
    int levelKey;
  };
  for (const Case& c : {Case{true, {3, 3}, 1}, Case{false, {0, 2}, 0}}) {
    h.engine().prefs().DeleteAll();
    Race(c.win);
    for (int stars : c.laterStars) {
      Rank_Count::StarCount = stars;
      Switch_GamePlay::instance->OnCheckLoadLevelUp();
    }
    EXPECT_EQ(Get(keys::SelectedLevelMap(1)), c.levelKey) << c.win;
    EXPECT_EQ(Get(keys::SelectLevel), 1) << c.win;
    EXPECT_EQ(Get(keys::Division1), 1) << c.win;
  }
}

TEST_F(ChainFixture, TheFourMarkerPanelIsNotClearedAtStart) {
  h.Load("Race");
  h.Frames(1);
  auto* d = MapUnlock_Division::instance.get();
  d->division4Level[0]->SetActive(true);
  d->division3Level[0]->SetActive(true);
  d->OnCheckLevelClear();
  EXPECT_TRUE(d->division4Level[0]->activeSelf());
  EXPECT_FALSE(d->division3Level[0]->activeSelf());
}

TEST_F(ChainFixture, RandomModeDrawsMapsOneToEightAndShowsTheDrawnLevel) {
  h.engine().prefs().SetInt(keys::RandomLevel, 1);
  for (int i = 0; i < 40; ++i) {
    h.engine().random().Seed(static_cast<std::uint32_t>(i));
    h.Load("Race");
    h.Frames(1);
    int map = Get(keys::SelectedMap);
    ASSERT_GE(map, 1);
    ASSERT_LE(map, 8);
    EXPECT_EQ(Switch_GamePlay::instance->MapCount, map - 1);
    int level = Switch_GamePlay::instance->level;
    EXPECT_EQ(Get(keys::SelectedLevelMap(map)), level);
    EXPECT_EQ(Switch_GamePlay::instance->carDistance, 300 + 100 * map + 10 * level);
    // The panel is neither switched nor lit in random mode.
    Rank_Count::StarCount = 3;
    int lit = LitMarkers();
    Switch_GamePlay::instance->OnCheckLoadLevelUp();
    EXPECT_EQ(LitMarkers(), lit);
  }
}

TEST_F(ChainFixture, AMapWithAllLevelsWonShowsItsLastLevelAndAppliesNoStep) {
  for (bool won : {true, false}) {
    h.engine().prefs().SetInt(keys::SelectedMap, 3);
    h.engine().prefs().SetInt(keys::SelectedLevelMap(3), 6);
    h.engine().prefs().SetInt(keys::SelectLevel, 40);
    h.engine().prefs().SetInt(keys::MapUnlocked, 1);  // left by the step before
    Race(won);
    EXPECT_EQ(Switch_GamePlay::instance->carDistance, 300 + 300 + 50);  // level 5 again
    EXPECT_TRUE(Handler()->Levels[5]->activeSelf());
    EXPECT_EQ(Get(keys::SelectLevel), 40) << "no step";
    EXPECT_EQ(Get(keys::SelectedLevelMap(3)), 6) << "the key does not grow past the last level";
    EXPECT_EQ(Get(keys::MapUnlocked), 0) << "no stale new-map pop-up";
    EXPECT_EQ(Get(keys::SelectedMap), 6) << "the career goes on where step 40 (Forest 5) sent it";
  }
}

TEST_F(ChainFixture, NextAfterCompletedMapsFindsTheFirstMapWithALevelLeft) {
  // Every start in which one or more maps have all six levels won: the child
  // races the first such map (won or lost), then wins every race "next"
  // brings. Each of those is on a map with a level left, each completes one
  // more map, and with none left "next" opens the map screen.
  SettingsStore& p = h.engine().prefs();
  for (int done = 1; done < (1 << 9); ++done) {
    p.DeleteAll();
    int firstDone = 0, left = 0;
    for (int map = 1; map <= 9; ++map) {
      const bool complete = (done >> (map - 1)) & 1;
      p.SetInt(keys::SelectedLevelMap(map), complete ? 6 : 5);
      if (complete && firstDone == 0) firstDone = map;
      left += complete ? 0 : 1;
    }
    p.SetInt(keys::SelectedMap, firstDone);
    p.SetInt(keys::SelectLevel, done % 54 + 1);
    Race(done % 2 == 0);
    int races = 0;
    while (p.GetInt(keys::RandomLevel) == 0 && Switch_GamePlay::CareerRaceLeft(p)) {
      const int map = p.GetInt(keys::SelectedMap);
      ASSERT_LE(p.GetInt(keys::SelectedLevelMap(map)), 5) << "start " << done << ": next brought a completed map";
      ASSERT_LT(races++, left) << "start " << done << ": the career goes round";
      Race(true);
      ASSERT_EQ(Handler()->MapNumber(), map);
    }
    if (p.GetInt(keys::RandomLevel) == 0) { EXPECT_EQ(races, left) << "start " << done; }
  }
}

TEST_F(ChainFixture, RetryRacesTheSameMapAndLevelAndNextStaysWhereTheStepSentIt) {
  // City level 2's step sends "next" to Candy; a retry is City level 2 again.
  struct Case {
    bool firstWon, againWon;
    int cityKey, selectLevel, mapUnlocked;  // after the retried race
  };
  SettingsStore& p = h.engine().prefs();
  for (const Case& c : {Case{false, true, 3, 3, 1}, Case{false, false, 2, 3, 1}, Case{true, true, 3, 3, 0},
                        Case{true, false, 3, 3, 0}}) {
    p.DeleteAll();
    p.SetInt(keys::SelectedLevelMap(1), 2);
    p.SetInt(keys::SelectLevel, 2);
    Race(c.firstWon);
    ASSERT_EQ(Get(keys::SelectedMap), 2);
    Switch_GamePlay::RaceAgain();
    Race(c.againWon);
    EXPECT_EQ(Handler()->MapNumber(), 1) << c.firstWon << c.againWon;
    EXPECT_EQ(Switch_GamePlay::instance->carDistance, 300 + 100 + 20) << "City level 2 again";
    EXPECT_EQ(Get(keys::SelectedMap), 2) << "next still goes to Candy";
    EXPECT_EQ(Get(keys::SelectedLevelMap(1)), c.cityKey) << c.firstWon << c.againWon;
    EXPECT_EQ(Get(keys::SelectLevel), c.selectLevel);
    EXPECT_EQ(Get(keys::MapUnlocked), c.mapUnlocked) << "a race already won opens nothing again";
    Race(true);
    EXPECT_EQ(Handler()->MapNumber(), 2) << "without a retry the next race is the stored one";
  }
  // In random mode a retry does not draw again.
  p.DeleteAll();
  p.SetInt(keys::RandomLevel, 1);
  for (std::uint32_t seed = 0; seed < 8; ++seed) {
    h.engine().random().Seed(seed);
    Race(seed % 2 == 0);
    const int map = Handler()->MapNumber(), distance = Switch_GamePlay::instance->carDistance;
    Switch_GamePlay::RaceAgain();
    Race(false);
    EXPECT_EQ(Handler()->MapNumber(), map) << seed;
    EXPECT_EQ(Switch_GamePlay::instance->carDistance, distance) << seed;
  }
}

}  // namespace
}  // namespace bb
