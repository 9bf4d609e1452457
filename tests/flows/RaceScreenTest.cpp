// The race screen as a child sees it: times from GO, toggles that show the
// live state, the rating prompt once the results buttons are there, name
// tags, the hint for a child who waits, and buttons a small hand can hit.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/tracks/TerrianHandler.h"
#include "platform/Animation.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

// An element's rectangle on the screen, in layout pixels (canvas units).
Box BoxOf(const GameObject& o) {
  UiFrame f = ComputeUiFrame(o);
  Vec2 c = f.Center();
  Vec2 half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
  return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}
constexpr Box kScreen{0, 0, 1920, 1080};

struct RaceScreen : ::testing::Test {
  GameHarness h;
  void SetUp() override { GameManager::IsEndless = false; }
  MultiPlayer_Controller* Race() { return MultiPlayer_Controller::instance.get(); }
  double Now() { return h.engine().time().time(); }

  void Play() {
    h.Load("GamePlay");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("PlayButton"));
  }
  void UntilGo() {
    ASSERT_TRUE(h.RunUntil([&] { return Race()->isRace && h.IsShown("GasPedal"); }, 15));
  }
  std::string PlayerTime() {
    const std::string name = Race()->playerManage->nameText->text;
    for (int row = 0; row < 3; ++row)
      if (h.Label("RowName" + std::to_string(row)) == name) return h.Label("RowTime" + std::to_string(row));
    return "";
  }
};

// Idling on the pre-race panel and pausing add nothing to the run's time.
TEST_F(RaceScreen, RunTimesCountFromGo) {
  h.Load("GamePlay");
  h.Seconds(20);
  ASSERT_TRUE(h.Tap("PlayButton"));
  UntilGo();
  const double go = Now();
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([] { return Rank_Count::isPlayer; }, 90));
  const double crossed = Now();
  h.Release("GasPedal");
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 8));
  const long seconds = std::lround(crossed - go);
  const std::string shown = PlayerTime();
  EXPECT_TRUE(shown == std::to_string(seconds) + "Sec" || shown == std::to_string(seconds - 1) + "Sec" ||
              shown == std::to_string(seconds + 1) + "Sec")
      << shown << " for " << crossed - go << " s from GO";
  for (int row = 0; row < 3; ++row) EXPECT_TRUE(h.IsShown("RowClock" + std::to_string(row))) << row;
}

TEST_F(RaceScreen, TogglesShowTheLiveStateAfterARetry) {
  Play();
  UntilGo();
  ASSERT_TRUE(h.Tap("SoundOn"));
  ASSERT_TRUE(h.Tap("VibrationOn"));
  EXPECT_FLOAT_EQ(h.engine().masterVolume(), 0);
  EXPECT_EQ(h.StoredInt(keys::Vibration), 1) << "1: the hazards do not vibrate";
  ASSERT_TRUE(h.Tap("PauseButton"));
  ASSERT_TRUE(h.Tap("PauseRetry"));
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  UntilGo();
  EXPECT_TRUE(h.IsShown("SoundOff"));
  EXPECT_FALSE(h.IsShown("SoundOn"));
  EXPECT_TRUE(h.IsShown("VibrationOff"));
  EXPECT_FALSE(h.IsShown("VibrationOn"));
  // The first tap does what the picture says.
  const int buzzes = h.engine().vibrations();
  ASSERT_TRUE(h.Tap("VibrationOff"));
  EXPECT_EQ(h.StoredInt(keys::Vibration, -1), 0);
  EXPECT_EQ(h.engine().vibrations(), buzzes + 1);
  ASSERT_TRUE(h.Tap("SoundOff"));
  EXPECT_FLOAT_EQ(h.engine().masterVolume(), 1);
  EXPECT_TRUE(h.IsShown("SoundOn") && h.IsShown("VibrationOn"));
}

// The race's speaker is the stored sound switch: whatever it is left at, the
// next screens play at that volume and their settings panel shows it.
TEST_F(RaceScreen, RaceSpeakerIsTheSwitchEveryScreenFollows) {
  const struct {
    const char* tap;  // the face shown, pressed in the race
    int stored;
    float volume;
  } cases[] = {{"SoundOn", 0, 0}, {"SoundOff", 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tap);
    h.engine().prefs().SetInt(keys::ClickSound, 1 - c.stored);
    h.engine().SetMasterVolume(static_cast<float>(1 - c.stored));
    Play();
    UntilGo();
    ASSERT_TRUE(h.Tap(c.tap));
    EXPECT_EQ(h.StoredInt(keys::ClickSound), c.stored);
    for (const char* scene : {"Main_Page", "Car_Selection", "MiniGames", "GamePlay"}) {
      h.engine().SetMasterVolume(1 - c.volume);  // a screen that left the volume elsewhere
      h.Load(scene);
      h.Frames(2);
      EXPECT_FLOAT_EQ(h.engine().masterVolume(), c.volume) << scene;
    }
    h.Load("Main_Page");
    h.Frames(2);
    if (h.IsShown("PrivacyAccept")) h.Tap("PrivacyAccept");
    if (h.IsShown("RateUsOffer")) h.Tap("RateUsClose");  // the main page's offer comes round in turn
    ASSERT_TRUE(h.Tap("SettingsButton"));
    h.Frames(1);
    EXPECT_EQ(h.IsShown("SoundOnIcon"), c.stored == 1);
    EXPECT_FLOAT_EQ(h.engine().masterVolume(), c.volume);
  }
}

TEST_F(RaceScreen, RatingPromptComesWithTheResultsButtonsInsideTheScreen) {
  LevelComplete_Controller::rateUsId = 1;  // this finish is the second of the app's run
  Play();
  UntilGo();
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 90));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RateUs"); }, 10));
  h.Release("GasPedal");
  EXPECT_TRUE(h.IsShown("RetryButton")) << "not before the results buttons";
  h.Seconds(1);  // the pop-in has played
  const Box panel = BoxOf(*h.Find("RateUs_Panel"));
  EXPECT_TRUE(panel.Inside(kScreen));
  for (const char* prompt : {"RateButton", "MaybeLater"}) {
    const Box b = BoxOf(*h.Find(prompt));
    EXPECT_TRUE(b.Inside(panel)) << prompt;
    for (const char* results : {"HomeButton", "RetryButton", "NextButton"})
      EXPECT_FALSE(b.Overlaps(BoxOf(*h.Find(results)))) << prompt << " over " << results;
  }
  ASSERT_TRUE(h.Tap("RetryButton")) << "the results buttons stay free to tap";
}

// A pop-up dims the whole screen from its first frame; only its panel pops
// in, and in real time, though the race behind the pause menu runs slowly.
TEST_F(RaceScreen, PopUpsDimTheWholeScreenFromTheirFirstFrame) {
  Play();
  UntilGo();
  ASSERT_TRUE(h.Tap("PauseButton"));
  h.Frames(1);
  EXPECT_TRUE(kScreen.Inside(BoxOf(*h.Find("PauseMenu"))));
  h.Seconds(0.5);
  const Box panel = BoxOf(*h.Find("PauseMenu_Panel"));
  EXPECT_NEAR(panel.x1 - panel.x0, 1000, 1) << "popped in fully in half a second";
  ASSERT_TRUE(h.Tap("PauseResume"));
  for (const char* popup : {"Win_menu", "NewMapUnlock", "TryAgain"}) {
    h.Find(popup)->SetActive(true);
    h.Frames(1);
    EXPECT_TRUE(kScreen.Inside(BoxOf(*h.Find(popup)))) << popup;
    h.Find(popup)->SetActive(false);
  }
}

// Everything the results panel shows after a won race sits inside the panel
// and clear of everything else on it: the wallet, the stars, the rows, the
// run's coins and their offer, the map's level strip and the buttons.
TEST_F(RaceScreen, TheResultsPiecesNeverCoverEachOther) {
  Play();
  UntilGo();
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 90));
  h.Release("GasPedal");
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RetryButton") && h.IsShown("CoinPanel"); }, 15));
  h.Seconds(1);
  std::vector<std::pair<std::string, Box>> pieces;
  auto add = [&](const std::string& name) {
    const GameObject* o = h.Find(name);
    if (o && o->activeInHierarchy()) pieces.emplace_back(name, BoxOf(*o));
  };
  for (const char* name : {"WalletBox", "Star0", "Star1", "Star2", "CoinPanel", "CoinOfferBig", "CoinOfferSmall",
                           "ResultsDivisionMapIcon", "HomeButton", "RetryButton", "NextButton", "SameRaceAgain"})
    add(name);
  for (int m = 0; m < 6; ++m) add("ResultsMarkerSlot" + std::to_string(m));
  for (int row = 0; row < 3; ++row) {
    const std::string n = std::to_string(row);
    Box b = BoxOf(*h.Find("Place" + n));
    for (const std::string& part : {"RowFlag" + n, "RowName" + n, "RowTime" + n}) {
      const Box p = BoxOf(*h.Find(part));
      b = {std::min(b.x0, p.x0), std::min(b.y0, p.y0), std::max(b.x1, p.x1), std::max(b.y1, p.y1)};
    }
    pieces.emplace_back("row " + n, b);
  }
  ASSERT_TRUE(h.IsShown("ResultsDivisionMapIcon")) << "the level strip is part of a won race's results";
  const Box panel = BoxOf(*h.Find("Win_menu_Panel"));
  EXPECT_TRUE(panel.Inside(kScreen));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_TRUE(pieces[i].second.Inside(panel)) << pieces[i].first;
    for (std::size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i].second.Overlaps(pieces[j].second)) << pieces[i].first << " over " << pieces[j].first;
  }
}

// Every tag the child sees has its name and its flag or marker; tags of cars
// on top of each other step aside.
TEST_F(RaceScreen, NameTagsAreNeverBlankAndNeverStacked) {
  Play();
  auto contents = [&] {
    std::vector<GameObject*> out;
    h.engine().ForEachObject([&](GameObject& o) {
      if (o.name == "Content" && o.parent() && o.parent()->GetComponent<Race_Manager>() && o.activeInHierarchy())
        out.push_back(&o);
    }, false);
    return out;
  };
  for (int frame = 0; frame < 60 * 12 && !Race()->isRace; ++frame) {
    h.Frames(1);
    for (GameObject* c : contents()) {
      const bool marked = c->FindChild("Flag")->activeSelf() || c->FindChild("PlayerPoint")->activeSelf();
      ASSERT_TRUE(marked) << "frame " << frame << ": a tag without flag or marker";
    }
  }
  ASSERT_EQ(contents().size(), 3u);
  // Rival 1 drives into the player's place.
  GameObject* root = Race()->enemy1->gameObject()->parent();
  const Vec3 player = Race()->playerCar->gameObject()->position();
  const Vec3 rival = Race()->enemy1->gameObject()->position();
  root->SetPosition(root->position() + Vec3{player.x - rival.x, player.y - rival.y, 0});
  h.Frames(2);
  std::vector<GameObject*> tags = contents();
  for (std::size_t i = 0; i < tags.size(); ++i)
    for (std::size_t j = i + 1; j < tags.size(); ++j) {
      const Vec3 a = tags[i]->position(), b = tags[j]->position();
      EXPECT_TRUE(std::fabs(a.x - b.x) >= 3.2f || std::fabs(a.y - b.y) >= 0.9f) << i << " and " << j << " overlap";
    }
}

TEST_F(RaceScreen, AChildWhoWaitsIsShownTheGasPedal) {
  Play();
  UntilGo();
  auto* pulse = h.Find("GasPedal")->GetComponent<SimpleAnimation>();
  ASSERT_NE(pulse, nullptr);
  h.Seconds(3.5);
  EXPECT_FALSE(h.IsShown("HintHand"));
  h.Seconds(1);
  EXPECT_TRUE(h.IsShown("HintHand")) << "after 4 s without a touch";
  EXPECT_TRUE(pulse->enabled());
  ASSERT_TRUE(h.Hold("GasPedal"));
  EXPECT_FALSE(h.IsShown("HintHand"));
  EXPECT_FALSE(pulse->enabled());
  h.Seconds(6);
  EXPECT_FALSE(h.IsShown("HintHand")) << "not while the finger is down";
  h.Release("GasPedal");
}

TEST_F(RaceScreen, ARaceNotWonShowsThatItComesAgain) {
  for (double late : {0.0, 10.0}) {
    Play();
    UntilGo();
    h.Seconds(late);
    ASSERT_TRUE(h.Hold("GasPedal"));
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("Win_menu"); }, 90));
    h.Release("GasPedal");
    EXPECT_EQ(h.IsShown("SameRaceAgain"), Rank_Count::StarCount < 3) << "late " << late;
    if (Rank_Count::StarCount < 3) {
      EXPECT_EQ(h.Find("SameRaceMap")->GetComponent<Image>()->sprite, "MapIcon_City");
    }
  }
}

// Every button of the race screen, measured on the layout (0.0069 cm per
// layout pixel on a 6-inch phone): primary ones at least 1.5 cm, the others
// at least 1.0 cm. The developer's map panel, for grown-ups, is left out.
TEST_F(RaceScreen, EveryButtonIsBigEnoughForASmallHand) {
  const std::set<std::string> primary = {"GasPedal",   "BrakePedal",  "Jump",        "PlayButton", "NextButton",
                                         "RetryButton", "HomeButton", "PauseResume", "PauseRetry", "PauseExit",
                                         "NewMapClose", "MeterIncrease", "MeterNoThanks", "MeterClaim"};
  const std::set<std::string> others = {"PauseButton", "SoundOn",   "SoundOff",     "VibrationOn",  "VibrationOff",
                                        "Horn",        "RateButton", "MaybeLater", "CoinOfferBig", "CoinOfferSmall"};
  h.Load("GamePlay");
  h.Frames(2);
  std::set<std::string> measured;
  h.engine().ForEachObject([&](GameObject& o) {
    const bool tappable = o.GetComponent<Button>() || o.GetComponent<PointerEvents>() || others.count(o.name);
    if (!tappable || !o.GetComponent<RectTransform>()) return;
    for (GameObject* p = &o; p; p = p->parent())
      if (p->name == "DeveloperPanel") return;
    const Vec2 size = ComputeUiFrame(o).size;
    const float limit = primary.count(o.name) ? 217.0f : 145.0f;
    EXPECT_GE(std::min(size.x, size.y), limit) << o.name << " is " << size.x << " x " << size.y;
    measured.insert(o.name);
  });
  for (const auto& name : primary) EXPECT_TRUE(measured.count(name)) << name << " was not found";
  for (const auto& name : others) EXPECT_TRUE(measured.count(name)) << name << " was not found";
}

// The celebration effects leave every button uncovered that can be on the
// screen with them (the race's controls and the results).
TEST_F(RaceScreen, EffectsStayClearOfTheButtons) {
  h.Load("GamePlay");
  h.Frames(2);
  // Panels that are never up with the effects, and the grown-ups' gate, drawn over everything.
  const std::set<std::string> elsewhere = {"DeveloperPanel", "PauseMenu", "NewMapUnlock", "UnlockMeter", "MainMenuUi",
                                           "ParentalGate"};
  std::vector<std::pair<std::string, Box>> buttons;
  h.engine().ForEachObject([&](GameObject& o) {
    if ((o.GetComponent<Button>() || o.GetComponent<PointerEvents>()) && o.GetComponent<RectTransform>()) {
      for (GameObject* p = &o; p; p = p->parent())
        if (elsewhere.count(p->name)) return;
      buttons.emplace_back(o.name, BoxOf(o));
    }
  });
  ASSERT_GT(buttons.size(), 10u);
  for (int i = 0; i < 3; ++i) {
    const Box fx = BoxOf(*h.Find("Celebration" + std::to_string(i)));
    for (const auto& [name, b] : buttons) EXPECT_FALSE(fx.Overlaps(b)) << "Celebration" << i << " covers " << name;
  }
}

TEST_F(RaceScreen, TheMapShownIsTheMapRacedAndRetryRacesItAgain) {
  // City level 3 is the sixth race, in the group Candy opened; its step
  // sends "next" to Candy. Nothing on the screen says Candy until then.
  SettingsStore& p = h.engine().prefs();
  p.SetInt(keys::SelectedLevelMap(1), 3);
  p.SetInt(keys::SelectedLevelMap(2), 2);
  p.SetInt(keys::SelectLevel, 5);
  p.SetInt(keys::Division1, 2);
  p.SetInt(keys::MapCount, 2);
  p.SetInt(keys::NewMap, 1);
  auto sprite = [&](const char* name) { return h.Find(name)->GetComponent<Image>()->sprite; };
  Play();
  UntilGo();
  EXPECT_EQ(sprite("DivisionMapIcon"), "MapIcon_City");
  h.Seconds(40);  // the rivals get far ahead
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("RetryButton"); }, 120));
  h.Release("GasPedal");
  ASSERT_LT(Rank_Count::StarCount, 3);
  EXPECT_EQ(p.GetInt(keys::SelectedMap), 2);
  for (const char* icon : {"DivisionMapIcon", "ResultsDivisionMapIcon", "SameRaceMap"}) EXPECT_EQ(sprite(icon), "MapIcon_City") << icon;
  if (h.IsShown("MaybeLater")) h.Tap("MaybeLater");
  const MultiPlayer_Controller* before = Race();
  ASSERT_TRUE(h.Tap("RetryButton"));
  ASSERT_TRUE(h.RunUntil([&] { return Race() && Race() != before; }, 5));
  h.Frames(2);
  EXPECT_EQ(Switch_GamePlay::instance->MapCount + 1, 1) << "retry is City again";
  EXPECT_EQ(Switch_GamePlay::instance->ob->GetComponent<TerrianHandler>()->targetDistance,
            Switch_GamePlay::instance->ob->GetComponent<TerrianHandler>()->LevelDistance[3]);
  EXPECT_EQ(sprite("DivisionMapIcon"), "MapIcon_City");
}

}  // namespace
}  // namespace bb
