// The map and level screens played as a child would: which maps and levels
// are open, the endless buttons and records, the restricted maps, the
// congratulation pop-up, trying a map, and where each tap leads.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "game/tracks/MapSetDistance_Controller.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Screens are opened with chosen career, record and car settings, then checked for what is locked,
// playable or shown, and for what a tap stores and which scene follows. A tap on the map screen
// records the choice in settings, and the level screen reads them to decide which map's levels to
// show and whether to request an advert. Settings must be in place before Open, because the cards
// are set up as the screen loads. Settings last through the cases of a test, while the endless
// flag and the best distance are static and last beyond it.
struct MapLevelFlow : ::testing::Test {
  GameHarness h;
  // The statics are cleared before as well as after each test, because a test from elsewhere in
  // the same program may have left a best distance or endless mode behind.
  void SetUp() override {
    GameManager::IsEndless = false;
    MapSetDistance_Controller::count = 0;
  }
  void TearDown() override {
    GameManager::IsEndless = false;
    MapSetDistance_Controller::count = 0;
  }
  SettingsStore& Prefs() { return h.engine().prefs(); }
  // Loads a screen and waits for its cards to have popped in.
  void Open(const char* scene) {
    h.Load(scene);
    h.Seconds(1);
  }
  std::string Scene() { return h.engine().ActiveSceneName(); }
  // A map is playable only when its button is both on screen and enabled; a visible button that is
  // switched off does not count.
  bool Playable(int m) {
    auto* b = h.Find("MapPlay" + std::to_string(m))->GetComponent<Button>();
    return h.IsShown("MapPlay" + std::to_string(m)) && b->enabled();
  }
  int LocksGone() {
    int n = 0;
    for (int m = 1; m <= 9; ++m) n += h.IsShown("MapLock" + std::to_string(m)) ? 0 : 1;
    return n;
  }
};

TEST_F(MapLevelFlow, OpenMapsFollowTheCareer) {
  // NewMap n opens n + 1 maps, up to nine: 1 opens two, 8 opens nine, and 9 still opens nine.
  // AllMap opens all of them whatever NewMap holds.
  const struct {
    int newMap, allMap, locksGone;
  } cases[] = {{0, 0, 1}, {1, 0, 2}, {8, 0, 9}, {9, 0, 9}, {0, 1, 9}};
  for (const auto& c : cases) {
    Prefs().SetInt(keys::NewMap, c.newMap);
    Prefs().SetInt(keys::AllMap, c.allMap);
    Prefs().DeleteKey(keys::SelectedMapUnlock);
    Open("Map_Selection");
    EXPECT_EQ(LocksGone(), c.locksGone) << c.newMap << "/" << c.allMap;
    for (int m = 1; m <= 9; ++m) {
      EXPECT_EQ(Playable(m), m <= c.locksGone) << "map " << m;
      EXPECT_EQ(h.IsShown("MapTry" + std::to_string(m)), m > c.locksGone) << "map " << m;
      EXPECT_FALSE(h.IsShown("MapRecord" + std::to_string(m))) << "records only in endless mode";
    }
    // Maps open in order, so the number of locks gone is also the number of the newest open map.
    const std::string newest = "MapPlay" + std::to_string(c.locksGone);
    EXPECT_EQ(h.Find(newest)->GetComponent<Image>()->sprite, "Button_Green") << "the newest open map is marked";
  }
}

TEST_F(MapLevelFlow, EndlessModeButtonsAndRecords) {
  GameManager::IsEndless = true;
  Prefs().SetInt(keys::DistanceCount(1), 50);
  Prefs().SetInt(keys::DistanceCount(5), 120);
  Open("Map_Selection");
  EXPECT_TRUE(Playable(1)) << "the City's play button answers a tap";
  // In endless mode maps 2 to 6 offer a try, while 7 to 9 can be played straight away as long as
  // their car keys are unset.
  for (int m = 2; m <= 6; ++m) EXPECT_TRUE(h.IsShown("MapTry" + std::to_string(m))) << m;
  for (int m = 7; m <= 9; ++m) EXPECT_TRUE(Playable(m)) << m;
  EXPECT_EQ(h.Label("MapRecordText5"), "120");
  EXPECT_TRUE(h.IsShown("MapRecord5"));
  EXPECT_EQ(h.StoredInt(keys::BigDistance), 120);

  // The best only grows in a run of the app.
  Prefs().SetInt(keys::DistanceCount(5), 10);
  Open("Map_Selection");
  // The records are now 50 and 10, yet the best stays at 120: a smaller record does not pull it
  // down.
  EXPECT_EQ(h.StoredInt(keys::BigDistance), 120);

  // A restricted map's car unlocked: its try button shows instead.
  Prefs().SetInt(keys::Animalcar, 1);
  Open("Map_Selection");
  EXPECT_TRUE(h.IsShown("MapTry7"));
  // Each restricted map looks at its own car key, so unlocking the car of map 7 leaves map 8 as it
  // was.
  EXPECT_TRUE(Playable(8));

  // A tap on a map drives its endless road 3.5 s later; back goes home.
  ASSERT_TRUE(h.Tap("MapPlay8"));
  EXPECT_TRUE(h.IsShown("Loading"));
  EXPECT_EQ(h.StoredInt(keys::SelectedMap), 8);
  // The wait ends just short of the 3.5 s pause, so the scene must not have changed yet; the next
  // check allows one more second for it.
  h.Seconds(3.3);
  EXPECT_EQ(Scene(), "Map_Selection");
  // The destination is checked only when that scene is registered.
  if (h.engine().SceneIndex("Endless_Racing") >= 0) {
    EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Endless_Racing"; }, 1));
  }
  // The City's play button drives the City's endless road.
  Prefs().SetInt(keys::RandomSelected, 0);  // no offer pop-up over the cards this time
  Open("Map_Selection");
  ASSERT_TRUE(h.Tap("MapPlay1"));
  EXPECT_EQ(h.StoredInt(keys::SelectedMap), 1);
  if (h.engine().SceneIndex("Endless_City") >= 0) {
    EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Endless_City"; }, 4));
  }
  Open("Map_Selection");
  ASSERT_TRUE(h.Tap("BackButton"));
  EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Main_Page"; }, 1));
}

// The endless maps have two ways in: back, by its button or the back key,
// returns to the one the child took.
TEST_F(MapLevelFlow, TheEndlessMapsGoBackWhereTheChildCameFrom) {
  const struct {
    const char* from;
    std::vector<const char*> taps;
  } cases[] = {{"MiniGames", {"MiniGame6"}}, {"Main_Page", {"PlayButton", "EndlessMode"}}};
  for (const auto& c : cases)
    for (bool key : {false, true}) {
      SCOPED_TRACE(std::string(c.from) + (key ? ", back key" : ", back button"));
      Prefs().SetInt(keys::PrivacyPolicy, 1);
      Prefs().SetInt(keys::RandomSelected, 0);  // no offer pop-up on the way
      Open(c.from);
      for (const char* t : c.taps) {
        ASSERT_TRUE(h.Tap(t)) << t;
        h.Seconds(0.5);
      }
      ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Map_Selection"; }, 2));
      EXPECT_TRUE(GameManager::IsEndless);
      h.Seconds(1);
      if (key) {
        h.Back();
      } else {
        ASSERT_TRUE(h.Tap("BackButton"));
      }
      EXPECT_TRUE(h.RunUntil([&] { return Scene() == c.from; }, 2)) << Scene();
    }
}

TEST_F(MapLevelFlow, RestrictedMapAsksForItsCar) {
  for (int carKey : {0, 1}) {
    Prefs().SetInt(keys::candycar, carKey);
    // With the key removed, finding 8 there later proves that this very tap stored it.
    Prefs().DeleteKey(keys::SelectedMapLast);
    Open("Map_Selection");
    ASSERT_TRUE(h.Tap("MapTry8"));
    EXPECT_EQ(h.IsShown("candypop"), carKey == 0);
    // The fallback of -1 tells a stored 0 from a key that was never written. A 0 here makes the
    // level screen go by SelectedMapLast, and a 1 by SelectedMap.
    EXPECT_EQ(h.StoredInt(keys::MapChange, -1), 0);
    if (carKey == 0) {
      // Four seconds outlast the loading pause, so still being here shows that the pop-up really
      // held the map back.
      h.Seconds(4);
      EXPECT_EQ(Scene(), "Map_Selection");
      ASSERT_TRUE(h.Tap("candypop_Close"));
      EXPECT_FALSE(h.IsShown("candypop"));
    } else {
      EXPECT_EQ(h.StoredInt(keys::SelectedMapLast), 8);
      EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Level_Selection"; }, 4));
    }
  }
}

TEST_F(MapLevelFlow, OwningTheCarOfARestrictedMapOpensIt) {
  // The pictured car of each pop-up, bought in the garage, or already in the
  // list of a save from before the map keys were written.
  const struct {
    int map, car;
    const char* popup;
  } maps[] = {{7, 66, "ForestPop"}, {8, 72, "candypop"}, {9, 75, "iccreampop"}};
  for (const auto& m : maps)
    for (bool bought : {true, false}) {
      Prefs().DeleteAll();
      if (bought) {
        Prefs().SetInt(keys::Coins, 999999);
        Open("Car_Selection");
        Car_Selection::instance->BuyACars(m.car + 1);  // the car's own buy button
      } else {
        Prefs().SetText(keys::UnlockedCars, "0,1,2," + std::to_string(m.car));
      }
      Open("Map_Selection");
      ASSERT_TRUE(h.Tap("MapTry" + std::to_string(m.map)));
      EXPECT_FALSE(h.IsShown(m.popup)) << m.map << " bought " << bought;
      EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Level_Selection"; }, 4)) << m.map << " bought " << bought;
      EXPECT_EQ(h.StoredInt(keys::SelectedMapLast), m.map);
    }
  // Another car opens none of them.
  Prefs().DeleteAll();
  Prefs().SetText(keys::UnlockedCars, "0,1,2,65,73,74,76");
  Open("Map_Selection");
  for (const auto& m : maps) {
    ASSERT_TRUE(h.Tap("MapTry" + std::to_string(m.map)));
    EXPECT_TRUE(h.IsShown(m.popup)) << m.map;
    ASSERT_TRUE(h.Tap(std::string(m.popup) + "_Close"));
  }
}

TEST_F(MapLevelFlow, CongratulationOnceEachAtMostOnePerVisit) {
  // A stored 1 means the pop-up is due and 2 means it has been shown. With maps 3 and 4 both due,
  // the lower one comes first, the other on the next visit, and the third visit has none.
  Prefs().SetInt(keys::CongratsMap(3), 1);
  Prefs().SetInt(keys::CongratsMap(4), 1);
  const char* shown[] = {"Beach", "Mountain", nullptr};
  for (const char* name : shown) {
    Open("Map_Selection");
    EXPECT_EQ(h.IsShown("CongrtsPop"), name != nullptr);
    EXPECT_EQ(h.IsShown("BackButton"), name == nullptr);
    if (!name) continue;
    EXPECT_EQ(h.Label("CongratsName"), name);
    // Open has already used one second, so this brings the total to 6.1 s, just past the pop-up's
    // end.
    h.Seconds(5.1);
    EXPECT_FALSE(h.IsShown("CongrtsPop")) << "6 s after the screen starts";
    EXPECT_TRUE(h.IsShown("BackButton"));
  }
  EXPECT_EQ(h.StoredInt(keys::CongratsMap(3)), 2);
  EXPECT_EQ(h.StoredInt(keys::CongratsMap(4)), 2);
}

// A pop-up grows in from small: its pictures and buttons grow with its panel
// and stay on it from the first frame, none hanging over its edge. The map
// screen's pop-ups and the garage's.
TEST_F(MapLevelFlow, PopupPiecesGrowInWithTheirPanel) {
  auto rectOf = [](const GameObject& o) {
    const UiFrame f = ComputeUiFrame(o);
    const Vec2 c = f.Center(), half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
    return std::array<float, 4>{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
  };
  Prefs().SetInt(keys::RandomSelected, 0);  // no offer pop-up over the cards
  const struct {
    const char* scene;
    std::string popup;
  } cases[] = {{"Map_Selection", "ForestPop"}, {"Map_Selection", "candypop"}, {"Map_Selection", "iccreampop"},
               {"Map_Selection", "CongrtsPop"}, {"Car_Selection", "Notenough"}, {"Car_Selection", "UnlockCoins"}};
  for (const auto& [scene, popup] : cases) {
    SCOPED_TRACE(popup);
    if (Scene() != scene) Open(scene);
    GameObject* root = h.Find(popup);
    GameObject* panel = h.Find(popup + "_Panel");
    ASSERT_TRUE(root && panel);
    root->SetActive(false);  // the garage may have shown its tip by itself
    root->SetActive(true);
    h.Frames(2);
    const auto outer = rectOf(*panel);
    ASSERT_LT(outer[2] - outer[0], ComputeUiFrame(*panel).size.x * 0.95f) << "still growing in";
    for (Graphic* g : root->GetComponentsInChildren<Graphic>()) {
      GameObject& piece = *g->gameObject();
      if (&piece == root || &piece == panel) continue;  // the dim and the panel
      EXPECT_TRUE(piece.IsChildOf(panel)) << piece.name << " is not on the panel";
      const auto r = rectOf(piece);
      EXPECT_TRUE(r[0] >= outer[0] && r[1] >= outer[1] && r[2] <= outer[2] && r[3] <= outer[3]) << piece.name;
    }
    root->SetActive(false);
  }
}

// A try of Candy (map 2) two races into the career: the level screen wears
// Candy's icon, its levels open as far as the career has come (the level
// screen counts career races, whichever map), and its first level races Candy.
TEST_F(MapLevelFlow, TryingAMapSkipsTheLevelScreensAdvert) {
  Prefs().SetInt(keys::SelectLevel, 2);
  Open("Map_Selection");
  ASSERT_TRUE(h.Tap("MapTry2"));
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Level_Selection"; }, 5)) << "after the advert";
  EXPECT_EQ(h.StoredInt(keys::SelectedTry), 1);
  EXPECT_EQ(h.StoredInt(keys::SelectedMap), 2);
  h.Frames(3);
  EXPECT_FALSE(h.IsShown("calAdd"));
  EXPECT_EQ(h.Find("LevelMap")->GetComponent<Image>()->sprite, "MapIcon_Candy");
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(h.IsShown("LevelLock" + std::to_string(n)), n > 3) << n;
  ASSERT_TRUE(h.Tap("Level1"));
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "GamePlay"; }, 9));
  h.Frames(2);
  EXPECT_EQ(Switch_GamePlay::instance->MapCount + 1, 2) << "the try races Candy";

  Prefs().SetInt(keys::SelectedTry, 0);
  auto interstitials = [&] {
    int n = 0;
    for (const AdRequest& r : AdsManager::Ensure(h.engine()).service.requests()) n += r.kind == AdRequest::Interstitial;
    return n;
  };
  const int before = interstitials();
  Open("Level_Selection");
  EXPECT_TRUE(h.IsShown("calAdd"));
  EXPECT_EQ(interstitials(), before + 1);
}

TEST_F(MapLevelFlow, CareerMapLeadsToItsLevelsAndBack) {
  // One step of career progress opens map 2, so its play button takes the normal route and not the
  // try route.
  Prefs().SetInt(keys::NewMap, 1);
  Open("Map_Selection");
  ASSERT_TRUE(h.Tap("MapPlay2"));
  EXPECT_EQ(h.StoredInt(keys::SelectedMap), 2);
  EXPECT_EQ(h.StoredInt(keys::MapChange), 1);
  EXPECT_EQ(h.StoredInt(keys::SelectedTry, -1), 0);
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Level_Selection"; }, 4));
  h.Frames(3);
  ASSERT_TRUE(h.Tap("BackButton"));
  EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Map_Selection"; }, 1));
  // Gives the map cards the same second that Open allows before the next tap.
  h.Seconds(1);
  ASSERT_TRUE(h.Tap("BackButton"));
  EXPECT_TRUE(h.RunUntil([&] { return Scene() == "Car_Selection"; }, 1));
}

TEST_F(MapLevelFlow, LevelLocksAndButtons) {
  // On the career rows SelectLevel 0 leaves one level open and 3 leaves four, while AllLevel opens
  // all six. With MapChange 0 the last restricted map's own key decides: map 8 with 2 opens three
  // levels, and map 7 with 1 opens two. In the final row MapChange is 1, so that key is ignored
  // and one level is open.
  const struct {
    int selectLevel, allLevel;
    int mapChange, map, last;
    const char* unlockedKey;
    int unlockedValue;
    int open;     // locks gone
    int tappable;  // buttons that take a tap
  } cases[] = {
      {0, 0, 1, 1, 0, nullptr, 0, 1, 1},
      {3, 0, 1, 2, 0, nullptr, 0, 4, 4},
      {54, 1, 1, 9, 0, nullptr, 0, 6, 6},
      {0, 0, 0, 1, 8, "SelectedMapLast2", 2, 3, 3},
      {0, 0, 0, 1, 7, "SelectedMapLast1", 1, 2, 2},
      {0, 0, 1, 8, 0, "SelectedMapLast2", 2, 1, 1},  // a normal tap on map 8 has no key
  };
  for (const auto& c : cases) {
    // Wipes every setting, the start-up defaults included, so no key from the row before can open
    // a level.
    Prefs().DeleteAll();
    Prefs().SetInt(keys::SelectLevel, c.selectLevel);
    Prefs().SetInt(keys::AllLevel, c.allLevel);
    Prefs().SetInt(keys::MapChange, c.mapChange);
    Prefs().SetInt(keys::SelectedMap, c.map);
    Prefs().SetInt(keys::SelectedMapLast, c.last);
    if (c.unlockedKey) Prefs().SetInt(c.unlockedKey, c.unlockedValue);
    Open("Level_Selection");
    // Locks and buttons are counted apart, so a level whose lock is gone but whose button is dead
    // would show up as a difference.
    int open = 0, tappable = 0;
    for (int n = 1; n <= 6; ++n) {
      open += h.IsShown("LevelLock" + std::to_string(n)) ? 0 : 1;
      tappable += h.Find("Level" + std::to_string(n))->GetComponent<Button>()->interactable ? 1 : 0;
    }
    EXPECT_EQ(open, c.open) << c.selectLevel;
    EXPECT_EQ(tappable, c.tappable) << c.selectLevel;
  }
}

TEST_F(MapLevelFlow, TappedLevelIsStoredAndTheRaceFollowsTheLoadingPause) {
  Prefs().SetInt(keys::SelectLevel, 5);
  Prefs().SetInt(keys::MapChange, 0);
  Prefs().SetInt(keys::SelectedMapLast, 9);
  Open("Level_Selection");
  ASSERT_TRUE(h.Tap("Level3"));
  // Levels are stored from 0, so the button marked 3 stores 2.
  EXPECT_EQ(h.StoredInt(keys::SelectedLevel), 2);
  h.Seconds(0.3);
  EXPECT_TRUE(h.IsShown("Loading"));
  // Together with the 0.3 s above this makes 7.8 s with the level screen still active; the race
  // must then start within the next second.
  h.Seconds(7.5);
  EXPECT_EQ(Scene(), "Level_Selection");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "GamePlay"; }, 1));
}

TEST_F(MapLevelFlow, TheLevelScreenPlaysTheMapItShowsWhateverChoiceIsStored) {
  // -1: the key is missing (an older save, a direct start).
  const struct {
    int mapChange, last;
    int map;  // shown on the level screen and raced
  } cases[] = {{-1, -1, 3}, {-1, 8, 3}, {0, 8, 8}, {0, -1, 3}, {0, 0, 3}, {1, 8, 3}};
  const char* icons[] = {"", "City", "Candy", "Beach", "Country", "Forest", "IceCream", "Mountain", "Racing", "Snow"};
  for (const auto& c : cases) {
    Prefs().DeleteAll();
    Prefs().SetInt(keys::SelectedMap, 3);
    if (c.mapChange >= 0) Prefs().SetInt(keys::MapChange, c.mapChange);
    if (c.last >= 0) Prefs().SetInt(keys::SelectedMapLast, c.last);
    Open("Level_Selection");
    EXPECT_EQ(h.Find("LevelMap")->GetComponent<Image>()->sprite, std::string("MapIcon_") + icons[c.map])
        << c.mapChange << " " << c.last;
    ASSERT_TRUE(h.Tap("Level1"));
    ASSERT_TRUE(h.RunUntil([&] { return Scene() == "GamePlay"; }, 9)) << c.mapChange << " " << c.last;
    h.Frames(2);
    EXPECT_EQ(Switch_GamePlay::instance->MapCount + 1, c.map) << c.mapChange << " " << c.last;
  }
}

}  // namespace
}  // namespace bb
