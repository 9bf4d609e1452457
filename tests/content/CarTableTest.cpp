// Every car of the garage, gas held, on the test drive's hilly track: it must
// reach the target in time and never tip over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/CarCatalogue.h"
#include "content/CarTemplates.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/GamePlayTestTrack.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"

namespace bb {
namespace {

constexpr float kTarget = 400;
constexpr double kTimeBound = 40;  // seconds: at least 10 units per second on average

float Tilt(float deg) {
  deg = std::fmod(deg, 360.0f);
  if (deg > 180) deg -= 360;
  if (deg < -180) deg += 360;
  return deg;
}

class CarTable : public ::testing::TestWithParam<int> {};

TEST_P(CarTable, DrivesTheTestTrackToTheTargetUpright) {
  const int index = GetParam();
  GameManager::IsEndless = false;
  Harness h;
  Engine& e = h.engine();
  GameObject* ground = e.CreateObject("Ground");
  ground->tag = "Ground";
  auto* chain = ground->AddComponent<ChainCollider2D>();
  chain->points = TestTrackPoints();
  chain->friction = GroundThemeFor(4).friction;  // the test drive's ground

  // Where the test drive's race controller puts the player's car.
  GameObject* car = e.Instantiate(CarTemplate(index), {-6, 2.2f, 0});
  ASSERT_NE(car, nullptr);
  auto* controller = car->GetComponentInChildren<CarController>();
  ASSERT_NE(controller, nullptr);
  GameObject* body = controller->gameObject();
  controller->waitPower();
  controller->HoriTemp = 1;

  float worstTilt = 0, worstAt = 0;
  const bool arrived = h.RunUntil(
      [&] {
        const float tilt = std::fabs(Tilt(body->rotationZ()));
        if (tilt > worstTilt) {
          worstTilt = tilt;
          worstAt = body->position().x;
        }
        return body->position().x >= kTarget || worstTilt >= 100;
      },
      kTimeBound);
  EXPECT_LT(worstTilt, 100.0f) << Cars()[static_cast<std::size_t>(index)].name << " tipped over at x " << worstAt;
  EXPECT_TRUE(arrived) << Cars()[static_cast<std::size_t>(index)].name << " only reached x " << body->position().x;
}

INSTANTIATE_TEST_SUITE_P(AllCars, CarTable, ::testing::Range(0, kCarCount),
                         [](const ::testing::TestParamInfo<int>& p) { return "Car" + std::to_string(p.param); });

}  // namespace
}  // namespace bb
