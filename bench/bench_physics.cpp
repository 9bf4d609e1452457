// One physics step (with contact delivery) of a race: 3 cars driving on a
// 5,000-vertex hilly chain with 200 coin triggers along it. Reported in
// microseconds per step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/WheelJoint2D.h"

namespace {

using namespace bb;

// The box and both wheels share one groupIndex; the caller passes -1, -2 and -3, so each car has a
// group of its own.
GameObject* MakeCar(Engine& e, Vec2 at, int group) {
  GameObject* o = e.CreateObject("car");
  o->SetPosition({at.x, at.y, 0});
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetMass(8);
  body->SetGravityScale(3);
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {3.2f, 0.8f};
  box->groupIndex = group;
  // x both places the wheel and anchors its joint, so the two offsets must stay equal or the joint
  // would start out of place.
  for (float x : {-1.1f, 1.1f}) {
    GameObject* w = e.CreateObject("wheel", o);
    w->localPosition = {x, -0.6f, 0};
    auto* wrb = w->AddComponent<Rigidbody2D>();
    wrb->SetGravityScale(3);
    auto* c = w->AddComponent<CircleCollider2D>();
    c->radius = 0.7f;
    c->friction = 0.9f;
    c->groupIndex = group;
    auto* j = o->AddComponent<WheelJoint2D>();
    j->connectedBody = wrb;
    j->anchor = {x, -0.6f};
    j->useLimits = true;
    // Both joints get the same motor values, but only the one at x = -1.1 has its motor on.
    j->SetUseMotor(x < 0);
    j->SetMotor({-2500, 60});
  }
  return o;
}

// The ground, the coins and the cars' starting height all come from this curve, which stays within
// 2.6 of zero.
float Height(float x) { return 2.0f * std::sin(x * 0.05f) + 0.6f * std::sin(x * 0.23f); }

void BM_PhysicsStep3Cars(benchmark::State& state) {
  Engine engine;
  std::vector<Vec2> ground;
  // Points 0.5 apart from x = -20 to 2479.5, beyond the last coin at 2000.
  for (int i = 0; i < 5000; ++i) {
    float x = -20.0f + 0.5f * static_cast<float>(i);
    ground.push_back({x, Height(x)});
  }
  engine.CreateObject("ground")->AddComponent<ChainCollider2D>()->points = ground;
  for (int i = 0; i < 200; ++i) {
    float x = 10.0f + 10.0f * static_cast<float>(i);
    auto* coin = engine.CreateObject("coin")->AddComponent<CircleCollider2D>();
    coin->gameObject()->SetPosition({x, Height(x) + 1.5f, 0});
    coin->isTrigger = true;
  }
  std::vector<GameObject*> cars;
  for (int i = 0; i < 3; ++i) cars.push_back(MakeCar(engine, {4.0f * static_cast<float>(i), Height(0) + 2.5f}, -1 - i));
  Physics& physics = engine.physics();
  physics.Step(0.02f);
  int steps = 0;
  for (auto _ : state) {
    // 3,000 steps of 0.02 are 60 simulated seconds, and the move back stays out of the timing.
    if (++steps % 3000 == 0) {  // about 1,800 units: back to the start before the end
      state.PauseTiming();
      for (std::size_t i = 0; i < cars.size(); ++i) {
        cars[i]->SetPosition({4.0f * static_cast<float>(i), Height(0) + 2.5f, 0});
        cars[i]->SetRotationZ(0);
      }
      state.ResumeTiming();
    }
    physics.Step(0.02f);
    physics.DeliverContacts();
  }
  // Where the first car ended up since its last return to the start, not the total distance
  // driven.
  state.counters["car_x"] = cars[0]->position().x;
}
BENCHMARK(BM_PhysicsStep3Cars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
