// Every career level driven headless with the gas held, hazards and all: the
// player's car and a rival's must reach the finish in time without tipping
// over. Every endless road likewise carries a car on over several rounds of
// its pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "content/CarTemplates.h"
#include "content/Hazards.h"
#include "content/scenes/EndlessRoad.h"
#include "content/levels/LevelTable.h"
#include "game/driving/CarController.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"

namespace bb {
namespace {

// Rotation folded into -180..180 degrees.
float Tilt(float deg) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
  // enough: 350 becomes -10, -200 becomes 160 and 540 becomes 180.
  deg = std::fmod(deg, 360.0f);
  if (deg > 180) deg -= 360;
  if (deg < -180) deg += 360;
  return deg;
}

using DriveCase = std::tuple<int, int, bool>;  // map, level, rival

class LevelDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(LevelDrive, HoldingTheGasReachesTheFinishUpright) {
  const auto [map, index, rival] = GetParam();
  const LevelData& level = Level(map, index);
  Harness h;
  Engine& e = h.engine();
  GameObject* ground = e.CreateObject("Ground");
  ground->tag = "Ground";
  auto* chain = ground->AddComponent<ChainCollider2D>();
  // The collider takes the level's own ground points, so the car rolls over the same line that
  // GroundHeightAt measures in the level table tests.
  chain->points = level.ground;
  chain->friction = GroundFriction(map);
  AddHazards(e, ground, level);

  GameObject* car = e.Instantiate(rival ? RivalTemplate(0) : CarTemplate(0), {0, 2, 0});
  ASSERT_NE(car, nullptr);
  auto* controller = car->GetComponentInChildren<CarController>();
  ASSERT_NE(controller, nullptr);
  GameObject* body = controller->gameObject();
  h.Frames(1);
  controller->isAI = rival;
  controller->waitPower();
  // The gas is set once and the test never lets go of it, so hills and hazards have to be passed
  // on steady throttle alone.
  controller->HoriTemp = 1;

  const float target = static_cast<float>(level.targetDistance);
  float worstTilt = 0, worstAt = 0;
  // The run stops on arrival or on a tilt of 100 degrees, whichever comes first. The limit is a
  // fifth of the distance, so a target of 300 gets 60, which asks for an average speed of 5.
  const bool finished = h.RunUntil(
      [&] {
        const float tilt = std::fabs(Tilt(body->rotationZ()));
        if (tilt > worstTilt) {
          worstTilt = tilt;
          // Remembered only for the failure message, to show where on the road the worst tilt
          // happened.
          worstAt = body->position().x;
        }
        return body->position().x >= target || worstTilt >= 100;
      },
      4.0 * target / 20.0);
  // Tipping over also makes RunUntil return true, so finished alone does not prove arrival; the
  // tilt has to be checked as well.
  EXPECT_LT(worstTilt, 100.0f) << "tipped over at x " << worstAt;
  EXPECT_TRUE(finished) << "stuck at x " << body->position().x << " of " << target;
}

// Test names may hold only letters, digits and underscores and must be unique, so each part of the
// tuple goes in: map 3, level 0 with a rival gives Map3Level0Rival.
std::string CaseName(const ::testing::TestParamInfo<DriveCase>& info) {
  const auto [map, level, rival] = info.param;
  return "Map" + std::to_string(map) + "Level" + std::to_string(level) + (rival ? "Rival" : "Player");
}

// Range leaves out its end value, hence the + 1 for maps, which count from 1, and none for levels,
// which count from 0.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelDrive,
                         ::testing::Combine(::testing::Range(1, kLevelMaps + 1),
                                            ::testing::Range(0, kLevelsPerMap), ::testing::Bool()),
                         CaseName);

using EndlessCase = std::tuple<int, bool>;  // map, rival
class EndlessDrive : public ::testing::TestWithParam<EndlessCase> {};

TEST_P(EndlessDrive, HoldingTheGasDrivesOnOverSeveralRoundsOfTheRoad) {
  const auto [map, rival] = GetParam();
  Harness h;
  Engine& e = h.engine();
  BuildEndlessRoad(e, map);
  GameObject* car = e.Instantiate(rival ? RivalTemplate(0) : CarTemplate(0), {0, 2, 0});
  ASSERT_NE(car, nullptr);
  auto* controller = car->GetComponentInChildren<CarController>();
  GameObject* body = controller->gameObject();
  // The child is picked by position, so reordering the children of the rival's body would put the
  // tag on another object.
  if (rival) body->GetChild(3)->tag = "CoinTrigger";  // the road follows this car
  h.Frames(1);
  controller->waitPower();
  controller->HoriTemp = 1;
  // Two rounds of the three pieces.
  const float goal = 2.0f * static_cast<float>(kEndlessSegments) * EndlessSegmentLength();
  float worstTilt = 0, worstAt = 0;
  // Same stop rule and time allowance as in LevelDrive: reaching the goal or tipping ends the run,
  // within a fifth of the goal's distance.
  const bool far = h.RunUntil(
      [&] {
        const float tilt = std::fabs(Tilt(body->rotationZ()));
        if (tilt > worstTilt) {
          worstTilt = tilt;
          worstAt = body->position().x;
        }
        return body->position().x >= goal || worstTilt >= 100;
      },
      4.0 * goal / 20.0);
  EXPECT_LT(worstTilt, 100.0f) << "tipped over at x " << worstAt;
  EXPECT_TRUE(far) << "stuck at x " << body->position().x << " of " << goal;
}

INSTANTIATE_TEST_SUITE_P(AllMaps, EndlessDrive, ::testing::Combine(::testing::Range(1, kLevelMaps + 1), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<EndlessCase>& info) {
                           return "Map" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "Rival" : "Player");
                         });

}  // namespace
}  // namespace bb
