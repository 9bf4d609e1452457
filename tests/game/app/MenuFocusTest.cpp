// Menus without a touch: arrows move the focus between the buttons a tap
// could reach, Enter or a controller's A presses it, Start pauses.
#include <gtest/gtest.h>

#include "flows/FlowSupport.h"
#include "game/app/MenuFocus.h"
#include "game/race/MultiPlayer_Controller.h"
#include "platform/Harness.h"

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

TEST_F(Focus, OnlyButtonsATapCouldReachAndAPressesTheFocusedOne) {
  h.Load("Main_Page");
  h.Frames(2);
  EXPECT_EQ(Focused(), "") << "no focus until an arrow is pressed";
  Press(InputKey::Right);
  EXPECT_TRUE(Focused() == "PrivacyAccept" || Focused() == "PrivacyRead") << "the notice covers the page: " << Focused();
  for (int i = 0; i < 4; ++i) {
    Press(InputKey::Right);
    EXPECT_TRUE(Focused() == "PrivacyAccept" || Focused() == "PrivacyRead") << Focused();
  }
  while (Focused() != "PrivacyAccept") Press(InputKey::Left), Press(InputKey::Right);
  Press(InputKey::PadA);
  EXPECT_FALSE(h.IsShown("PrivacyNotice"));
  Press(InputKey::Down);
  EXPECT_EQ(Focused(), "PlayButton") << "the one nearest the middle first";
  Press(InputKey::Enter);
  EXPECT_TRUE(h.IsShown("ModeSelection"));
  // Only the result of both presses is checked, so the test leaves open where the first one lands.
  Press(InputKey::Left);
  Press(InputKey::Left);
  EXPECT_EQ(Focused(), "RacingMode");
  Press(InputKey::Right);
  EXPECT_EQ(Focused(), "EndlessMode");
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
