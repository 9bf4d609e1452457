// Every career level driven headless with the gas held, hazards and all, over
// several draws of chance: the player's car and both rivals' cars, on the
// road together as in a race, must reach the finish in time without tipping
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

// A draw of the race's chance: the seed of the game's randomness (which
// stone falls, which cars the rivals get), when the gas goes down (which
// sets where the falling stones meet the cars), the player's car and the
// second rival's top speed (faster from the fourth level of a map on).
struct Draw {
  int playerCar;
  double gasAfter;  // seconds from the cars' arrival to GO
  float rival2Top;
};
constexpr Draw kDraws[] = {{0, 0.0, 23}, {7, 0.35, 25}, {40, 0.6, 23}, {77, 0.85, 25}};
constexpr int kDrawCount = static_cast<int>(sizeof kDraws / sizeof kDraws[0]);

using DriveCase = std::tuple<int, int, int>;  // map, level, draw

class LevelDrive : public ::testing::TestWithParam<DriveCase> {};

// The three cars of a race on the road together, where the race puts them
// (the rivals a little ahead, the player behind): each must reach the finish
// upright in time. Stones fall while any car is near, so the cars share them.
TEST_P(LevelDrive, EveryCarHoldingTheGasReachesTheFinishUpright) {
  const auto [map, index, drawIndex] = GetParam();
  const Draw& draw = kDraws[drawIndex];
  const LevelData& level = Level(map, index);
  Harness h;
  Engine& e = h.engine();
  e.random().Seed(static_cast<std::uint32_t>(1000 * map + 10 * index + drawIndex));
  GameObject* ground = e.CreateObject("Ground");
  ground->tag = "Ground";
  auto* chain = ground->AddComponent<ChainCollider2D>();
  chain->points = level.ground;
  chain->friction = GroundFriction(map);
  AddHazards(e, ground, level);

  struct Racer {
    const char* who;
    TemplateRef car;
    float startX;
    const char* tag;
    CarController* controller = nullptr;
    GameObject* body = nullptr;
    float worstTilt = 0, worstAt = 0;
  };
  auto rival = [&](int which) {
    const auto& cars = RivalTemplates(which);
    return cars[static_cast<std::size_t>(e.random().Index(static_cast<int>(cars.size())))];
  };
  Racer racers[] = {{"player", CarTemplate(draw.playerCar), -6, "Car"},
                    {"rival 1", rival(1), 1, "Car1"},
                    {"rival 2", rival(2), 9, "Car2"}};
  for (Racer& r : racers) {
    GameObject* root = e.Instantiate(r.car, {r.startX, 2, 0});
    ASSERT_NE(root, nullptr) << r.who;
    r.controller = root->GetComponentInChildren<CarController>();
    ASSERT_NE(r.controller, nullptr) << r.who;
    r.body = r.controller->gameObject();
    r.body->tag = r.tag;
  }
  h.Frames(1);
  h.Seconds(draw.gasAfter);
  for (Racer& r : racers) {
    r.controller->isAI = &r != &racers[0];
    r.controller->waitPower();
    r.controller->HoriTemp = 1;
  }
  racers[2].controller->maxSpeed = draw.rival2Top;

  const float target = static_cast<float>(level.targetDistance);
  h.RunUntil(
      [&] {
        bool all = true;
        for (Racer& r : racers) {
          const float tilt = std::fabs(Tilt(r.body->rotationZ()));
          if (tilt > r.worstTilt && r.body->position().x < target) {
            r.worstTilt = tilt;
            r.worstAt = r.body->position().x;
          }
          all = all && (r.body->position().x >= target || r.worstTilt >= 100);
        }
        return all;
      },
      4.0 * target / 20.0);
  for (const Racer& r : racers) {
    EXPECT_LT(r.worstTilt, 100.0f) << r.who << " tipped over at x " << r.worstAt;
    EXPECT_GE(r.body->position().x, target) << r.who << " stuck at x " << r.body->position().x << " of " << target;
  }
}

std::string CaseName(const ::testing::TestParamInfo<DriveCase>& info) {
  const auto [map, level, draw] = info.param;
  return "Map" + std::to_string(map) + "Level" + std::to_string(level) + "Draw" + std::to_string(draw);
}

INSTANTIATE_TEST_SUITE_P(AllLevels, LevelDrive,
                         ::testing::Combine(::testing::Range(1, kLevelMaps + 1), ::testing::Range(0, kLevelsPerMap),
                                            ::testing::Range(0, kDrawCount)),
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
                         [](const ::testing::TestParamInfo<EndlessCase>& c) {
                           return "Map" + std::to_string(std::get<0>(c.param)) + (std::get<1>(c.param) ? "Rival" : "Player");
                         });

}  // namespace
}  // namespace bb
