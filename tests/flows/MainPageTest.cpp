// The main page and the menu components: the exit question, the privacy
// flags, the modes, the back buttons, the rating reminder and the gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/navigation/Back_ToMainPage.h"
#include "game/save/Keys.h"
#include "game/shell/MainMenuButtons_CB.h"
#include "game/shell/Main_Exit.h"
#include "game/shell/Main_Page.h"
#include "game/shell/ParentalGate.h"
#include "game/shell/PopupHandler_CB.h"
#include "game/shell/SelectedMode_Controller.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"
#include "support/GateSupport.h"

namespace bb {
namespace {

// Each test gets its own fixture, and so its own GameHarness. Within one test the stored settings
// survive a second Open, which the rating test relies on to count starts.
struct MainPage : ::testing::Test {
  GameHarness h;
  // Not done in SetUp, because several tests must first store settings or call SetCanQuit and then
  // see how the page arrives.
  void Open() {
    h.Load("Main_Page");
    h.Frames(2);
  }
  bool Shown(const char* name) { return h.IsShown(name); }
};

// The back key asks; pressed again it closes the question as its cross does.
TEST_F(MainPage, BackKeyAsksAndThenClosesTheExitQuestionAsItsCrossDoes) {
  Open();
  h.Tap("PrivacyAccept");
  EXPECT_FALSE(Shown("ExitPanel"));
  h.Back();
  EXPECT_TRUE(Shown("ExitPanel"));
  h.Back();
  EXPECT_FALSE(Shown("ExitPanel")) << "the key closes it";
  h.Back();
  EXPECT_TRUE(Shown("ExitPanel")) << "and asks again";
  ASSERT_TRUE(h.Tap("ExitNo"));
  // The cross must close the question without asking to quit; the quit request is expected after
  // ExitYes alone.
  EXPECT_FALSE(Shown("ExitPanel"));
  EXPECT_FALSE(h.engine().quitRequested());
  h.Back();
  ASSERT_TRUE(h.Tap("ExitYes"));
  EXPECT_TRUE(h.engine().quitRequested());
}

// In a web page nothing can quit: no door to press, the back key asks
// nothing, and a request to quit leaves the game running.
TEST_F(MainPage, WhereTheGameCannotQuitThereIsNoDoorAndNoQuestion) {
  // Set before the page loads, so the missing door is checked on a page that arrived in this
  // state.
  h.engine().SetCanQuit(false);
  Open();
  EXPECT_FALSE(Shown("ExitButton"));
  EXPECT_TRUE(Shown("PlayButton"));
  h.Back();
  EXPECT_FALSE(Shown("ExitPanel"));
  // This goes straight to the engine, past the page and its hidden button, so the refusal has to
  // come from the engine itself.
  h.engine().Quit();
  EXPECT_FALSE(h.engine().quitRequested());
}

// Both values start out wrong on purpose, true and 5, so the checks pass only if arriving really
// overwrites them.
TEST_F(MainPage, ArrivingClearsTheModeAndStoresGamePlayNext) {
  GameManager::IsEndless = true;
  h.engine().prefs().SetInt(keys::GamePlayNext, 5);
  Open();
  EXPECT_FALSE(GameManager::IsEndless);
  EXPECT_EQ(h.StoredInt(keys::GamePlayNext), 0);
  EXPECT_EQ(Main_Page::instance->SceneString, "Car_Selection");
}

// The notice has two ways out. Accepting stores the flag at once; reading stores it once the gate
// has been held, so a tap on PrivacyRead alone must leave it at 0.
TEST_F(MainPage, PrivacyNoticeUntilAcceptedOrRead) {
  const struct {
    const char* how;
    bool throughGate;
  } ways[] = {{"PrivacyAccept", false}, {"PrivacyRead", true}};
  for (const auto& way : ways) {
    // A harness for each way, apart from the fixture's. With a shared one, the flag stored by
    // PrivacyAccept would already hide the notice before PrivacyRead was tried.
    GameHarness g;
    g.Load("Main_Page");
    g.Frames(2);
    EXPECT_TRUE(g.IsShown("PrivacyNotice")) << way.how;
    ASSERT_TRUE(g.Tap(way.how));
    if (way.throughGate) {
      EXPECT_EQ(g.StoredInt(keys::PrivacyPolicy), 0) << "the document waits for a grown-up";
      ASSERT_TRUE(g.Hold("GateSpotA") && g.Hold("GateSpotB"));
      g.Seconds(3.1);
      EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::OpenLink), 1);
    }
    EXPECT_EQ(g.StoredInt(keys::PrivacyPolicy), 1) << way.how;
    // The same harness loads the page again, so the stored flag is what keeps the notice away.
    g.Load("Main_Page");
    g.Frames(2);
    EXPECT_FALSE(g.IsShown("PrivacyNotice")) << "never again after " << way.how;
  }
}

// First each settings link is tapped and its gate closed, which must leave both the opened links
// and the advert service's count unchanged. Then one link goes through the gate and has to add
// exactly one address.
TEST_F(MainPage, LinksOpenOnlyThroughTheGate) {
  Open();
  h.Tap("PrivacyAccept");
  auto& ads = AdsManager::Instance->service;
  ASSERT_TRUE(h.Tap("SettingsButton"));
  const std::size_t urls = h.engine().openedUrls().size();
  for (const char* link : {"SettingsRate", "SettingsMoreGames", "SettingsPrivacy"}) {
    ASSERT_TRUE(h.Tap(link)) << link;
    EXPECT_TRUE(Shown("ParentalGate")) << link;
    ASSERT_TRUE(h.Tap("GateClose"));
    EXPECT_FALSE(Shown("ParentalGate"));
  }
  EXPECT_EQ(h.engine().openedUrls().size(), urls) << "a closed gate opens nothing";
  EXPECT_EQ(ads.Count(AdRequest::OpenLink), 0);
  // The settings panel is still up after the gate was closed three times, so the link can be
  // tapped without opening the panel again.
  ASSERT_TRUE(h.Tap("SettingsMoreGames"));
  h.Hold("GateSpotA");
  h.Hold("GateSpotB");
  h.Seconds(3.1);
  ASSERT_EQ(h.engine().openedUrls().size(), urls + 1);
  EXPECT_EQ(h.engine().openedUrls().back(), AdsManager::Instance->MoreGames());
}

// A button is named for what a tap does, not for the state it shows: SoundOffButton is visible
// while sound is on. Sound is checked in the store and in the engine's volume, music in the store.
TEST_F(MainPage, SettingsSwitchTheStoredSoundAndMusic) {
  Open();
  h.Tap("PrivacyAccept");
  ASSERT_TRUE(h.Tap("SettingsButton"));
  h.Frames(1);
  EXPECT_TRUE(Shown("SoundOffButton"));
  ASSERT_TRUE(h.Tap("SoundOffButton"));
  EXPECT_EQ(h.StoredInt(keys::ClickSound), 0);
  EXPECT_EQ(h.engine().masterVolume(), 0);
  EXPECT_TRUE(Shown("SoundOnButton"));
  ASSERT_TRUE(h.Tap("MusicOffButton"));
  EXPECT_EQ(h.StoredInt(keys::Music), 0);
  ASSERT_TRUE(h.Tap("MusicOnButton"));
  EXPECT_EQ(h.StoredInt(keys::Music), 1);
  h.Back();  // closes the panel (and asks about quitting, as the page always does)
  EXPECT_FALSE(Shown("SettingsPanel"));
}

// Each switch is one button in one place that shows the state it is in: the
// bright picture with a green halo for on, the crossed-out grey one for off.
TEST_F(MainPage, SettingsSwitchesShowOnAndOffPlainly) {
  Open();
  h.Tap("PrivacyAccept");
  ASSERT_TRUE(h.Tap("SettingsButton"));
  h.Frames(1);
  // Gives the picture of whichever button of the pair is visible. It takes b whenever a is hidden,
  // without looking whether b is shown, so the check that exactly one is visible has to stand
  // beside it. A missing object or Image gives an empty name, which matches no icon.
  auto shownSprite = [&](const std::string& a, const std::string& b) {
    const std::string name = Shown(a.c_str()) ? a : b;
    GameObject* o = h.Find(name);
    return o && o->GetComponent<Image>() ? o->GetComponent<Image>()->sprite : "";
  };
  for (const char* which : {"Sound", "Music"}) {
    const std::string w = which;
    // The order matters: the tap at the end of each pass makes the state the next pass expects.
    // For Sound, the first pass sees Icon_SoundOn and taps SoundOffButton; the second sees
    // Icon_SoundOff and taps SoundOnButton, leaving sound on again.
    for (bool on : {true, false}) {
      SCOPED_TRACE(w + (on ? " on" : " off"));
      EXPECT_NE(Shown((w + "OffButton").c_str()), Shown((w + "OnButton").c_str())) << "one button at a time";
      EXPECT_EQ(shownSprite(w + "OffButton", w + "OnButton"), "Icon_" + w + (on ? "On" : "Off"));
      EXPECT_EQ(Shown((w + "OnIcon").c_str()), on);
      EXPECT_EQ(Shown((w + "OffIcon").c_str()), !on);
      // One of the two buttons is hidden here, yet both are looked up and compared, so Find has to
      // return inactive objects too.
      const Vec2 place = h.Find(w + "OffButton")->GetComponent<RectTransform>()->anchoredPosition;
      EXPECT_EQ(h.Find(w + "OnButton")->GetComponent<RectTransform>()->anchoredPosition, place) << "the same place";
      ASSERT_TRUE(h.Tap(w + (on ? "OffButton" : "OnButton")));
    }
  }
}

// Each Open counts as one start. The panel is due on starts 3 and 6; start 9 would be the next, so
// it is the one that proves a stored AppRate stops the reminder, while 7 and 8 would be quiet
// anyway.
TEST_F(MainPage, RatingReminderOnEveryThirdStartUntilRated) {
  h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);  // the notice would come first
  for (int start = 1; start <= 6; ++start) {
    Open();
    EXPECT_EQ(Shown("RatePanel"), start % 3 == 0) << "start " << start;
  }
  h.engine().prefs().SetInt(keys::AppRate, 1);
  for (int start = 7; start <= 9; ++start) {
    Open();
    EXPECT_FALSE(Shown("RatePanel")) << "start " << start;
  }
}

// A scene with nothing but the popup component shows that RateUs itself both stores AppRate and
// opens the rating link, without help from the main page.
TEST(PopupHandler, RateUsOpensTheLinkAndRemembers) {
  Harness h;
  AdsManager::Ensure(h.engine());
  h.engine().RegisterScene("S", [](Engine& e) { e.CreateObject("Popup")->AddComponent<PopupHandler_CB>(); });
  h.Load("S");
  h.Frames(1);
  PopupHandler_CB* popup = h.engine().FindFirst<PopupHandler_CB>();
  PassGate(h, [popup] { popup->RateUs(); });
  EXPECT_EQ(h.StoredInt(keys::AppRate), 1);
  ASSERT_EQ(h.engine().openedUrls().size(), 1u);
  EXPECT_EQ(h.engine().openedUrls()[0], AdsManager::Instance->RateUsLink());
}

// The modes and back buttons against stand-in screens.
struct MenuFlow : ::testing::Test {
  Harness h;
  // The scene builder below assigns both references again whenever Menu loads, so a test that
  // reloads the scene works with the new components.
  Ref<SelectedMode_Controller> modes;
  Ref<Back_ToMainPage> back;
  void SetUp() override {
    // IsEndless is static and outlives the engine, so it is reset before and after each test;
    // otherwise one test's mode would leak into the next.
    GameManager::IsEndless = false;
    Engine& e = h.engine();
    e.RegisterScene("Menu", [this](Engine& en) {
      AdsManager::Ensure(en);
      modes = en.CreateObject("Modes")->AddComponent<SelectedMode_Controller>();
      back = en.CreateObject("Back")->AddComponent<Back_ToMainPage>();
      back->SceneString = "Main_Page";
    });
    // Empty scenes are enough, since the tests look at the name of the scene that was reached and
    // not at its content.
    for (const char* name : {"Car_Selection", "Main_Page"}) e.RegisterScene(name, [](Engine&) {});
    h.Load("Menu");
    h.Frames(1);
  }
  void TearDown() override { GameManager::IsEndless = false; }
  std::string Scene() { return h.engine().ActiveSceneName(); }
};

TEST_F(MenuFlow, RacingLoadsTheGarageAThirdOfASecondAfterTheTap) {
  GameManager::IsEndless = true;
  modes->OnClickRacingMode();
  EXPECT_FALSE(GameManager::IsEndless);
  h.Seconds(0.28);
  EXPECT_EQ(Scene(), "Menu");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Car_Selection"; }, 0.5));
  EXPECT_NEAR(h.engine().time().time(), 1.0 / 60 + 0.3 + 0.15, 0.1) << "0.3 s, then the background load";
}

// Five seconds is far longer than the racing button's pause, so a delayed load from either button
// would show up as a change of scene.
TEST_F(MenuFlow, EndlessAndMiniGamesLoadNothingByThemselves) {
  modes->OnClickendlessMode();
  EXPECT_TRUE(GameManager::IsEndless);
  h.engine().prefs().SetInt(keys::Adcounter, 3);
  modes->OnClickMiniGameMode();
  h.Seconds(5);
  EXPECT_EQ(Scene(), "Menu");
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::Interstitial, "GameEnd"), 1) << "Adcounter 3 opens the gate";
}

// The rows change one condition at a time: adPlay off blocks the advert even at a counter of 5, a
// counter of 2 is too low, 3 is enough, and a stored watcAdd of 1 holds it back again. The main
// page must load in all four.
TEST_F(MenuFlow, BackButtonLoadsFirstAndAnAdvertMayFollow) {
  const struct {
    bool adPlay;
    int adcounter, watched, adverts;
  } cases[] = {{false, 5, 0, 0}, {true, 2, 0, 0}, {true, 3, 0, 1}, {true, 3, 1, 0}};
  for (const auto& c : cases) {
    h.Load("Menu");
    h.Frames(1);
    // The service's record is carried from case to case, so without this an advert from an earlier
    // row would be counted again.
    AdsManager::Instance->service.ClearRecord();
    h.engine().prefs().SetInt(keys::Adcounter, c.adcounter);
    h.engine().prefs().SetInt(keys::watcAdd, c.watched);
    back->adPlay = c.adPlay;
    // Time is stopped as in a paused game; the button has to set it running again.
    h.engine().SetTimeScale(0);
    back->OnClickBackToHome();
    EXPECT_EQ(h.engine().time().timeScale, 1);
    EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::Interstitial, "GameEnd"), c.adverts)
        << c.adPlay << " " << c.adcounter << " " << c.watched;
    ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Main_Page"; }, 1));
  }
}

// The two waits bracket the delay: still on the menu at 4.9 s, and on the main page within the
// next half second.
TEST_F(MenuFlow, BackAfterFiveSecondsAndTheLatestIsTheInstance) {
  EXPECT_EQ(Back_ToMainPage::instance.get(), back.get());
  back->SceneWait();
  h.Seconds(4.9);
  EXPECT_EQ(Scene(), "Menu");
  ASSERT_TRUE(h.RunUntil([&] { return Scene() == "Main_Page"; }, 0.5));
}

// This page keeps its acceptance under its own key, pp. Opening the document through the gate
// leaves that at 0, unlike PrivacyRead on the main page, which counts as accepting.
TEST(MainExit, OwnFlagOnlyByAcceptingAndTheBackKeyAsks) {
  Harness h;
  AdsManager::Ensure(h.engine());
  Ref<Main_Exit> page;
  h.engine().RegisterScene("S", [&page](Engine& e) {
    page = e.CreateObject("Page")->AddComponent<Main_Exit>();
    page->privacyPolicy = e.CreateObject("Notice");
    page->Exit = e.CreateObject("Exit");
    page->Exit->SetActive(false);
  });
  h.Load("S");
  h.Frames(1);
  // This plain pointer serves the gate call before the reload. Later steps go through page, which
  // the builder points at the new component.
  Main_Exit* exit = page.get();
  PassGate(h, [exit] { exit->VisitWeb(); });
  EXPECT_EQ(h.StoredInt(keys::pp), 0) << "opening the document is not accepting here";
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::OpenLink), 1);
  page->OnAccept();
  EXPECT_EQ(h.StoredInt(keys::pp), 1);
  h.Load("S");
  h.Frames(1);
  EXPECT_FALSE(page->privacyPolicy->activeSelf());
  // Two presses on purpose: the question is still up after the second, so here the key does not
  // close it as it does on the main page.
  h.Back();
  h.Back();
  EXPECT_TRUE(page->Exit->activeSelf());
}

TEST(MainMenuButtons, BackReleaseOpensRatingThenClosesAndTheNoticeFirst) {
  Harness h;
  AdsManager::Ensure(h.engine());
  Ref<MainMenuButtons_CB> menu;
  h.engine().RegisterScene("S", [&menu](Engine& e) {
    menu = e.CreateObject("Menu")->AddComponent<MainMenuButtons_CB>();
    // Fills the menu's three panel fields through their addresses. All start hidden, so any panel
    // seen later was shown by the menu itself.
    for (auto* panel : {&menu->ExistPanel, &menu->RateUs, &menu->GDPRPanel}) {
      *panel = e.CreateObject("Panel");
      (*panel)->SetActive(false);
    }
  });
  h.Load("S");
  h.Frames(1);
  EXPECT_TRUE(menu->GDPRPanel->activeSelf());
  menu->CloseGDPRPanel();
  EXPECT_EQ(h.StoredInt(keys::privacy), 1);
  // Three presses walk through the states: the first clears ispanel and shows nothing, the second
  // opens the rating panel, the third closes it.
  h.Back();
  EXPECT_FALSE(menu->RateUs->activeSelf()) << "right after the notice the first release only clears the flag";
  EXPECT_FALSE(menu->ispanel);
  h.Back();
  EXPECT_TRUE(menu->RateUs->activeSelf()) << "\"rateus\" is never written, so the rating panel comes first";
  EXPECT_FALSE(menu->ExistPanel->activeSelf());
  h.Back();
  EXPECT_FALSE(menu->RateUs->activeSelf());
  h.Load("S");
  h.Frames(1);
  EXPECT_FALSE(menu->GDPRPanel->activeSelf()) << "closed once, never again";
}

// Starts each test with the gate already asked, and counts in passed how often its callback runs.
struct Gate : ::testing::Test {
  GameHarness h;
  ParentalGate* gate = nullptr;
  int passed = 0;
  void SetUp() override {
    h.Load("Main_Page");
    h.Frames(2);
    gate = h.engine().FindFirst<ParentalGate>(true);
    // A fatal failure in SetUp keeps the test body from running, so no test uses a null gate.
    ASSERT_NE(gate, nullptr);
    gate->Ask([this] { ++passed; });
    h.Frames(1);
  }
};

// Enter can stand in for one missing spot but not for both: spot B with Enter passes after 3.1 s,
// while Enter alone does not in 5 s. One spot alone also fails, and 2.8 s with both is too short.
TEST_F(Gate, TwoSpotsHeldTogetherForThreeSecondsAndNothingElse) {
  const struct {
    bool a, b, enter;
    double seconds;
    int passes;
  } cases[] = {{true, false, false, 5, 0}, {false, true, false, 5, 0}, {true, true, false, 2.8, 0},
               {true, true, false, 3.1, 1}, {false, true, true, 3.1, 1}, {false, false, true, 5, 0}};
  for (const auto& c : cases) {
    passed = 0;
    // Asking again gives every case a fresh request, whether the case before it passed and closed
    // the gate or left it open.
    gate->Ask([this] { ++passed; });
    h.Frames(1);
    if (c.a) h.Hold("GateSpotA");
    if (c.b) h.Hold("GateSpotB");
    if (c.enter) h.Key(InputKey::Enter, true);
    h.Seconds(c.seconds);
    EXPECT_EQ(passed, c.passes) << c.a << c.b << c.enter << " " << c.seconds;
    EXPECT_EQ(gate->isOpen(), c.passes == 0);
    // Everything is let go, even what this case never pressed, so that no hold carries over into
    // the next one.
    h.Release("GateSpotA");
    h.Release("GateSpotB");
    h.Key(InputKey::Enter, false);
    h.Frames(1);
  }
}

// Spot A stays down throughout while B is lifted after 2 s. The count starts over when B returns:
// 2 s later nothing has passed although A has been held for 4 s, and another 1.1 s makes 3.1 s
// together and passes.
TEST_F(Gate, LettingGoStartsAgainAndThePassStoresNothing) {
  const char* watched[] = {keys::PrivacyPolicy, keys::AppRate, keys::pp, keys::privacy, keys::ClickSound, keys::Music};
  std::vector<int> before;
  // The default of -7 tells a missing key from a stored 0, so a gate that merely wrote a 0 would
  // be noticed too.
  for (const char* k : watched) before.push_back(h.StoredInt(k, -7));
  h.Hold("GateSpotA");
  h.Hold("GateSpotB");
  h.Seconds(2);
  h.Release("GateSpotB");
  h.Hold("GateSpotB");
  h.Seconds(2);
  EXPECT_EQ(passed, 0) << "two holds of 2 s are not one of 3 s";
  h.Seconds(1.1);
  EXPECT_EQ(passed, 1);
  // Both spots are still held here, so a gate that went on counting after its pass would have the
  // chance to run the callback again.
  h.Seconds(1);
  EXPECT_EQ(passed, 1) << "once";
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(h.StoredInt(watched[i], -7), before[i]) << watched[i];
}

}  // namespace
}  // namespace bb
