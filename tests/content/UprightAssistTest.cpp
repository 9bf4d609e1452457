// A car going over is brought back onto its wheels; one already lying on its
// roof is left there (the crash still ends a run).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/CarTemplates.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/UprightAssist.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Rigidbody2D.h"

namespace bb {
namespace {

float Tilt(const Rigidbody2D& body) { return std::remainder(body.rotation(), 360.0f); }

struct FlatRoad {
  Harness h;
  Engine& e = h.engine();
  CarController* car = nullptr;
  Rigidbody2D* body = nullptr;
  FlatRoad() {
    GameManager::IsEndless = false;
    GameObject* ground = e.CreateObject("Ground");
    ground->tag = "Ground";
    ground->AddComponent<ChainCollider2D>()->points = {{-100, 0}, {600, 0}};
    car = e.Instantiate(CarTemplate(0), {0, 1.5f, 0})->GetComponentInChildren<CarController>();
    body = car->GetComponent<Rigidbody2D>();
    h.Seconds(1);  // settled on its wheels
    car->waitPower();
    car->HoriTemp = 1;
  }
  // The worst lean over a few seconds after a kick that spins the car.
  float WorstTiltAfterSpin(float degreesPerSecond) {
    body->SetAngularVelocity(degreesPerSecond);
    body->SetVelocity({12, 4});
    float worst = 0;
    h.RunUntil(
        [&] {
          worst = std::max(worst, std::fabs(Tilt(*body)));
          return false;
        },
        3);
    return worst;
  }
};

TEST(UprightAssist, ACarSpunOverComesBackOntoItsWheels) {
  for (float spin : {1200.0f, -1200.0f}) {  // a wheelie going on, a nose-dive
    SCOPED_TRACE(spin);
    {
      FlatRoad without;
      without.car->GetComponent<UprightAssist>()->SetEnabled(false);
      EXPECT_GT(without.WorstTiltAfterSpin(spin), 150) << "the kick turns a car over by itself";
    }
    FlatRoad road;
    EXPECT_LT(road.WorstTiltAfterSpin(spin), 100);
    EXPECT_LT(std::fabs(Tilt(*road.body)), 15) << "back on its wheels";
    EXPECT_GT(road.body->velocity().x, 3) << "and driving on";
  }
}

TEST(UprightAssist, ACarLyingOnItsRoofIsLeftThere) {
  FlatRoad road;
  road.body->MovePosition({road.body->position().x, 1.5f});
  road.body->MoveRotation(180);
  road.body->SetVelocity({0, 0});
  road.h.Seconds(3);
  EXPECT_GT(std::fabs(Tilt(*road.body)), 150);
}

}  // namespace
}  // namespace bb
