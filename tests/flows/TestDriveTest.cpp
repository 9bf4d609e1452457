// The test drive scene played through its pedals: with the gas held from the
// start the car reaches the target, brakes there, and 6 units on the level
// finishes; pickups on the way fill the wallet.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "game/tracks/Active_Level.h"
#include "platform/AudioSource.h"
#include "platform/Ui.h"

namespace bb {
namespace {

constexpr int kTarget = 400;  // the test drive's finish

struct TestDrive : ::testing::Test {
  GameHarness h;
  Engine& e = h.engine();
  GameManager* manager = nullptr;
  AudioSource* brakeSound = nullptr;
  int coinsAtStart = 0;

  void SetUp() override {
    GameManager::IsEndless = false;
    coinsAtStart = h.StoredInt(keys::Coins);
    h.Load("GamePlayTest");
    // The level screen's brake sound, as the career scene has it.
    GameObject* level = e.CreateObject("ActiveLevel");
    brakeSound = level->AddComponent<AudioSource>();
    level->AddComponent<Active_Level>()->brakeSound = brakeSound;
    // The pedals find the car 0.3 s after the start; a press before that is lost.
    h.Seconds(0.5);
    manager = e.FindWithTag("GameManager")->GetComponent<GameManager>();
  }
  CarController* Car() { return MultiPlayer_Controller::instance ? MultiPlayer_Controller::instance->playerCar.get() : nullptr; }
  AudioSource* Crowd() { return e.Find("Crowd")->GetComponent<AudioSource>(); }
  AudioSource* CoinSound() { return e.Find("CoinSound")->GetComponent<AudioSource>(); }
  // One physics step per frame, so the car's x before a frame is the x its
  // step sees.
  void Step() { e.Frame(0.02); }
};

TEST_F(TestDrive, GasHeldReachesTheTargetBrakesAndFinishesSixUnitsOn) {
  ASSERT_EQ(manager->targetDistance, kTarget);
  ASSERT_TRUE(h.Hold("GasPedal"));
  CarController* car = Car();
  ASSERT_NE(car, nullptr);
  GameObject* body = car->gameObject();
  GameObject* camera = e.Find("Main Camera");

  float xBefore = body->position().x;
  int steps = 0;
  bool braked = false;
  while (!manager->IsFinish && steps < 60 * 50) {
    xBefore = body->position().x;
    Step();
    ++steps;
    if (!braked && xBefore >= kTarget) {
      braked = true;
      EXPECT_EQ(car->maxSpeed, 0);
      EXPECT_EQ(car->motorPower, 0);
      EXPECT_EQ(brakeSound->playCount, 1);
      EXPECT_FALSE(manager->IsFinish) << "finished at the target itself";
    }
    if (xBefore < kTarget) {
      EXPECT_EQ(brakeSound->playCount, 0) << "braked early at x " << xBefore;
    }
  }
  ASSERT_TRUE(manager->IsFinish) << "stuck at x " << body->position().x;
  EXPECT_TRUE(braked);
  EXPECT_GE(xBefore, kTarget + 6.0f);
  EXPECT_LT(xBefore, kTarget + 7.0f) << "finished late";
  EXPECT_TRUE(SmoothFollow2D::isGameOver);
  const int sceneIndex = e.ActiveSceneIndex();
  EXPECT_EQ(h.StoredInt(keys::BestDistance(sceneIndex - 1), -1), static_cast<int>(std::ceil(xBefore)));
  EXPECT_EQ(Crowd()->playCount, 1);
  EXPECT_EQ(car->EngineSoundS->volume(), 0);

  // Later steps repeat nothing, and the camera stays put.
  const float cameraX = camera->position().x;
  h.Seconds(3);
  EXPECT_EQ(brakeSound->playCount, 1);
  EXPECT_EQ(Crowd()->playCount, 1);
  EXPECT_FLOAT_EQ(camera->position().x, cameraX);
}

TEST_F(TestDrive, PickupsOnTheWayFillTheWalletAndTheReadoutOnlyGrows) {
  ASSERT_TRUE(h.Hold("GasPedal"));
  GameObject* fuel = e.FindIncludingInactive("Fuel");
  int shown = 0;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        const int now = std::stoi(h.Label("DistanceText"));
        EXPECT_GE(now, shown) << "the readout went back";
        shown = now;
        return manager->IsFinish;
      },
      60));
  // The fuel can is collected with a sound and nothing for the wallet.
  EXPECT_FALSE(fuel->activeSelf());
  int coinsTaken = 0;
  for (int i = 0; i < 20; ++i) coinsTaken += e.FindIncludingInactive("Coin" + std::to_string(i))->activeSelf() ? 0 : 1;
  EXPECT_GT(coinsTaken, 0);
  EXPECT_EQ(h.StoredInt(keys::Coins), coinsAtStart + 10 * coinsTaken);
  EXPECT_EQ(h.Label("CoinText"), std::to_string(coinsAtStart + 10 * coinsTaken));
  EXPECT_EQ(CoinSound()->playCount, coinsTaken + 1);
  EXPECT_GE(shown, kTarget);
}

}  // namespace
}  // namespace bb
