// The rewards on the menu screens: the offer cycle's pop-ups, the gift button
// and trophy badge, and the grown-ups' switch for advert cards.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/rewards/PopupTurn.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// A menu screen opened at a step of the offer cycle.
struct MenuVisit {
  GameHarness h;
  void Open(int showing, const std::string& scene = "Main_Page") {
    h.engine().prefs().SetInt(keys::PrivacyPolicy, 1);
    h.engine().prefs().SetInt(keys::RandomSelected, showing);
    h.Load(scene);
    h.Frames(2);
    if (h.IsShown("UnlockCoins")) h.Tap("UnlockCoinsClose");  // the garage's own tip
  }
  std::string Scene() { return h.engine().ActiveSceneName(); }
};
struct MenuRewards : ::testing::Test, MenuVisit {};

// The other menu screens and where their back button leads.
struct MenuScreen {
  const char* scene;
  const char* backTo;
};
constexpr MenuScreen kMenuScreens[] = {
    {"Car_Selection", "Main_Page"}, {"Map_Selection", "Car_Selection"}, {"Level_Selection", "Map_Selection"}};

// The garage, map and level screens carry the gift button and the trophy
// badge but no offers: showing them moves the offer cycle on by nothing. The
// gift boxes the button opens close by the back key without leaving the
// screen; with nothing over the screen the key leaves it as its back button does.
TEST_F(MenuRewards, GarageMapAndLevelScreensTakeNoOfferStepAndTheBackKeyClosesTheGiftBoxes) {
  for (const MenuScreen& m : kMenuScreens) {
    SCOPED_TRACE(m.scene);
    for (int showing : {0, 3, 4}) {
      Open(showing, m.scene);
      h.Seconds(1);
      EXPECT_EQ(h.StoredInt(keys::RandomSelected), showing);
      EXPECT_FALSE(h.IsShown("RateUsOffer"));
      EXPECT_FALSE(h.IsShown("GiftBoxes"));
    }
    EXPECT_TRUE(h.IsShown("AchievementTimer"));
    ASSERT_TRUE(h.Tap("GiftButton"));
    EXPECT_TRUE(h.IsShown("GiftBoxes"));
    h.Back();
    h.Frames(2);
    EXPECT_FALSE(h.IsShown("GiftBoxes"));
    EXPECT_EQ(Scene(), m.scene);

    h.Back();
    EXPECT_TRUE(h.RunUntil([&] { return Scene() == m.backTo; }, 5)) << "on " << Scene();
  }
}

// On the main page the back key first closes what is open over the page,
// topmost first, and asks whether to leave only when nothing is: the exit
// question never comes up hidden under a pop-up the child is closing.
TEST(MainPageBackKey, ClosesWhatIsOpenBeforeAskingToLeave) {
  const struct {
    const char* name;
    int showing;                    // step of the offer cycle on arrival
    std::vector<const char*> taps;  // what the child opens
    const char* closes;             // shown, and gone after one back key
    const char* staysOpen;          // still shown after it (nullptr: none)
  } cases[] = {
      {"settings", 0, {"SettingsButton"}, "SettingsPanel", nullptr},
      {"gate over settings", 0, {"SettingsButton", "SettingsPrivacy"}, "ParentalGate", "SettingsPanel"},
      {"gate of more games", 0, {"MoreGamesButton"}, "ParentalGate", nullptr},
      {"modes", 0, {"PlayButton"}, "ModeSelection", nullptr},
      {"rating panel", 0, {"RateButton"}, "RatePanel", nullptr},
      {"rating offer", 3, {}, "RateUsOffer", nullptr},
      {"gift boxes", 4, {}, "GiftBoxes", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuVisit m;
    m.Open(c.showing);
    GameHarness& h = m.h;
    for (const char* t : c.taps) ASSERT_TRUE(h.Tap(t)) << t;
    h.Frames(2);
    ASSERT_TRUE(h.IsShown(c.closes));
    h.Back();
    h.Frames(2);
    EXPECT_FALSE(h.IsShown(c.closes));
    if (c.staysOpen) { EXPECT_TRUE(h.IsShown(c.staysOpen)); }
    EXPECT_FALSE(h.IsShown("ExitPanel"));
    EXPECT_EQ(m.Scene(), "Main_Page");
  }
  // While a chosen box opens the key waits, and asks nothing either.
  {
    MenuVisit m;
    m.Open(4);
    ASSERT_TRUE(m.h.Tap("GiftBox1"));
    m.h.Seconds(1);
    ASSERT_TRUE(m.h.IsShown("GiftOpen"));
    m.h.Back();
    m.h.Frames(2);
    EXPECT_TRUE(m.h.IsShown("GiftOpen"));
    EXPECT_FALSE(m.h.IsShown("ExitPanel"));
  }
  // With nothing open the key asks.
  MenuVisit m;
  m.Open(0);
  m.h.Back();
  m.h.Frames(2);
  EXPECT_TRUE(m.h.IsShown("ExitPanel"));
}

// The rate button asks a grown-up first; the back key closes the gate. While
// the chosen box opens, the key waits: leaving then would lose the prize.
TEST_F(MenuRewards, RatingGateAndOpeningBoxHoldTheBackKey) {
  Open(3);
  ASSERT_TRUE(h.Tap("RateUsNow"));
  EXPECT_TRUE(h.IsShown("ParentalGate"));
  h.Back();
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("ParentalGate"));
  EXPECT_EQ(h.StoredInt(keys::AppRate), 0);
  EXPECT_EQ(Scene(), "Main_Page");

  Open(0, "Car_Selection");
  ASSERT_TRUE(h.Tap("GiftButton"));
  ASSERT_TRUE(h.Tap("GiftBox1"));
  h.Seconds(1);
  ASSERT_FALSE(h.IsShown("GiftBoxes"));
  ASSERT_TRUE(h.IsShown("GiftOpen"));
  h.Back();
  h.Seconds(1);
  EXPECT_TRUE(h.IsShown("GiftOpen"));
  EXPECT_EQ(Scene(), "Car_Selection");
  EXPECT_GT(h.StoredInt(keys::TimeStartOf(1)), 0) << "the box choice started the gift timer";
}

// The gift button and the trophy badge, with their countdowns, leave every
// button of the screen free to tap and every map's record badge clear to see,
// and every reward button is big enough for a small hand.
TEST_F(MenuRewards, RewardPiecesLeaveTheScreensButtonsFree) {
  struct Box {
    float x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  };
  auto boxOf = [](const GameObject& o) {
    UiFrame f = ComputeUiFrame(o);
    Vec2 c = f.Center();
    Vec2 half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
    return Box{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
  };
  const std::vector<std::string> ours = {"GiftTimer", "AchievementTimer", "GiftCountdown", "AchievementTimerText"};
  auto recordBadge = [](const GameObject& o) {
    return o.name.size() > 9 && o.name.rfind("MapRecord", 0) == 0 && std::isdigit(static_cast<unsigned char>(o.name[9]));
  };
  std::vector<std::pair<std::string, bool>> visits;  // scene, endless drive
  for (const MenuScreen& m : kMenuScreens) visits.emplace_back(m.scene, false);
  visits.emplace_back("Map_Selection", true);  // the maps show their records
  for (const auto& [scene, endless] : visits) {
    SCOPED_TRACE(scene + (endless ? " (endless)" : ""));
    GameManager::IsEndless = endless;
    Open(0, scene);
    h.Seconds(2);  // the cards have popped in
    std::vector<Box> pieces;
    for (const auto& name : ours) {
      GameObject* o = h.engine().FindIncludingInactive(name);
      ASSERT_NE(o, nullptr) << name;
      pieces.push_back(boxOf(*o));
    }
    int others = 0;
    h.engine().ForEachObject([&](GameObject& o) {
      if (!(o.GetComponent<Button>() || recordBadge(o)) || !o.GetComponent<RectTransform>()) return;
      bool reward = false;
      for (GameObject* p = &o; p; p = p->parent())
        for (const char* root : {"GiftTimer", "GiftBoxes", "GiftOpen", "RateUsOffer", "AchievementPop", "ParentalGate"})
          reward = reward || p->name == root;
      if (reward) {
        const Vec2 size = ComputeUiFrame(o).size;
        EXPECT_GE(std::min(size.x, size.y), 145.0f) << o.name;
        return;
      }
      if (!o.activeInHierarchy()) return;
      ++others;
      for (const Box& b : pieces) EXPECT_FALSE(b.Overlaps(boxOf(o))) << "covers " << o.name;
    });
    EXPECT_GT(others, 1);
  }
  GameManager::IsEndless = false;
}

TEST_F(MenuRewards, OfferCycleShowsTheRatingThenTheGiftBox) {
  Open(3);
  EXPECT_TRUE(h.IsShown("RateUsOffer"));
  EXPECT_FALSE(h.IsShown("GiftBoxes"));
  ASSERT_TRUE(h.Tap("RateUsNow"));
  EXPECT_TRUE(h.IsShown("ParentalGate"));  // rating is for grown-ups
  Open(4);
  h.Seconds(kQuietAfterPress);  // the gift box waits a moment after the last tap
  EXPECT_FALSE(h.IsShown("RateUsOffer"));
  EXPECT_TRUE(h.IsShown("GiftBoxes"));
  EXPECT_TRUE(h.IsShown("GiftButton"));
  EXPECT_TRUE(h.IsShown("AchievementTimer"));
}

TEST_F(MenuRewards, GrownUpSwitchTurnsAdvertCardsOffBehindTheGate) {
  Open(0);
  ASSERT_TRUE(h.Tap("SettingsButton"));
  ASSERT_TRUE(h.Tap("SettingsGrownUps"));
  EXPECT_TRUE(h.IsShown("ParentalGate"));
  EXPECT_FALSE(h.IsShown("GrownUpsPage"));
  h.Hold("GateSpotA");
  h.Hold("GateSpotB");
  h.Seconds(3.1);
  h.Release("GateSpotA");
  h.Release("GateSpotB");
  ASSERT_TRUE(h.IsShown("GrownUpsPage"));
  EXPECT_EQ(h.StoredInt(keys::AdvertCardsOff), 0);
  ASSERT_TRUE(h.Tap("AdvertsOff"));
  EXPECT_EQ(h.StoredInt(keys::AdvertCardsOff), 1);
  h.Frames(1);
  EXPECT_EQ(h.Find("AdvertsOff")->GetComponent<Image>()->sprite, "Button_Green");
  EXPECT_EQ(h.Find("AdvertsOn")->GetComponent<Image>()->sprite, "Button_Blue");
}

}  // namespace
}  // namespace bb
