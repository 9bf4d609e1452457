#include <gtest/gtest.h>
#include <cstdio>
#include "flows/FlowSupport.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
namespace bb {
namespace {
TEST(Explore, Timings) {
  for (int wait : {0, 12}) {
  GameHarness h;
  h.Load("GamePlay");
  h.Frames(2);
  h.Tap("PlayButton");
  double t0 = h.engine().time().time();
  h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 20);
  std::printf("isRace at %.2f\n", h.engine().time().time() - t0);
  h.Seconds(wait);
  h.Hold("GasPedal");
  auto* mp = MultiPlayer_Controller::instance.get();
  bool p = false, a = false, b = false;
  for (int i = 0; i < 60 * 90; ++i) {
    h.Frames(1);
    double t = h.engine().time().time() - t0;
    if (!p && Rank_Count::isPlayer) { p = true; std::printf("player crosses %.2f x=%.1f\n", t, mp->playerCar->gameObject()->position().x); }
    if (!a && mp->enemy1 && !mp->enemy1->gameObject()->GetChild(3)->activeSelf()) { a = true; std::printf("rival1 crosses %.2f\n", t); }
    if (!b && mp->enemy2 && !mp->enemy2->gameObject()->GetChild(3)->activeSelf()) { b = true; std::printf("rival2 crosses %.2f\n", t); }
    if (i % 600 == 0) std::printf("t=%.1f px=%.1f sp=%.1f r1=%.1f r2=%.1f\n", t, mp->playerCar->gameObject()->position().x, mp->playerCar->speed, mp->enemy1? mp->enemy1->gameObject()->position().x:0.f, mp->enemy2? mp->enemy2->gameObject()->position().x:0.f);
    if (h.IsShown("NextButton")) { std::printf("next at %.2f\n", t); break; }
  }
  std::printf("stars %d rows: %s %s | %s %s | %s %s\n", Rank_Count::StarCount, h.Label("RowName0").c_str(), h.Label("RowTime0").c_str(), h.Label("RowName1").c_str(), h.Label("RowTime1").c_str(), h.Label("RowName2").c_str(), h.Label("RowTime2").c_str());
  }
}
}  // namespace
}  // namespace bb
