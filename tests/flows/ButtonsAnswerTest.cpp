// Every picture that looks like a button answers a press: it acts, or it
// says "not yet" (it wobbles with a boing and the picture that shows why
// hops), and then settles back as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flows/FlowSupport.h"
#include "game/effects/NotYetAnswer.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

struct ButtonsAnswer : ::testing::Test {
  GameHarness h;
  void SetUp() override {
    Car_Selection::id = 1;  // a garage visit without its coin tip
    h.engine().prefs().SetInt(keys::ScrollRectMove, 1);
    h.engine().prefs().SetInt(keys::SelectLevel, 1);  // levels 1 and 2 open
  }
  void TearDown() override { Car_Selection::id = 0; }
  void Open(const std::string& scene, const char* show) {
    Car_Selection::id = 1;
    h.Load(scene);
    h.Seconds(1);
    // The offer pop-ups come every few screens; these presses are not for them.
    for (const char* offer : {"RateUsOffer", "GiftBoxes", "AchievementPop"})
      if (GameObject* o = h.Find(offer)) o->SetActive(false);
    if (show) h.Find(show)->SetActive(true);
    h.Frames(2);
  }
};

TEST_F(ButtonsAnswer, PicturesThatCannotActYetSayWhy) {
  const struct {
    const char* scene;
    const char* show;  // a prompt to open first
    const char* pressed;
    const char* shakes;
    const char* hops;
  } cases[] = {
      {"Car_Selection", nullptr, "Car4", "Lock4", "Price4"},
      {"Car_Selection", nullptr, "CategoryLock_Normal", "CategoryLock_Normal", "AchievementBadge"},
      {"Car_Selection", nullptr, "CategoryGift_Classic", "CategoryGift_Classic", "GiftButton"},
      {"Car_Selection", nullptr, "AchievementBadge", "AchievementBadge", "AchievementTimerText"},
      {"Main_Page", "RateUsOffer", "RateUsStar2", "RateUsStar2", "RateUsNow"},
      {"Level_Selection", nullptr, "Level5", "LevelLock5", "Level2"},
      {"GamePlay", "RateUs", "RateStar0", "RateStar0", "RateButton"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.pressed);
    Open(c.scene, c.show);
    GameObject* pressed = h.Find(c.pressed);
    GameObject* shakes = h.Find(c.shakes);
    GameObject* hops = h.Find(c.hops);
    ASSERT_TRUE(pressed && shakes && hops);
    auto* answer = pressed->GetComponent<NotYetAnswer>();
    ASSERT_NE(answer, nullptr);
    const float angle = shakes->localEulerAngles.z;
    auto lift = [](GameObject* o) { return o->GetComponent<RectTransform>()->anchoredPosition.y; };
    const float rest = lift(hops);
    const int boings = answer->sound->playCount;
    const std::string scene = h.engine().ActiveSceneName();

    ASSERT_TRUE(h.Hold(c.pressed));  // the answer comes on the press
    EXPECT_TRUE(answer->answering());
    EXPECT_EQ(answer->sound->playCount, boings + 1);
    EXPECT_EQ(answer->sound->clip, "boing");
    h.Seconds(0.12);
    EXPECT_GT(std::fabs(shakes->localEulerAngles.z - angle), 3.0f) << "it wobbles";
    EXPECT_GT(lift(hops), rest + 20) << "what shows why hops";
    ASSERT_TRUE(h.Release(c.pressed));
    h.Seconds(0.6);
    EXPECT_FALSE(answer->answering());
    EXPECT_FLOAT_EQ(shakes->localEulerAngles.z, angle) << "settled back";
    EXPECT_FLOAT_EQ(lift(hops), rest);
    EXPECT_EQ(h.engine().ActiveSceneName(), scene) << "nothing else happens";
  }
}

TEST_F(ButtonsAnswer, PicturesThatCanActDoSo) {
  float listAtOpen = 0;
  auto listX = [&] { return h.Find("CarContent")->GetComponent<RectTransform>()->anchoredPosition.x; };
  const struct {
    const char* scene;
    const char* pressed;
    std::function<bool()> acted;
  } cases[] = {
      {"Car_Selection", "SwipeHint", [&] { return listX() < listAtOpen - 1000; }},
      {"Car_Selection", "Price1", [&] { return h.StoredInt(keys::SelectedCar) == 1 && h.IsShown("Loading"); }},
      {"Car_Selection", "Car2", [&] { return h.StoredInt(keys::SelectedCar) == 2 && h.IsShown("Loading"); }},
      {"Level_Selection", "Level2", [&] { return h.StoredInt(keys::SelectedLevel) == 1 && h.IsShown("Loading"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.pressed);
    h.engine().prefs().SetInt(keys::SelectedCar, 0);
    Open(c.scene, nullptr);
    if (h.Find("CarContent")) listAtOpen = listX();
    auto* answer = h.Find(c.pressed)->GetComponent<NotYetAnswer>();
    ASSERT_TRUE(h.Tap(c.pressed));
    EXPECT_TRUE(h.RunUntil(c.acted, 1));
    if (answer) {
      EXPECT_FALSE(answer->answering()) << "a usable button acts and does not say not yet";
    }
  }
}

// The arrow glides the list on screen by screen and, from the end, back to the start.
TEST_F(ButtonsAnswer, GarageArrowWalksTheWholeList) {
  Open("Car_Selection", nullptr);
  auto* rt = h.Find("CarContent")->GetComponent<RectTransform>();
  const float start = rt->anchoredPosition.x;
  float last = start;
  int presses = 0;
  for (; presses < 30; ++presses) {
    ASSERT_TRUE(h.Tap("SwipeHint"));
    h.Seconds(0.8);
    if (rt->anchoredPosition.x > last) break;  // back to the start
    EXPECT_LT(rt->anchoredPosition.x, last);
    last = rt->anchoredPosition.x;
  }
  EXPECT_NEAR(last, -start, 1) << "the last press reached the end";
  EXPECT_NEAR(rt->anchoredPosition.x, start, 1);
  EXPECT_GT(presses, 5);
}

}  // namespace
}  // namespace bb
