// The car's motor easing, power cut, jump and computer driver, on a real car
// template on flat ground; the pedals and the upgrade loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/CarTemplates.h"
#include "game/driving/CarController.h"
#include "game/driving/CarInput.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/garage/UpgradeLoader.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Seconds in one physics step. The expected motor speeds below are worked out from it, so it must
// match the step the engine really takes.
constexpr float kStep = 0.02f;

// Flat ground, the gameplay manager with its jump button, one car.
struct Drive {
  Harness h;
  // Bound to the harness's engine, so it has to stay declared after h: members are initialised in
  // order of declaration.
  Engine& e = h.engine();
  GameManager* manager = nullptr;
  Button* jump = nullptr;
  CarController* car = nullptr;
  Rigidbody2D* body = nullptr;

  explicit Drive(float carY = 1.5f, bool ai = false) {
    // These flags are static and outlive a Harness, so a value left by an earlier test would carry
    // over into this one.
    GameManager::IsEndless = false;
    SmoothFollow2D::isGameOver = false;
    GameObject* ground = e.CreateObject("Ground");
    ground->tag = "Ground";
    ground->AddComponent<ChainCollider2D>()->points = {{600, 0}, {-100, 0}};
    GameObject* gm = e.CreateObject("GameManager");
    gm->tag = "GameManager";
    manager = gm->AddComponent<GameManager>();
    manager->targetDistance = 100000;  // far away unless a test moves it
    jump = e.CreateObject("Jump")->AddComponent<Button>();
    // Button and target distance are in place before the first frame runs, since the constructor
    // itself runs none.
    manager->Jump = jump;
    GameObject* root = e.Instantiate(CarTemplate(0), {0, carY, 0});
    // The controller sits below the template's root, on the same object as the rigid body.
    // Position and velocity are therefore read there and not from the root.
    car = root->GetComponentInChildren<CarController>();
    body = car->GetComponent<Rigidbody2D>();
    car->isAI = ai;
    // Called directly instead of waiting for the game to do it: it gives the car its race values,
    // power 2500 and top speed 30.
    car->waitPower();
  }
  // One frame of exactly one physics step.
  void Step() { e.Frame(kStep); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  float X() const { return car->gameObject()->position().x; }
};

// One physics step of the motor from a known state: what the step eases to.
struct EaseCase {
  const char* name;
  bool airborne;
  bool ai;
  float hori;   // pedal state
  float speed;  // signed speed seen by the step
  // Expected motor speed after the step, from m0 = -1000 and power 2500.
  float expected;
};

// Negative motor speed drives forwards. A step moves the motor by (target - m0) * step * rate: gas
// gives -1000 + (-1500) * 0.028 = -1042, reverse gives -1000 + 3500 * 0.028 = -902, and no pedal
// gives -1000 * 0.994 = -994.
constexpr float kM0 = -1000, kP = 2500;
const EaseCase kEaseCases[] = {
    {"gas on the ground eases towards -power", false, false, 1, 5, kM0 + (-kP - kM0) * kStep * 1.4f},
    {"gas above top speed: power cut, eases towards 0", false, false, 1, 31, kM0 * (1 - kStep * 1.4f)},
    {"reverse eases towards +power", false, false, -1, -5, kM0 + (kP - kM0) * kStep * 1.4f},
    {"reverse beyond top speed eases to 0 at rate 3", false, false, -1, -31, kM0 * (1 - kStep * 3)},
    {"no pedal eases to 0 at rate 0.3", false, false, 0, 5, kM0 * (1 - kStep * 0.3f)},
    {"computer car presses the gas itself", false, true, 0, 5, kM0 + (-kP - kM0) * kStep * 1.4f},
    {"airborne with gas keeps the motor", true, false, 1, 5, kM0},
    {"airborne in reverse keeps the motor", true, false, -1, -5, kM0},
    {"airborne with no pedal keeps the motor", true, false, 0, 5, kM0},
};

TEST(CarMotor, OneStepEasesTheMotorByInputGroundAndSpeed) {
  for (const EaseCase& c : kEaseCases) {
    SCOPED_TRACE(c.name);
    Drive d(c.airborne ? 60.0f : 1.5f, c.ai);
    // At a height of 60 the car is still falling after 0.05 s; from 1.5 it has a second to come to
    // rest on its wheels.
    d.h.Seconds(c.airborne ? 0.05 : 1);  // falling, or settled on the wheels
    ASSERT_EQ(d.car->isGrounded, !c.airborne);
    // Set only after the car has settled, because the steps before would have changed these
    // values. Exactly one step follows, so the result depends on this state alone.
    d.car->powerTemp = kP;
    d.car->motorBack.motorSpeed = kM0;
    d.car->HoriTemp = c.hori;
    d.car->speed = c.speed;
    const float authored = d.car->motorWheel->motor().maxMotorTorque;
    d.Step();
    EXPECT_NEAR(d.car->motorSpeed(), c.expected, 0.05f);
    EXPECT_FLOAT_EQ(d.car->motorWheel->motor().motorSpeed, d.car->motorSpeed()) << "not written to the joint";
    EXPECT_FLOAT_EQ(d.car->motorWheel->motor().maxMotorTorque, authored) << "the torque stays as authored";
    // Only forward speed above 30 cuts the power to 0. At -31 in reverse the motor eases to 0 as
    // well, but motorPower keeps its 2500.
    EXPECT_EQ(d.car->motorPower, c.speed > 30 ? 0 : kP);
  }
}

// Held gas or reverse with a low top speed: above it the motor eases off,
// below it the motor pulls again, so the car keeps going at about that speed.
TEST(CarMotor, TopSpeedHoldsTheCarNearItForwardsAndBackwards) {
  struct Case {
    float hori, maxSpeed;
  };
  for (Case c : {Case{1, 8}, Case{-1, 5}}) {
    SCOPED_TRACE(c.hori);
    Drive d;
    d.car->maxSpeed = c.maxSpeed;
    d.car->HoriTemp = c.hori;
    // Time to get up to speed, so that the start from rest does not count in the measurements
    // below.
    d.h.Seconds(3);
    const float x0 = d.X();
    float fastest = 0, lastMotor = std::fabs(d.car->motorSpeed());
    bool eased = false, pulled = false;
    // 150 steps of 0.02 s are the 3 s that the distance check counts on.
    for (int i = 0; i < 150; ++i) {
      d.Step();
      fastest = std::max(fastest, std::fabs(d.car->speed));
      EXPECT_EQ(d.car->speed < 0, c.hori < 0) << "speed sign follows the pedal";
      const float motor = std::fabs(d.car->motorSpeed());
      eased = eased || motor < lastMotor;
      // Counts a rise only once the motor has eased off, so plain acceleration is not taken for
      // pulling again.
      pulled = pulled || (eased && motor > lastMotor);
      lastMotor = motor;
    }
    EXPECT_TRUE(eased && pulled) << "the motor never eased off and pulled again";
    EXPECT_LT(fastest, c.maxSpeed * 1.6f) << "the top speed does not hold";
    // Multiplying by the pedal makes the distance positive in reverse too. Half the top speed for
    // 3 s is the least allowed: 12 units for 8 forwards, 7.5 for 5 backwards.
    EXPECT_GT((d.X() - x0) * c.hori, c.maxSpeed * 0.5f * 3) << "moved too little in 3 s";
  }
}

TEST(CarJump, OneJumpPerOneAndAHalfSecondsWithTheButtonDisabledBetween) {
  Drive d;
  d.h.Seconds(1);
  ASSERT_TRUE(d.car->isGrounded);
  d.jump->Click();
  EXPECT_GT(d.body->velocity().y, 5) << "no jump";
  EXPECT_FALSE(d.jump->interactable);
  EXPECT_FALSE(d.car->IsJump);
  // Landed again but still within 1.5 s: the button stays disabled.
  d.h.Seconds(1.4);
  // The car must be on the ground here, or the ignored click could be put down to being airborne
  // instead of to the wait.
  ASSERT_TRUE(d.car->isGrounded);
  const float vy = d.body->velocity().y;
  d.jump->Click();
  EXPECT_FLOAT_EQ(d.body->velocity().y, vy);
  EXPECT_FALSE(d.jump->interactable);
  // 1.4 + 0.15 = 1.55 s since the jump, just past the 1.5 s wait.
  d.h.Seconds(0.15);
  EXPECT_TRUE(d.jump->interactable);
  d.jump->Click();
  EXPECT_GT(d.body->velocity().y, 5) << "no second jump after 1.5 s";
}

TEST(CarJump, IgnoredWhileAirborneAndForComputerCars) {
  struct Case {
    const char* name;
    bool airborne, ai;
  };
  for (Case c : {Case{"airborne", true, false}, Case{"computer car", false, true}}) {
    SCOPED_TRACE(c.name);
    Drive d(c.airborne ? 60.0f : 1.5f, c.ai);
    d.Steps(c.airborne ? 2 : 50);
    const float vy = d.body->velocity().y;
    // No frame runs between reading the velocity and checking it, so gravity cannot change it and
    // any difference would come from the click.
    d.jump->Click();
    EXPECT_FLOAT_EQ(d.body->velocity().y, vy);
    EXPECT_TRUE(d.jump->interactable) << "an ignored press disabled the button";
  }
}

TEST(ComputerCar, DrivesByItselfAndStopsAtTheTargetWithoutFinishing) {
  Drive d(1.5f, true);
  // Raced as a rival: retagged, so the manager never takes it for the player.
  d.car->gameObject()->tag = "Car1";
  // Picks the child by its place in the car template, so reordering the template's children would
  // retag the wrong object.
  d.car->gameObject()->GetChild(3)->tag = "CoinTrigger1";
  d.manager->targetDistance = 40;
  d.h.Seconds(1);
  EXPECT_FLOAT_EQ(d.car->HoriTemp, 1);
  EXPECT_GT(d.car->speed, 1);
  ASSERT_TRUE(d.h.RunUntil([&] { return d.X() >= 40; }, 20));
  // One more step lets the controller see that it has passed the target: it then gives up computer
  // control and drops its top speed to 0, and the car rolls to a stop.
  d.Step();
  EXPECT_FALSE(d.car->isAI);
  EXPECT_EQ(d.car->maxSpeed, 0);
  ASSERT_TRUE(d.h.RunUntil([&] { return std::fabs(d.car->speed) < 0.2f; }, 20)) << "never stopped";
  EXPECT_FALSE(d.manager->IsFinish);
  EXPECT_FALSE(SmoothFollow2D::isGameOver);
  // The rival's arrival must not be stored as the player's best distance, which is kept under the
  // scene index less one.
  EXPECT_FALSE(d.e.prefs().HasKey(keys::BestDistance(d.e.ActiveSceneIndex() - 1)));
}

TEST(CarPedals, WorkOnlyInTheRaceAndReleaseLeavesTheBrakeFlag) {
  Harness h;
  Engine& e = h.engine();
  GameObject* carObject = e.CreateObject("Body");
  auto* car = carObject->AddComponent<CarController>();
  auto* race = e.CreateObject("Race")->AddComponent<MultiPlayer_Controller>();
  race->playerCar = car;
  auto* pedals = e.CreateObject("Pedals")->AddComponent<CarInput>();
  h.Seconds(0.5);  // the pedals find the car after 0.3 s
  ASSERT_EQ(pedals->carController.get(), car);
  ASSERT_FALSE(race->isRace);
  pedals->Gas();
  pedals->Brake();
  EXPECT_FLOAT_EQ(car->HoriTemp, 0) << "pedals before the race";
  EXPECT_FALSE(pedals->isSpeedUp || pedals->isSpeedDown);

  // This flag alone makes the difference: the same presses had no effect just before.
  race->isRace = true;
  pedals->Gas();
  EXPECT_FLOAT_EQ(car->HoriTemp, 1);
  // No frame has run since the press, so this speed of 1 was written by the pedal itself and is
  // not measured from movement.
  EXPECT_FLOAT_EQ(car->speed, 1);
  EXPECT_TRUE(pedals->isSpeedUp);
  pedals->ReleaseGasBrake();
  EXPECT_FLOAT_EQ(car->HoriTemp, 0);
  EXPECT_FALSE(pedals->isSpeedUp);
  pedals->Brake();
  EXPECT_FLOAT_EQ(car->HoriTemp, -1);
  EXPECT_FLOAT_EQ(car->speed, -1);
  pedals->ReleaseGasBrake();
  EXPECT_FLOAT_EQ(car->HoriTemp, 0);
  // Unlike isSpeedUp, this flag stays set after release, so it does not tell whether the brake is
  // still held; HoriTemp does.
  EXPECT_TRUE(pedals->isSpeedDown);
}

TEST(CarUpgrades, StoredLevelsPickTheEntryAndTheRaceOverridesPowerAndTopSpeed) {
  struct Case {
    int level;
    float expected;  // from the list {100, 200, 300}
  };
  // Levels are list indexes held within the list: 2 gives the third entry, 300, while 7 falls back
  // to the last entry and -3 to the first.
  for (Case c : {Case{0, 100}, Case{2, 300}, Case{7, 300}, Case{-3, 100}}) {
    SCOPED_TRACE(c.level);
    Harness h;
    Engine& e = h.engine();
    e.prefs().SetInt(keys::Engine(5), c.level);
    e.prefs().SetInt(keys::Speed(5), c.level);
    e.prefs().SetInt(keys::Suspension(5), c.level);
    GameObject* root = e.CreateObject("Car");
    // Kept inactive until the loader has its car ID, controller and lists; switching the root on
    // is what applies the stored levels.
    root->SetActive(false);
    auto* car = e.CreateObject("Body", root)->AddComponent<CarController>();
    auto* loader = root->AddComponent<UpgradeLoader>();
    loader->carID = 5;
    loader->carController = car;
    loader->engineUpgrade = loader->speedUpgrade = loader->rotateUpgrade = {100, 200, 300};
    root->SetActive(true);
    EXPECT_FLOAT_EQ(car->motorPower, c.expected);
    EXPECT_FLOAT_EQ(car->maxSpeed, c.expected);
    EXPECT_FLOAT_EQ(car->RotateForce, c.expected);
    // Replaces the upgraded top speed and sets the power to the race's fixed values, whatever
    // level was stored.
    car->waitPower();
    EXPECT_FLOAT_EQ(car->maxSpeed, 30);
    EXPECT_FLOAT_EQ(car->powerTemp, 2500);
  }
}

}  // namespace
}  // namespace bb
