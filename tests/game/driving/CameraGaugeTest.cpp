// The gameplay camera's follow and speed zoom, and the speed gauge's needle.
#include <gtest/gtest.h>

#include <cmath>

#include "game/driving/CarController.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "platform/Harness.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

// A camera and a car that stands still unless the test moves it.
struct CameraFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  GameObject* camObject = nullptr;
  Camera* cam = nullptr;
  GameObject* car = nullptr;
  CarController* controller = nullptr;

  void SetUp() override {
    camObject = e.CreateObject("Main Camera");
    camObject->localPosition = {0, 3, -15};
    cam = camObject->AddComponent<Camera>();
    cam->fieldOfView = 50;
    camObject->AddComponent<SmoothFollow2D>();
    car = e.CreateObject("Car");
    car->tag = "Car";
    car->localPosition = {40, -7, 0};
    controller = car->AddComponent<CarController>();
    controller->SetEnabled(false);  // the test sets its speed
    h.Frames(2);
  }
  void TearDown() override { SmoothFollow2D::isStart = SmoothFollow2D::isGameOver = false; }
};

TEST_F(CameraFixture, HoldsTheCarAtThirtyPercentAndHalfHeightThenStopsAtGameOver) {
  const Vec3 places[] = {{40, -7, 0}, {-12, 30, 0}, {1000, 2, 0}};
  for (Vec3 p : places) {
    car->SetPosition(p);
    h.Frames(1);
    Vec3 vp = cam->WorldToViewport(car->position());
    EXPECT_NEAR(vp.x, 0.3, 1e-4) << p.x;
    EXPECT_NEAR(vp.y, 0.5, 1e-4) << p.x;
    EXPECT_FLOAT_EQ(camObject->position().z, -15);  // the distance to the scene stays
  }
  SmoothFollow2D::isGameOver = true;
  Vec3 held = camObject->position();
  car->SetPosition({1200, 40, 0});
  h.Frames(3);
  EXPECT_FLOAT_EQ(camObject->position().x, held.x);
  EXPECT_FLOAT_EQ(camObject->position().y, held.y);
}

TEST(CameraFollow, NoCarLeavesTheCameraStill) {
  Harness h;
  GameObject* camObject = h.engine().CreateObject("Main Camera");
  camObject->localPosition = {5, 3, -15};
  camObject->AddComponent<Camera>();
  camObject->AddComponent<SmoothFollow2D>();
  h.Frames(5);
  EXPECT_FLOAT_EQ(camObject->position().x, 5);
  EXPECT_FLOAT_EQ(camObject->position().y, 3);
}

TEST_F(CameraFixture, ZoomStepsHalfADegreeAFrameWithinItsRange) {
  const struct {
    bool started;
    float speed, fov, next;
  } cases[] = {
      {false, 20, 50, 50},      // no zoom before the countdown
      {true, 10.5f, 60, 60.5f}, // above 10 widens, up to 60.5
      {true, 20, 60.5f, 60.5f},
      {true, 10, 45, 44.5f},    // exactly 10 narrows, down to 44.5
      {true, 10, 44.5f, 44.5f},
      {true, 10, 50, 49.5f},
      {true, -3, 50, 49.5f},    // reversing counts as slow
  };
  for (const auto& c : cases) {
    SmoothFollow2D::isStart = c.started;
    controller->speed = c.speed;
    cam->fieldOfView = c.fov;
    h.Frames(1);
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.next) << "speed " << c.speed << " from " << c.fov;
  }
}

TEST(SpeedGauge, NeedleTurnsFourDegreesPerUnitOfThePlayersSpeed) {
  Harness h;
  Engine& e = h.engine();
  // A rival, found first by type, must not drive the needle.
  auto* rival = e.CreateObject("Rival")->AddComponent<CarController>();
  rival->gameObject()->tag = "Car1";
  rival->SetEnabled(false);
  rival->speed = 99;
  auto* player = e.CreateObject("Player")->AddComponent<CarController>();
  player->gameObject()->tag = "Car";
  player->SetEnabled(false);
  GameObject* dial = e.CreateObject("Gauge");
  dial->SetRotationZ(30);  // the needle's angle is a world angle
  GameObject* needle = e.CreateObject("Needle", dial);
  auto* gauge = dial->AddComponent<SpeedMeter_Controller>();
  gauge->needleTransform = needle;
  h.Frames(1);
  for (float speed : {0.0f, 5.0f, 20.0f, -2.5f}) {
    player->speed = speed;
    gauge->SpeedUp();
    EXPECT_NEAR(std::remainder(needle->rotationZ() + 4 * speed, 360.0f), 0, 1e-3) << speed;
    EXPECT_FLOAT_EQ(gauge->CheckSpeedo, speed);
    needle->SetRotationZ(123);
    gauge->SpeedRelease();
    EXPECT_NEAR(std::remainder(needle->rotationZ() + 4 * speed, 360.0f), 0, 1e-3) << speed;
  }
}

}  // namespace
}  // namespace bb
