// A car too weak for a long climb creeps up it instead of rolling back for
// ever; a car that keeps its speed drives exactly as without the help.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/CarTemplates.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/HillHelp.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Math.h"
#include "platform/Rigidbody2D.h"

namespace bb {
namespace {

// A rival's car (the weaker motor) at the foot of a straight climb of
// `slopeDeg` that rises `rise`, then flat again.
struct Climb {
  Harness h;
  Engine& e = h.engine();
  CarController* car = nullptr;
  float top = 0;
  Climb(float slopeDeg, float rise, bool help) {
    GameManager::IsEndless = false;
    const float run = rise / std::tan(slopeDeg * kDeg2Rad);
    top = 8 + run;
    GameObject* ground = e.CreateObject("Ground");
    ground->tag = "Ground";
    ground->AddComponent<ChainCollider2D>()->points = {{-50, 0}, {8, 0}, {top, rise}, {top + 200, rise}};
    car = e.Instantiate(RivalTemplate(40), {0, 1.5f, 0})->GetComponentInChildren<CarController>();
    car->GetComponent<HillHelp>()->SetEnabled(help);
    h.Frames(1);
    car->isAI = true;
    car->waitPower();
  }
  float X() const { return car->gameObject()->position().x; }
};

TEST(HillHelp, AWeakCarGetsUpALongClimb) {
  Climb without(24, 60, false);
  without.h.Seconds(30);
  EXPECT_LT(without.X(), without.top) << "the climb is too long for the rival's motor alone";

  Climb with(24, 60, true);
  ASSERT_TRUE(with.h.RunUntil([&] { return with.X() > with.top + 5; }, 40));
}

TEST(HillHelp, ACarThatKeepsItsSpeedDrivesAsWithoutIt) {
  std::vector<float> xs;
  for (bool help : {false, true}) {
    Climb gentle(8, 6, help);
    gentle.h.Seconds(8);
    xs.push_back(gentle.X());
  }
  EXPECT_GT(xs[0], 60) << "over the top";
  EXPECT_EQ(xs[0], xs[1]);
}

}  // namespace
}  // namespace bb
