// Menus without a touch: arrows move the focus between the buttons a tap
// could reach, Enter or a controller's A presses it, Start pauses.
#include <gtest/gtest.h>

#include "flows/FlowSupport.h"
#include "game/app/MenuFocus.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Harness.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Drives menu focus with simulated keys and checks which object holds it. SetUp adds a MenuFocus
// to the harness's engine and keeps a pointer to it; Press feeds in a key, and Focused gives the
// focused object's name, or an empty string while nothing has the focus. Each test loads a scene
// and gives it two frames before the first press.
struct Focus : ::testing::Test {
  GameHarness h;
  MenuFocus* focus = nullptr;
  void SetUp() override {
    AddMenuFocus(h.engine());
    focus = h.engine().FindFirst<MenuFocus>();
  }
  // A frame follows each edge, so the engine runs once with the key down and once with it up. Two
  // calls with the same key are therefore two presses, not one held key.
  void Press(InputKey key) {
    h.Key(key, true);
    h.Frames(1);
    h.Key(key, false);
    h.Frames(1);
  }
  std::string Focused() { return focus->focused() ? focus->focused()->gameObject()->name : ""; }
};

// One button has the focus from the start of each screen, with no key
// pressed: the one nearest the middle that a tap could reach, drawn with a ring.
TEST_F(Focus, OnlyButtonsATapCouldReachAndAPressesTheFocusedOne) {
  auto settle = [&] { h.Frames(focus->lookEvery + 1); };
  auto ringOn = [&](const std::string& name) {
    GameObject* ring = focus->ring();
    return ring && ring->activeInHierarchy() && ring->parent() && ring->parent()->name == name &&
           ring->GetComponent<Image>() && ring->GetComponent<Image>()->sprite == "Focus_Ring";
  };
  h.Load("Main_Page");
  settle();
  EXPECT_TRUE(Focused() == "PrivacyAccept" || Focused() == "PrivacyRead") << "the notice covers the page: " << Focused();
  EXPECT_TRUE(ringOn(Focused())) << "the focus is drawn";
  for (int i = 0; i < 4; ++i) {
    Press(InputKey::Right);
    EXPECT_TRUE(Focused() == "PrivacyAccept" || Focused() == "PrivacyRead") << Focused();
    EXPECT_TRUE(ringOn(Focused())) << Focused();
  }
  while (Focused() != "PrivacyAccept") Press(InputKey::Left), Press(InputKey::Right);
  Press(InputKey::PadA);
  EXPECT_FALSE(h.IsShown("PrivacyNotice"));
  settle();
  EXPECT_EQ(Focused(), "PlayButton") << "the one nearest the middle, with no key";
  EXPECT_TRUE(ringOn("PlayButton"));
  Press(InputKey::Enter);
  EXPECT_TRUE(h.IsShown("ModeSelection"));
  settle();
  EXPECT_EQ(Focused(), "EndlessMode") << "the page is covered: the middle of the modes";
  Press(InputKey::Left);
  EXPECT_EQ(Focused(), "RacingMode");
  Press(InputKey::Right);
  EXPECT_EQ(Focused(), "EndlessMode");
  EXPECT_TRUE(ringOn("EndlessMode"));
  // The quit question: the cross first, so Enter alone never quits.
  ASSERT_TRUE(h.Tap("ModeBack"));
  h.Back();
  ASSERT_TRUE(h.IsShown("ExitPanel"));
  settle();
  EXPECT_EQ(Focused(), "ExitNo");
  EXPECT_TRUE(ringOn("ExitNo"));
  int rings = 0;
  h.engine().ForEachObject([&](GameObject& o) { rings += o.name == "FocusRing"; }, false);
  EXPECT_EQ(rings, 1) << "one ring, on the focused button alone";
}

// With the mouse held on one of the gate's spots, Enter is the gate's
// second hand, not a press of the focused cross.
TEST_F(Focus, EnterWithASpotHeldPassesTheGateAndPressesNothing) {
  h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
  h.Load("Main_Page");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("SettingsButton"));
  ASSERT_TRUE(h.Tap("SettingsGrownUps"));
  h.Frames(focus->lookEvery + 1);
  ASSERT_EQ(Focused(), "GateClose");
  ASSERT_TRUE(h.Hold("GateSpotA"));
  h.Key(InputKey::Enter, true);
  h.Seconds(3.2);
  h.Key(InputKey::Enter, false);
  h.Release("GateSpotA");
  EXPECT_FALSE(h.IsShown("ParentalGate"));
  EXPECT_TRUE(h.IsShown("GrownUpsPage")) << "the gate was passed, not closed";
}

TEST_F(Focus, StartPausesTheRaceAndTheArrowsDriveMeanwhile) {
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  // The instance is tested before isRace is read, so the wait also covers frames in which no
  // controller exists yet.
  ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace; }, 15));
  Press(InputKey::Right);
  EXPECT_EQ(Focused(), "") << "the pedals are on screen: the arrows drive";
  Press(InputKey::PadStart);
  EXPECT_TRUE(h.IsShown("PauseResume"));
  Press(InputKey::PadStart);
  EXPECT_FALSE(h.IsShown("PauseResume"));
}

}  // namespace
}  // namespace bb
