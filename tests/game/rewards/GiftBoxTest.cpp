// The gift box: choosing a box starts the gift timer; the prize is a car not
// yet owned or 500-999 coins; claiming stores it, declining stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/GifBoxMain_Controller.h"
#include "game/rewards/GifPlayAnimation_Controller.h"
#include "game/save/Keys.h"
#include "game/save/UnlockedCarList.h"
#include "platform/Animation.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// These names serve both as pictures and as the part of the ownership key that tells cars apart,
// so index 7 and "Car_7" stand for the same car.
std::string CarPicture(int i) { return "Car_" + std::to_string(i); }

// Two stages share the work: first offers three boxes, and second shows the opened one with its
// prize. Both are built inactive so that their fields are complete before they wake. The set-up
// switches on only the first; SelectedGif brings up the second.
struct GiftBoxFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  GifPlayAnimation_Controller* first = nullptr;
  GifBoxMain_Controller* second = nullptr;
  GameObject* timerObject = nullptr;

  void SetUp() override {
    e.RegisterScene("Menu", [](Engine&) {});
    e.LoadSceneNow("Menu");
    GameObject* stage1 = e.CreateObject("GiftBoxes");
    stage1->SetActive(false);
    first = stage1->AddComponent<GifPlayAnimation_Controller>();
    for (int i = 0; i < 3; ++i) {
      auto* wobble = e.CreateObject("Box" + std::to_string(i), stage1)->AddComponent<SimpleAnimation>();
      wobble->kind = AnimationKind::Swing;
      // Off at the start, so that a test can see the first stage switch the swings on.
      wobble->SetEnabled(false);
      first->BoxAnimate.emplace_back(wobble);
    }
    timerObject = e.CreateObject("GiftTimer");
    auto* timer = timerObject->AddComponent<Claimed_Controller1>();
    // This number picks the stored key, so the tests look for the started timer under
    // TimeStartOf(1).
    timer->ID = 1;
    first->GifTimerCall = timerObject;

    GameObject* stage2 = e.CreateObject("GiftOpen");
    stage2->SetActive(false);
    second = stage2->AddComponent<GifBoxMain_Controller>();
    // The position in this list is the car's index, which lets a test go from carIndex to the
    // picture and back.
    for (int i = 0; i < 78; ++i) second->VehicleSprite.push_back(CarPicture(i));
    second->GifCrossObject = stage2;
    second->GifCrossObjectbg = e.CreateObject("GiftFrame", stage2);
    auto image = [&](const std::string& name) { return e.CreateObject(name, stage2)->AddComponent<Image>(); };
    second->Vehicle = image("Prize");
    second->cover = image("Lid");
    second->box = image("Body");
    // One lid and one body for each box, in the same order: choosing box 2 shows "Lid_2" and
    // "Body_2".
    second->coverSprite = {"Lid_0", "Lid_1", "Lid_2"};
    second->boxSprite = {"Body_0", "Body_1", "Body_2"};
    second->Cash = e.CreateObject("Cash", stage2);
    second->Cashtext = e.CreateObject("CashText", second->Cash.get())->AddComponent<Text>();
    second->clainbtn = e.CreateObject("Claim", stage2);
    second->noThankx = e.CreateObject("NoThanks", stage2);
    first->gifopen = stage2;
    first->gifopenbg = second->GifCrossObjectbg;
    stage1->SetActive(true);
    h.Frames(1);
  }

  // Opens box a and lets the reveal play out.
  void Choose(int a) {
    first->SelectedGif(a);
    h.Seconds(6);
  }
  // Shows the second stage again for a new draw.
  void Redraw() {
    // The prize is drawn when the stage becomes active, so switching it off and on gives a new
    // draw without choosing a box again.
    second->gameObject()->SetActive(false);
    second->gameObject()->SetActive(true);
  }
};

TEST_F(GiftBoxFixture, ChoosingABoxOpensItAndStartsTheGiftTimer) {
  h.Seconds(0.35);
  for (auto& wobble : first->BoxAnimate) EXPECT_TRUE(wobble->enabled());
  first->SelectedGif(2);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(second->cover->sprite, "Lid_2");
  EXPECT_EQ(second->box->sprite, "Body_2");
  // The timer starts with the choice, before any prize is claimed.
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 1);
  h.Seconds(0.6);
  EXPECT_FALSE(first->gameObject()->activeSelf());
  for (auto& wobble : first->BoxAnimate) EXPECT_FALSE(wobble->enabled());
  h.Seconds(3);
  EXPECT_TRUE(second->clainbtn->activeSelf());  // shown 2.8 s into the reveal
}

TEST_F(GiftBoxFixture, CoinPrizeAddsExactlyItsAmount) {
  e.prefs().SetInt(keys::Coins, 1000);
  Choose(0);
  // The draw is random, so its result is overwritten with a known one. A cuurentId of 2 or more
  // means coins and a lower one means a car. 1000 and 742 make 1742, and the second claim must
  // leave it there.
  second->cuurentId = 2;
  second->cuurentcash = 742;
  second->OnClickClaimGif();
  second->OnClickClaimGif();  // paid once only
  EXPECT_EQ(h.StoredInt(keys::Coins), 1742);
  // The second argument is what a missing key reads as, so this holds as long as the claim has
  // added no car.
  EXPECT_EQ(h.StoredText(keys::UnlockedCars, "0,1,2"), "0,1,2");
}

TEST_F(GiftBoxFixture, CarPrizeIsSelectedListedAndOwned) {
  // The kind of prize is random, so the box is redrawn until it holds a car. The limit of 40 keeps
  // the loop finite, and the ASSERT below ends the test if none came up.
  for (int draw = 0; draw < 40; ++draw) {
    Redraw();
    if (second->cuurentId < 2) break;
  }
  ASSERT_LT(second->cuurentId, 2) << "no car drawn in 40 boxes";
  // Copied now, because the later redraws change carIndex.
  const int car = second->carIndex;
  EXPECT_EQ(second->Vehicle->sprite, CarPicture(car));
  EXPECT_GE(car, 3);
  e.prefs().SetText(keys::UnlockedCars, "0,1,2,7");
  second->OnClickClaimGif();
  EXPECT_EQ(h.StoredInt(keys::SelectedCar), car);
  EXPECT_EQ(h.StoredText(keys::UnlockedCars), "0,1,2,7," + std::to_string(car));
  EXPECT_EQ(h.StoredInt(keys::UnlockCarpercent(CarPicture(car))), 1);
  // The next box never holds that car.
  for (int draw = 0; draw < 60; ++draw) {
    Redraw();
    // Looking through the list of candidates proves more than looking at the prize: the car is
    // gone from the draw, not just missed by luck.
    for (const std::string& candidate : second->VehicleList) EXPECT_NE(candidate, CarPicture(car));
  }
}

TEST_F(GiftBoxFixture, CategoryFlagsAndTheFirstThreeCarsAreNeverPrizes) {
  // This one flag covers cars 0 to 11, the first three among them, so 78 less 12 leaves 66
  // candidates.
  e.prefs().SetInt(keys::NormalCarUnlock, 1);
  Choose(1);
  EXPECT_EQ(second->VehicleList.size(), 78u - 12u);
  for (int draw = 0; draw < 200; ++draw) {
    Redraw();
    if (second->cuurentId < 2) {
      EXPECT_GE(second->carIndex, 12);
    }
    // The remainder walks through 0 to 11 again and again, so all twelve cars are checked for an
    // ownership flag of their own: draw 25 reads "Car_1".
    EXPECT_EQ(h.StoredInt(keys::UnlockCarpercent(CarPicture(draw % 12))), 1);
  }
}

TEST_F(GiftBoxFixture, EveryCarOwnedTheBoxHoldsCoins) {
  // Ownership is set car by car here, with no category flag. No candidate is left, so each draw
  // has to fall back to coins.
  for (int i = 0; i < 78; ++i) e.prefs().SetInt(keys::UnlockCarpercent(CarPicture(i)), 1);
  for (int draw = 0; draw < 30; ++draw) {
    Redraw();
    EXPECT_GE(second->cuurentId, 2);
    EXPECT_GE(second->cuurentcash, 500);
    EXPECT_LE(second->cuurentcash, 999);
    EXPECT_EQ(second->Cashtext->text, "+" + std::to_string(second->cuurentcash));
  }
}

TEST_F(GiftBoxFixture, DecliningStoresNothingAndTheTimerRunsOn) {
  e.prefs().SetInt(keys::Coins, 5);
  Choose(0);
  second->NoThankx();
  h.Seconds(1);
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(h.StoredInt(keys::Coins), 5);
  // The default of -1 tells an untouched selection from a stored car 0.
  EXPECT_EQ(h.StoredInt(keys::SelectedCar, -1), -1);
  EXPECT_FALSE(e.prefs().HasKey(keys::UnlockedCars));
  // Declining does not give the wait back: the timer begun by the choice is still marked as
  // started.
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 1);
}

TEST_F(GiftBoxFixture, DecliningStopsTheBoxsOwnTweensAndLeavesTheScreenMoving) {
  GameObject* playButton = e.CreateObject("PlayButton");
  // It loops without end on an object outside the box, so it could only become inactive if
  // declining stopped more than the box's own tweens.
  TweenHandle pulse = DoScale(*playButton, 0.8f, 0.5f).SetLoops(-1, LoopType::Yoyo);
  Choose(0);
  // The same endless kind of tween, but on a child of the second stage, so declining has to stop
  // this one.
  TweenHandle tease = DoScale(*second->clainbtn, 1.2f, 0.45f).SetLoops(-1, LoopType::Yoyo);
  second->NoThankx();
  h.Seconds(1);
  ASSERT_FALSE(second->gameObject()->activeSelf());
  EXPECT_FALSE(tease.IsActive());
  EXPECT_TRUE(pulse.IsActive());
  // An active handle alone does not prove movement, so the scale is compared across 0.2 s as well.
  const float before = playButton->localScale.x;
  h.Seconds(0.2);
  EXPECT_NE(playButton->localScale.x, before);
}

}  // namespace
}  // namespace bb
