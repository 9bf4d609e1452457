// A car won from the gift box or the unlock meter, or bought with coins,
// gets its moment: over a dimmed screen it bounces in with confetti and a
// cheer, and only then does the screen move on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/CarCatalogue.h"
#include "content/scenes/SharedOverlays.h"
#include "content/scenes/SharedRewards.h"
#include "flows/FlowSupport.h"
#include "game/garage/Car_Selection.h"
#include "game/rewards/CarWonCheer.h"
#include "game/rewards/GifBoxMain_Controller.h"
#include "game/save/Keys.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

const std::string& Picture(int car) { return Cars()[static_cast<std::size_t>(car)].picture; }

struct CarWonMoment : ::testing::Test {
  GameHarness h{11};
  SettingsStore& Prefs() { return h.engine().prefs(); }
  void SetUp() override {
    AddAdvertCard(h.engine());
    Car_Selection::id = 1;  // a garage visit without its coin tip
    Prefs().SetInt(keys::ScrollRectMove, 1);
    h.engine().RegisterScene("RewardsHost", [](Engine& en) {
      GameObject* canvas = ui::Canvas(en, "Canvas");
      AddRewardPanels(en, canvas, ui::At(1, 1, -140, -300, 170, 170), ui::At(1, 1, -140, -560, 170, 170));
    });
  }
  void TearDown() override { Car_Selection::id = 0; }

  // The gift box opened and chosen; the prize is made a car (car 6).
  void WinFromTheGiftBox() {
    Prefs().SetInt(keys::RandomSelected, 4);  // this showing offers the gift box
    h.Load("RewardsHost");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("GiftBox2"));
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("GiftClaim"); }, 6));
    GifBoxMain_Controller* gift = GifBoxMain_Controller::instance.get();
    gift->cuurentId = 0;
    gift->carIndex = 6;
    gift->Vehicle->sprite = Picture(6);
    ASSERT_TRUE(h.Tap("GiftClaim"));
  }
  // The meter at a hundred: its claim brings car 3.
  void WinFromTheMeter() {
    Prefs().SetInt(keys::PercentageCoun, 75);
    Prefs().SetFloat(keys::FillImage, 0.75f);
    Prefs().SetInt(keys::CurrentCount, 75);
    h.Load("GamePlay");
    h.Frames(2);
    h.Find("UnlockMeter")->SetActive(true);
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("MeterClaim"); }, 5));
    h.Seconds(0.6);
    ASSERT_TRUE(h.Tap("MeterClaim"));
    ASSERT_TRUE(WatchTheAdvertCard(h)) << "the claim plays the advert the child chose";
  }
  // Car 4 bought with the coins it costs.
  void BuyInTheGarage() {
    h.Load("Car_Selection");
    h.Seconds(1);
    Prefs().SetInt(keys::Coins, Car_Selection::instance->Car_CutomPrice[4]);
    ASSERT_TRUE(h.Tap("Price4"));
  }
};

TEST_F(CarWonMoment, TheCarBouncesInWithACheerBeforeTheScreenMovesOn) {
  const struct {
    const char* way;
    void (CarWonMoment::*win)();
    int car;
    bool movesOn;  // the screen comes again once the moment is over
  } cases[] = {
      {"gift box", &CarWonMoment::WinFromTheGiftBox, 6, true},
      {"meter", &CarWonMoment::WinFromTheMeter, 3, true},
      {"garage", &CarWonMoment::BuyInTheGarage, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Prefs().DeleteAll();
    Prefs().SetInt(keys::ScrollRectMove, 1);
    Car_Selection::id = 1;
    (this->*c.win)();
    if (HasFatalFailure()) return;
    Ref<GameObject> screen = h.Find("CarWonCanvas");
    ASSERT_TRUE(screen);
    auto* cheer = screen->GetComponent<CarWonCheer>();
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("CarWon"); }, 3)) << "the advert, if any, comes first";
    EXPECT_EQ(h.Find("CarWonCar")->GetComponent<Image>()->sprite, Picture(c.car));
    EXPECT_EQ(cheer->cheer->playCount, 1);
    EXPECT_EQ(cheer->cheer->clip, "cheer");
    EXPECT_TRUE(cheer->confetti->isPlaying());
    h.Seconds(0.35);
    EXPECT_GT(h.Find("CarWonCar")->localScale.x, 1.05f) << "it grows in past its size";
    h.Seconds(1.2);
    EXPECT_TRUE(h.IsShown("CarWon"));
    EXPECT_EQ(h.Find("CarWonCanvas"), screen.get()) << "the screen waits for the moment";
    ASSERT_TRUE(h.RunUntil([&] { return !screen || !screen->FindChild("CarWon")->activeSelf(); }, 2));
    if (c.movesOn) {
      EXPECT_TRUE(h.RunUntil([&] { return !screen || h.Find("CarWonCanvas") != screen.get(); }, 2)) << "then it moves on";
    } else {
      h.Seconds(1);
      EXPECT_EQ(h.Find("CarWonCanvas"), screen.get());
    }
    EXPECT_NE(h.StoredText(keys::UnlockedCars, "0,1,2").find(std::to_string(c.car)), std::string::npos);
  }
}

}  // namespace
}  // namespace bb
