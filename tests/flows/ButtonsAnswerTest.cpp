// Every picture that looks like a button answers a press: it acts, or it
// says "not yet" (it wobbles with a boing and the picture that shows why
// hops), and then settles back as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/scenes/SharedOverlays.h"
#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/effects/NotYetAnswer.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"
#include "platform/WallClock.h"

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
      {"Claw_Machine", nullptr, "ClawButton", "ClawButton", "RightButton"},  // the claw is over the chute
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

// What a child can see and what is kept, one entry per object (by its place
// in the tree) and per stored key.
using Snapshot = std::map<std::string, std::string>;

std::string PathOf(const GameObject& o) {
  std::string path = o.name;
  for (const GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
  return path;
}

Snapshot Look(GameHarness& h, const std::filesystem::path& file) {
  Snapshot s;
  s["scene"] = h.engine().ActiveSceneName();
  std::map<std::string, int> seen;
  h.engine().ForEachObject([&](GameObject& o) {
    std::string key = PathOf(o);
    key += "#" + std::to_string(seen[key]++);
    std::ostringstream v;
    v << o.activeInHierarchy() << " " << o.localPosition.x << "," << o.localPosition.y << " " << o.localScale.x << ","
      << o.localScale.y << " " << o.localEulerAngles.z;
    if (auto* rt = o.GetComponent<RectTransform>()) v << " " << rt->anchoredPosition.x << "," << rt->anchoredPosition.y;
    if (auto* img = o.GetComponent<Image>()) v << " " << img->sprite << " " << img->color.a << " " << img->fillAmount;
    if (auto* t = o.GetComponent<Text>()) v << " " << t->text;
    if (auto* b = o.GetComponent<Button>()) v << " " << b->interactable;
    s[key] = v.str();
  });
  h.engine().prefs().Save();
  std::ifstream in(file);
  const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
  if (stored.is_object())
    for (const auto& [k, value] : stored.items()) s["stored " + k] = value.dump();
  return s;
}

// A menu screen as the child finds it, and how it is reached.
struct MenuScreen {
  const char* name;
  const char* scene;
  std::function<bool(GameHarness&)> open;  // after the load; false if it could not be reached
};

// Each press is played on a fresh run of the screen and compared with a run
// left alone: a button answers if, a moment or a second after the press,
// anything shown or stored differs (a not-yet answer's wobble counts). What
// differs between two runs left alone (names, timers) is not counted.
TEST(ButtonsAnswerWalk, EveryButtonOnTheMenuScreensAnswersItsPress) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "buttons-walk-settings.json";
  auto hideOffers = [](GameHarness& h) {
    for (const char* offer : {"RateUsOffer", "GiftBoxes", "AchievementPop"})
      if (GameObject* o = h.Find(offer)) o->SetActive(false);
    h.Frames(2);
    return true;
  };
  auto tapThen = [hideOffers](const char* button) {
    return [hideOffers, button](GameHarness& h) {
      if (!hideOffers(h) || !h.Tap(button)) return false;
      h.Seconds(1);
      return true;
    };
  };
  const std::vector<MenuScreen> screens = {
      {"main page", "Main_Page", hideOffers},
      {"mode choice", "Main_Page", tapThen("PlayButton")},
      {"settings", "Main_Page", tapThen("SettingsButton")},
      {"garage", "Car_Selection", hideOffers},
      {"map", "Map_Selection", hideOffers},
      {"levels", "Level_Selection", hideOffers},
      {"mini-game hub", "MiniGames", hideOffers},
      {"pre-race", "GamePlay", hideOffers},
      {"results", "GamePlay",
       [](GameHarness& h) {
         if (!h.Tap("PlayButton")) return false;
         if (!h.RunUntil([&] { return h.IsShown("GasPedal"); }, 15) || !h.Hold("GasPedal")) return false;
         const bool done = h.RunUntil([&] { return h.IsShown("Win_menu") && h.IsShown("RetryButton"); }, 90);
         h.Release("GasPedal");
         h.Seconds(3);  // every results button is in
         return done;
       }},
  };
  // One run: the screen opened, then `press` (a path) pressed or nothing;
  // what it shows a moment later and a second later; and, left alone, the
  // buttons a finger could press.
  struct Run {
    Snapshot soon, later;
    std::vector<std::string> pressable;
    bool opened = false;
  };
  auto play = [&](const MenuScreen& m, const std::string* press) {
    Run r;
    std::filesystem::remove(file);
    Car_Selection::id = 1;  // a garage visit without its coin tip
    GameManager::IsEndless = false;
    LevelComplete_Controller::rateUsId = 1;  // this finish brings the rating prompt over the results
    GameHarness h(7, file);
    h.engine().SetWallClock(std::make_unique<ManualWallClock>(1790000000, 0));
    AddAdvertCard(h.engine());  // as the game has it: a rewarded advert shows its card
    h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
    h.engine().prefs().SetInt(keys::ScrollRectMove, 1);
    h.engine().prefs().SetInt(keys::SelectLevel, 1);
    h.Load(m.scene);
    h.Seconds(1);
    r.opened = m.open(h);
    if (!r.opened) return r;
    if (!press) {
      h.engine().ForEachObject([&](GameObject& o) {
        auto* b = o.GetComponent<Button>();
        if (!(b && b->interactable) && !o.GetComponent<NotYetAnswer>()) return;
        Vec2 at;
        if (!o.activeInHierarchy() || !h.ScreenPoint(o, at) || at.x < 0 || at.y < 0 || at.x > 1920 || at.y > 1080) return;
        for (GameObject* hit = UiHitTest(h.engine(), at); hit; hit = hit->parent())
          if (hit == &o) {  // nothing covers it there
            r.pressable.push_back(PathOf(o));
            return;
          }
      }, false);
      h.Frames(2);
    } else {
      GameObject* target = nullptr;
      h.engine().ForEachObject([&](GameObject& o) {
        if (!target && o.activeInHierarchy() && PathOf(o) == *press) target = &o;
      }, false);
      Vec2 at;
      if (!target || !h.ScreenPoint(*target, at)) {
        ADD_FAILURE() << *press << " is gone";
        return r;
      }
      h.engine().input().QueuePointer({RawPointer::Down, 4242, at});
      h.Frames(1);
      h.engine().input().QueuePointer({RawPointer::Up, 4242, at});
      h.Frames(1);
    }
    h.Seconds(0.15);
    r.soon = Look(h, file);
    h.Seconds(1.05);
    r.later = Look(h, file);
    return r;
  };
  auto differs = [](const Snapshot& a, const Snapshot& b, const std::set<std::string>& noise) {
    for (const auto& [k, v] : a) {
      if (noise.count(k)) continue;
      auto it = b.find(k);
      if (it == b.end() || it->second != v) return true;
    }
    return a.size() != b.size();
  };
  auto noiseOf = [](const Snapshot& a, const Snapshot& b) {
    std::set<std::string> out;
    for (const auto& [k, v] : a)
      if (auto it = b.find(k); it == b.end() || it->second != v) out.insert(k);
    return out;
  };
  for (const MenuScreen& m : screens) {
    SCOPED_TRACE(m.name);
    const Run first = play(m, nullptr);
    ASSERT_TRUE(first.opened);
    const Run left = play(m, nullptr);
    const std::set<std::string> soonNoise = noiseOf(first.soon, left.soon), laterNoise = noiseOf(first.later, left.later);
    EXPECT_GT(first.pressable.size(), 0u);
    for (const std::string& button : first.pressable) {
      const Run pressed = play(m, &button);
      EXPECT_TRUE(differs(pressed.soon, left.soon, soonNoise) || differs(pressed.later, left.later, laterNoise))
          << button << " does nothing when pressed";
    }
  }
  Car_Selection::id = 0;
  LevelComplete_Controller::rateUsId = 0;
}

}  // namespace
}  // namespace bb
