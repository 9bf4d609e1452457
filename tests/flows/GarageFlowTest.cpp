// The garage played as a child would: the unlocked and locked cars, buying
// with the coins there are (or not quite), choosing a car, the visit counter,
// the first-visit glide, the category panels and the list under a finger.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/ScrollRect.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Every test gets a new harness and with it freshly applied start-up defaults, but
// Car_Selection::id is static and outlives the harness. SetUp and TearDown therefore both set it,
// so that no test inherits the visit count of the one before.
struct GarageFlow : ::testing::Test {
  GameHarness h;
  void SetUp() override {
    Car_Selection::id = 1;  // a visit that shows no pop-up
    // Marks the first-visit glide as already done; otherwise the list would be moving by itself
    // while a test taps cars or measures its position.
    h.engine().prefs().SetInt(keys::ScrollRectMove, 1);
  }
  void TearDown() override { Car_Selection::id = 0; }

  void Open() {
    h.Load("Car_Selection");
    h.Frames(12);
  }
  // k counts from 0 and must name a car on the screen (0 to 77), as the result of Find is used
  // unchecked.
  Button* CarButton(int k) { return h.Find("Car" + std::to_string(k))->GetComponent<Button>(); }
  // True only when all four signs agree: a live button, no lock, the tick in place of the price
  // icon and no price amount. False means that at least one is missing, not that the car looks
  // fully locked, so a test that cares about the lock checks it separately.
  bool Unlocked(int k) {
    return CarButton(k)->interactable && !h.IsShown("Lock" + std::to_string(k)) &&
           h.Find("Price" + std::to_string(k))->GetComponent<Image>()->sprite == "Icon_Check" &&
           !h.IsShown("PriceAmount" + std::to_string(k));
  }
  // Falls as the list moves on to later cars: about 10236 at the start, about -10079 at the far
  // end of the glide.
  float ListX() { return h.Find("CarContent")->GetComponent<RectTransform>()->anchoredPosition.x; }
};

TEST_F(GarageFlow, StoredListUnlocksItsCarsOnly) {
  const struct {
    const char* stored;
    std::vector<int> unlocked;
  } cases[] = {
      {nullptr, {0, 1, 2}},
      {"0,1,2,5,5", {0, 1, 2, 5}},
      {"0,1,2,x,900,-3,,77", {0, 1, 2, 77}},  // a damaged list keeps what it can
  };
  for (const auto& c : cases) {
    // The harness is shared by all cases, so the list of the previous case has to go; the nullptr
    // case then runs with no stored list at all.
    h.engine().prefs().DeleteKey(keys::UnlockedCars);
    if (c.stored) h.engine().prefs().SetText(keys::UnlockedCars, c.stored);
    Open();
    for (int k = 0; k < 78; ++k) {
      bool expected = std::find(c.unlocked.begin(), c.unlocked.end(), k) != c.unlocked.end();
      EXPECT_EQ(Unlocked(k), expected) << (c.stored ? c.stored : "(none)") << " car " << k;
      EXPECT_EQ(h.IsShown("Lock" + std::to_string(k)), !expected) << k;
    }
    // The last car of each case (2, 5, then 77) must also have its own per-picture flag set, not
    // just look unlocked.
    std::string picture = Car_Selection::instance->PictureOf(c.unlocked.back());
    EXPECT_EQ(h.StoredInt(keys::UnlockCarpercent(picture)), 1);
  }
}

TEST_F(GarageFlow, BuyingWithTheCoinsThereAre) {
  const struct {
    int coinsOverPrice;
    // What is left after a purchase equals coinsOverPrice: the exact price leaves 0 and 500 more
    // leaves 500, while one coin short is refused and the balance stays whole.
    bool bought;
  } cases[] = {{0, true}, {-1, false}, {500, true}};
  for (const auto& c : cases) {
    h.engine().prefs().DeleteKey(keys::UnlockedCars);
    Open();
    // The price is read from the loaded screen, after Open, so the cases hold whatever car 7
    // costs.
    int carPrice = Car_Selection::instance->Car_CutomPrice[7];
    int coins = carPrice + c.coinsOverPrice;
    h.engine().prefs().SetInt(keys::Coins, coins);
    // A choice other than car 7, so that a purchase which also selected the car would show up
    // below.
    h.engine().prefs().SetInt(keys::SelectedCar, 1);
    ASSERT_TRUE(h.Tap("Price7"));
    h.Frames(2);
    EXPECT_EQ(Unlocked(7), c.bought) << c.coinsOverPrice;
    EXPECT_EQ(h.IsShown("Notenough"), !c.bought);
    EXPECT_EQ(h.StoredInt(keys::Coins), c.bought ? c.coinsOverPrice : coins);
    EXPECT_EQ(h.StoredText(keys::UnlockedCars, "0,1,2"), c.bought ? "0,1,2,7" : "0,1,2");
    if (c.bought) {
      EXPECT_EQ(h.Label("WalletCoins"), std::to_string(c.coinsOverPrice));
    }
    EXPECT_EQ(h.StoredInt(keys::SelectedCar), 1) << "a purchase does not choose the car";
    if (!c.bought) {
      ASSERT_TRUE(h.Tap("NotenoughClose"));
      EXPECT_FALSE(h.IsShown("Notenough"));
    } else {
      // The owned tick chooses the car, as its card does: no second purchase.
      ASSERT_TRUE(h.Tap("Price7"));
      h.Frames(2);
      EXPECT_EQ(h.StoredInt(keys::SelectedCar), 7);
      EXPECT_TRUE(h.IsShown("Loading"));
      EXPECT_EQ(h.StoredInt(keys::Coins), c.coinsOverPrice);
      EXPECT_EQ(h.StoredText(keys::UnlockedCars, "0,1,2"), "0,1,2,7");
    }
  }
}

TEST_F(GarageFlow, ChoosingCarNumberFiveLeadsToTheMapScreen) {
  // Index 4 is the fifth car and is not among the default 0, 1 and 2, so the stored list has to
  // unlock it first.
  h.engine().prefs().SetText(keys::UnlockedCars, "0,1,2,4");
  Open();
  EXPECT_FALSE(h.IsShown("Loading"));
  ASSERT_TRUE(h.Tap("Car4"));
  EXPECT_EQ(h.StoredInt(keys::SelectedCar), 4);
  EXPECT_TRUE(h.IsShown("Loading"));
  EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() != "Car_Selection"; }, 6));
  EXPECT_EQ(h.engine().ActiveSceneName(), "Map_Selection");
}

TEST_F(GarageFlow, LockedCarCannotBeChosen) {
  Open();
  h.Tap("Car9");
  EXPECT_EQ(h.StoredInt(keys::SelectedCar), 0);
  EXPECT_FALSE(h.IsShown("Loading"));
}

TEST_F(GarageFlow, CoinTipOnTheFirstOfEveryThreeVisits) {
  // Starts the count at 0; it then runs on through the five loads, so the tip comes on visits 1
  // and 4.
  Car_Selection::id = 0;
  const bool expected[] = {true, false, false, true, false};
  for (bool shown : expected) {
    Open();
    EXPECT_EQ(h.IsShown("UnlockCoins"), shown);
  }
}

TEST_F(GarageFlow, FirstVisitGlidesAcrossAndBackOnce) {
  h.engine().prefs().DeleteKey(keys::ScrollRectMove);
  // Loads without Open, whose 12 frames would already have moved the gliding list before its start
  // is read.
  h.Load("Car_Selection");
  const float start = ListX();
  h.Seconds(3.1);
  EXPECT_NEAR(ListX(), -10079, 1);
  h.Seconds(3.2);
  EXPECT_NEAR(ListX(), 10236.34f, 1);
  EXPECT_EQ(h.StoredInt(keys::ScrollRectMove), 1);
  EXPECT_NEAR(start, 10236.34f, 1) << "the glide ends where the list starts";
  Open();
  // Long enough for a second glide to be well away from the start, as the far end is reached after
  // about 3 s.
  h.Seconds(4);
  EXPECT_NEAR(ListX(), start, 0.5f) << "no second glide";
}

TEST_F(GarageFlow, CategoryFlagsOpenTheirCategory) {
  const struct {
    const char* flag;
    int value;
    int first, last;
    const char* tag;
  } cases[] = {
      {keys::NormalCarUnlock, 1, 0, 11, "CategoryLock_Normal"},
      {keys::ClassicCarUnlock, 1, 12, 23, "CategoryLock_Classic"},
      {keys::ClassicCarUnlock, 2, 12, 23, "CategoryLock_Classic"},
  };
  for (const auto& c : cases) {
    h.engine().prefs().DeleteKey(keys::NormalCarUnlock);
    h.engine().prefs().DeleteKey(keys::ClassicCarUnlock);
    h.engine().prefs().SetInt(c.flag, c.value);
    Open();
    bool open = c.value == 1;
    // Cars 0 to 2 are unlocked by default, whatever the flag says; in the classic range k < 3
    // never holds, so the flag alone decides.
    for (int k = c.first; k <= c.last; ++k) EXPECT_EQ(Unlocked(k), open || k < 3) << c.flag << " " << k;
    EXPECT_EQ(h.IsShown(c.tag), !open);
    EXPECT_FALSE(Unlocked(24)) << "other categories stay locked";
    EXPECT_EQ(h.StoredText(keys::UnlockedCars, "0,1,2"), "0,1,2") << "the panels store nothing";
  }
}

TEST_F(GarageFlow, DragMovesTheListAndChoosesNothing) {
  Open();
  const float before = ListX();
  Vec2 p;
  ASSERT_TRUE(h.ScreenPoint(*h.Find("Car1"), p));
  Engine& e = h.engine();
  e.input().QueuePointer({RawPointer::Down, 1, p});
  h.Frames(1);
  for (int i = 1; i <= 10; ++i) {
    // Ten steps of 40, one per frame, make 400 in all; the list is expected 376 from where it
    // began, give or take 30.
    e.input().QueuePointer({RawPointer::Move, 1, {p.x - 40.0f * static_cast<float>(i), p.y}});
    h.Frames(1);
  }
  e.input().QueuePointer({RawPointer::Up, 1, {p.x - 400, p.y}});
  h.Frames(1);
  const float dragged = ListX();
  EXPECT_NEAR(dragged, before - 400 + 24, 30) << "the list follows the finger once it drags";
  h.Seconds(1);
  EXPECT_LT(ListX(), dragged - 100) << "a flick keeps it gliding";
  EXPECT_FALSE(h.IsShown("Loading")) << "a drag is not a tap";

  // The wheel and the arrow keys move it too; the start is a hard stop.
  float x = ListX();
  e.input().AddWheel(-3);
  h.Seconds(2);
  EXPECT_GT(ListX(), x);
  h.Key(InputKey::Left, true);
  // Held long enough to run into the start of the list, where it must rest at its opening position
  // and not beyond.
  h.Seconds(8);
  h.Key(InputKey::Left, false);
  h.Frames(1);
  EXPECT_NEAR(ListX(), before, 0.5f);
  h.Key(InputKey::Right, true);
  h.Seconds(1);
  h.Key(InputKey::Right, false);
  EXPECT_LT(ListX(), before - 1000);
}

TEST_F(GarageFlow, BackKeyClosesThePopUpFirst) {
  Car_Selection::id = 0;
  Open();
  ASSERT_TRUE(h.IsShown("UnlockCoins"));
  h.Back();
  EXPECT_FALSE(h.IsShown("UnlockCoins"));
  EXPECT_EQ(h.engine().ActiveSceneName(), "Car_Selection");
}

}  // namespace
}  // namespace bb
