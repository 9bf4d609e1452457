// The race standings on the track: the crown over the leading car.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "platform/Harness.h"

namespace bb {
namespace {

// Cars that stay where the test puts them: a root, a body with the car
// component, and the body's four children (the fourth collects coins).
TemplateRef StillCar() {
  return MakeTemplate("StillCar", [](GameObject& root) {
    Engine& e = root.engine();
    GameObject* body = e.CreateObject("Body", &root);
    body->tag = "Car";
    body->AddComponent<CarController>()->SetEnabled(false);
    for (int i = 0; i < 4; ++i) e.CreateObject("Part" + std::to_string(i), body);
  });
}

TemplateRef Tag() {
  return MakeTemplate("Tag", [](GameObject& root) {
    auto* tag = root.AddComponent<Race_Manager>();
    tag->Crown = root.engine().CreateObject("Crown", &root);
    tag->Crown->SetActive(false);
  });
}

struct CrownFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  MultiPlayer_Controller* race = nullptr;
  GameManager* manager = nullptr;

  void SetUp() override {
    GameObject* gm = e.CreateObject("GameManager");
    gm->tag = "GameManager";
    manager = gm->AddComponent<GameManager>();
    GameObject* o = e.CreateObject("Race");
    o->SetActive(false);  // filled in before it places the player's car
    race = o->AddComponent<MultiPlayer_Controller>();
    race->cars = {StillCar()};
    race->aiCars = {StillCar()};
    race->aiCars2 = {StillCar()};
    race->racing_Set = Tag();
    o->SetActive(true);
    h.Frames(1);
    race->StartRace();
    h.Seconds(12);  // rivals, countdown, then the crown's first look
  }
  void Place(float player, float rival1, float rival2) {
    race->playerCar->gameObject()->SetPosition({player, 0, 0});
    race->enemy1->gameObject()->SetPosition({rival1, 0, 0});
    race->enemy2->gameObject()->SetPosition({rival2, 0, 0});
  }
  // Which tags wear the crown: player, rival 1, rival 2.
  std::array<bool, 3> Crowns() const {
    return {race->playerManage->Crown->activeSelf(), race->enemy1Manage->Crown->activeSelf(),
            race->enemy2Manage->Crown->activeSelf()};
  }
};

TEST_F(CrownFixture, FollowsTheLeaderAndStaysPutOnTies) {
  ASSERT_TRUE(race->playerManage && race->enemy1Manage && race->enemy2Manage);
  using C = std::array<bool, 3>;
  const struct {
    float player, rival1, rival2;
    C crowns;
  } steps[] = {
      {0, 10, 5, {false, true, false}},
      {10, 10, 0, {false, true, false}},  // player and rival 1 level in front: unchanged
      {5, 5, 5, {false, true, false}},    // all level
      {0, 5, 10, {false, false, true}},
      {3, 10, 10, {false, false, true}},  // the rivals level in front
      {10, 5, 0, {true, false, false}},
      {10, 0, 10, {true, false, false}},  // player and rival 2 level in front
      {3, 10, 2, {false, true, false}},
  };
  for (const auto& s : steps) {
    Place(s.player, s.rival1, s.rival2);
    h.Seconds(0.55);  // one look every half second
    EXPECT_EQ(Crowns(), s.crowns) << s.player << " " << s.rival1 << " " << s.rival2;
  }
  // Once the player has finished the crown stays where it is.
  manager->IsFinish = true;
  h.Seconds(0.6);
  C last = Crowns();
  Place(50, 0, 0);
  h.Seconds(2);
  EXPECT_EQ(Crowns(), last);
}

}  // namespace
}  // namespace bb
