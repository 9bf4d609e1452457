// No way off the world: banks at both ends of every road, and a car that
// still falls below the ground is put back on the road.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/levels/LevelTable.h"
#include "content/scenes/GamePlayTestTrack.h"
#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/RoadRescue.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/DrawnPoses.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

struct WorldEdges : ::testing::Test {
  GameHarness h;
  // IsEndless is static, so a value left by an earlier test would carry over into this one.
  void SetUp() override { GameManager::IsEndless = false; }

  CarController* Player() {
    // Null until a race scene has set up its controller. At, Tilt and Throw use the result
    // unchecked, so call UntilGo before them.
    auto* race = MultiPlayer_Controller::instance.get();
    return race ? race->playerCar.get() : nullptr;
  }
  Vec2 At() { return Player()->gameObject()->position().xy(); }
  // Folds the angle into -180 to 180 degrees, so a rotation of 350 reads as -10 and full turns do
  // not count as tilt.
  float Tilt() { return std::remainder(Player()->gameObject()->rotationZ(), 360.0f); }

  void UntilGo(const std::string& scene) {
    h.Load(scene);
    h.Frames(2);
    if (scene == "GamePlay") {
      ASSERT_TRUE(h.Tap("PlayButton"));
    }
    // Waits for the race and for the pedals, because the tests press a pedal next. 15 s is the
    // limit, not a fixed wait.
    ASSERT_TRUE(h.RunUntil([&] { return MultiPlayer_Controller::instance->isRace && h.IsShown("BrakePedal"); }, 15));
    h.Seconds(0.5);
  }

  // Moves the whole car (body and wheels) by `by` and gives it a velocity.
  void Throw(Vec2 by, Vec2 velocity) {
    // Body and wheels are siblings under one parent. Each is shifted by the same offset, which
    // keeps the car in shape; moving the body alone would tear it from its wheels.
    GameObject* root = Player()->gameObject()->parent();
    for (int i = 0; i < root->childCount(); ++i)
      if (auto* rb = root->GetChild(i)->GetComponent<Rigidbody2D>()) {
        rb->MovePosition(rb->position() + by);
        rb->SetVelocity(velocity);
      }
  }
};

struct Road {
  const char* scene;
  // 0 leaves the stored map alone, for the test track, which does not come from the level table.
  int map;
  float groundY;  // height of the road at the start
};

TEST_F(WorldEdges, ReversingFromTheStartForTenSecondsStaysOnTheRoad) {
  for (const Road& road : {Road{"GamePlay", 1, GroundHeightAt(Level(1, 0), -6)}, Road{"GamePlayTest", 0, TestTrackHeight(-6)}}) {
    if (road.map) h.engine().prefs().SetInt(keys::SelectedMap, road.map);
    UntilGo(road.scene);
    ASSERT_TRUE(h.Hold("BrakePedal")) << road.scene;
    float lowest = At().y;
    // The height is sampled on every frame, because a car that fell and was put back would look
    // fine at the end.
    for (int frame = 0; frame < 600; ++frame) {
      h.Frames(1);
      lowest = std::min(lowest, At().y);
    }
    h.Release("BrakePedal");
    EXPECT_GT(lowest, road.groundY - 1) << road.scene << ": the car never went below the road";
    EXPECT_LT(std::fabs(Tilt()), 60) << road.scene;
    EXPECT_EQ(Player()->GetComponent<RoadRescue>()->rescues, 0) << road.scene << ": the bank held it";
  }
}

// Thrown at full speed at either end of every map's longest road, the car
// comes back by itself.
TEST_F(WorldEdges, EveryMapHasBanksAtBothEnds) {
  for (int map = 1; map <= kLevelMaps; ++map) {
    h.engine().prefs().SetInt(keys::SelectedMap, map);
    // Stored levels count from 0, so the last one is kLevelsPerMap - 1.
    h.engine().prefs().SetInt(keys::SelectedLevelMap(map), kLevelsPerMap - 1);
    const LevelData& level = Level(map, kLevelsPerMap - 1);
    UntilGo("GamePlay");
    for (int end : {-1, +1}) {
      const Vec2 edge = end < 0 ? level.ground.front() : level.ground.back();
      // Starts 12 units inside the road and flies outward. For the left end (-1) that is edge.x +
      // 12 with a speed of -30, for the right end edge.x - 12 with +30.
      const Vec2 from{edge.x - 12.0f * static_cast<float>(end), GroundHeightAt(level, edge.x) + 1.6f};
      Throw(from - At(), {30.0f * static_cast<float>(end), 0});
      float lowest = At().y;
      for (int frame = 0; frame < 300; ++frame) {
        h.Frames(1);
        lowest = std::min(lowest, At().y);
      }
      EXPECT_GT(lowest, edge.y - 2) << "map " << map << " end " << end;
      // Unstopped, 30 units a second for the 300 frames would carry the car about 150 units, far
      // beyond this limit.
      EXPECT_LT(std::fabs(At().x - edge.x), 30) << "map " << map << " end " << end;
      EXPECT_EQ(Player()->GetComponent<RoadRescue>()->rescues, 0) << "map " << map << " end " << end;
    }
  }
}

TEST_F(WorldEdges, ACarBelowTheGroundIsPutBackOnTheRoadUprightWithinASecond) {
  UntilGo("GamePlay");
  ASSERT_TRUE(h.Hold("GasPedal"));
  h.Seconds(3);
  const float left = At().x;
  Throw({0, -200}, {0, -20});  // through the ground, as if it had fallen off
  Player()->gameObject()->SetRotationZ(170);
  auto* rescue = Player()->GetComponent<RoadRescue>();
  ASSERT_TRUE(h.RunUntil([&] { return rescue->rescues == 1; }, 1.0));
  {
    // The frame of the rescue draws the body and wheels where they were
    // put, not on their way up from under the ground.
    GameObject* root = Player()->gameObject()->parent();
    std::vector<Vec2> put;
    for (int i = 0; i < root->childCount(); ++i)
      if (root->GetChild(i)->GetComponent<Rigidbody2D>()) put.push_back(root->GetChild(i)->position().xy());
    const DrawnPoses drawn(h.engine());
    std::size_t k = 0;
    for (int i = 0; i < root->childCount(); ++i) {
      GameObject* part = root->GetChild(i);
      if (part->GetComponent<Rigidbody2D>()) {
        EXPECT_LT((part->position().xy() - put[k++]).Length(), 0.2f) << part->name;
      }
    }
  }
  const Vec2 back = At();
  EXPECT_LT(back.x, left) << "behind where it left";
  EXPECT_GT(back.x, left - 10);
  EXPECT_NEAR(back.y, GroundHeightAt(Level(1, 0), back.x) + 1.5f, 1.5f) << "on the road";
  EXPECT_LT(std::fabs(Tilt()), 1) << "upright";
  EXPECT_TRUE(h.Find("RescueBurst") != nullptr) << "with a friendly burst";
  h.Seconds(2);
  EXPECT_GT(At().x, back.x + 2) << "and drives on with the gas still held";
  EXPECT_EQ(rescue->rescues, 1);
  h.Release("GasPedal");
}

}  // namespace
}  // namespace bb
