// Bodies, colliders, contacts, wheel joints and queries on the engine's world.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Rigidbody2D.h"
#include "platform/WheelJoint2D.h"

namespace bb {
namespace {

using Lines = std::vector<std::string>;

// Writes down every contact its object hears of, by the other object's name.
class Probe : public Component {
 public:
  void OnTriggerEnter(Collider2D& c) override { lines.push_back("enter " + c.gameObject()->name); }
  void OnTriggerExit(Collider2D& c) override { lines.push_back("exit " + c.gameObject()->name); }
  void OnCollisionEnter(const Collision2D& c) override {
    lines.push_back("hit " + c.other->name);
    // Keeps a copy of the latest report, so that tests can check its speed, point and collider
    // after the callback has returned. Earlier hits leave only their line.
    last = c;
  }
  Lines lines;
  Collision2D last;
};

// One engine per scene, so nothing carries over between tests or loop rounds. The helpers return
// plain pointers to objects that live in this engine; they must not be used once the object is
// destroyed or the scene ends.
struct Scene {
  Engine engine;
  // Fifty steps make one second of game time, which is how the tests turn speeds into distances.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(0.02);  // one physics step per frame
  }
  // The position is in world space even under a parent: an arm made at {5, 5} below a car at {5,
  // 5} gets a local offset of zero. Tests that need a local offset set localPosition afterwards.
  GameObject* Object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject(name, parent);
    o->SetPosition({at.x, at.y, 0});
    return o;
  }
  // Adds no Rigidbody2D, so the collider stands by itself and nothing moves it.
  template <class C>
  C* Solid(const std::string& name, Vec2 at, bool trigger = false) {
    auto* c = Object(name, at)->AddComponent<C>();
    c->isTrigger = trigger;
    return c;
  }
  // A dynamic box of 1 x 1.
  Rigidbody2D* Crate(const std::string& name, Vec2 at, float gravityScale = 1) {
    GameObject* o = Object(name, at);
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(gravityScale);
    o->AddComponent<BoxCollider2D>();
    return rb;
  }
  // The object sits at the origin, so the points are world positions.
  ChainCollider2D* Ground(std::vector<Vec2> points) {
    auto* chain = Object("ground", {0, 0})->AddComponent<ChainCollider2D>();
    chain->points = std::move(points);
    return chain;
  }
  ChainCollider2D* FlatGround() {
    std::vector<Vec2> pts;
    // The strip is long enough for the motor test: about 8 s at no more than 32 units a second is
    // under 260 units, far short of the end at 600.
    for (float x = -40; x <= 600; x += 5) pts.push_back({x, 0});
    return Ground(pts);
  }
};

// ---- Bodies ------------------------------------------------------------------

TEST(Physics, FallsUnderGravityScaledByGravityScale) {
  for (float scale : {1.0f, 3.0f}) {
    SCOPED_TRACE(scale);
    Scene s;
    Rigidbody2D* rb = s.Crate("crate", {0, 100}, scale);
    // The physics is flat, so a depth of 4 must survive the body writing x and y back to the
    // object.
    rb->gameObject()->localPosition.z = 4;
    s.Steps(50);
    float fell = 100 - rb->gameObject()->position().y;  // the object follows its body
    // Half g t squared with t = 1 s: 4.905 at scale 1 and 14.715 at scale 3. Stepping is not
    // exact: adding speed first and then moving by it gives 9.81 * 0.0004 * 1275 = 5.003, 2% too
    // far, which the 3% margin allows.
    float want = 0.5f * 9.81f * scale;
    EXPECT_NEAR(fell, want, want * 0.03f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * scale, 0.01f * scale);
    EXPECT_EQ(rb->gameObject()->position().z, 4);
  }
}

TEST(Physics, MassAndCentreOfMassAreAsSet) {
  Scene s;
  Rigidbody2D* rb = s.Crate("crate", {0, 0});
  // The box by itself would put the centre of mass at its middle, so the checks after the step
  // show that the set values win over those of the shape.
  rb->gameObject()->GetComponent<BoxCollider2D>()->size = {3.2f, 0.8f};
  rb->SetMass(8);
  rb->SetCenterOfMass({0.5f, -0.2f});
  s.Steps(1);
  EXPECT_NEAR(rb->mass(), 8, 1e-4);
  EXPECT_NEAR(rb->centerOfMass().x, 0.5f, 1e-5);
  EXPECT_NEAR(rb->centerOfMass().y, -0.2f, 1e-5);
  // An upward impulse of 8 on mass 8 cancels a step's worth of gravity and adds 1.
  rb->SetVelocity({0, 0});
  rb->AddForce({0, 8}, ForceMode2D::Impulse);
  // The speed was cleared and no step runs between the impulse and this read, so gravity has no
  // part in it: 8 / 8 = 1.
  EXPECT_NEAR(rb->velocity().y, 1, 1e-4);
}

// Code moves a body's object between steps (also right after creating it):
// the body starts the next step there, whatever its type.
TEST(Physics, MovedObjectsMoveTheirBodies) {
  struct Case { BodyType2D type; Vec2 to; float degrees; };
  const Case cases[] = {{BodyType2D::Dynamic, {40, 3}, 30},
                        {BodyType2D::Kinematic, {0.5f, 0.2f}, 10},  // a small move is swept
                        {BodyType2D::Kinematic, {40, 3}, 30},       // a big one jumps
                        {BodyType2D::Static, {40, 3}, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to.x);
    Scene s;
    // Without gravity a dynamic body stays where it was put, so one set of checks fits all three
    // body types.
    s.engine.physics().SetGravity({0, 0});
    GameObject* o = s.Object("mover", {0, 0});
    auto* rb = o->AddComponent<Rigidbody2D>();
    rb->SetBodyType(c.type);
    o->AddComponent<BoxCollider2D>();
    o->SetPosition({c.to.x, c.to.y, 0});  // same frame as creation
    o->SetRotationZ(c.degrees);
    // The second step shows that the body stays at its target. A swept body that kept its sweeping
    // speed would run on past {0.5, 0.2}.
    s.Steps(2);
    EXPECT_NEAR(rb->position().x, c.to.x, 1e-3);
    EXPECT_NEAR(rb->position().y, c.to.y, 1e-3);
    EXPECT_NEAR(rb->rotation(), c.degrees, 1e-2);
    EXPECT_NEAR(o->position().x, c.to.x, 1e-3);
    // The query finds the collider itself at the new place, so the shape has moved and not just
    // the position the body reports.
    EXPECT_EQ(s.engine.physics().OverlapPoint(c.to), o->GetComponent<Collider2D>());
  }
}

TEST(Physics, TeleportKeepsVelocityAndBodiesMadeFromATemplateStartWhereMoved) {
  Scene s;
  s.engine.RegisterResource("car", [](GameObject& root) {
    root.AddComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* child = root.engine().CreateObject("nose", &root);
    child->localPosition = {2, 0, 0};
    child->AddComponent<CircleCollider2D>();
  });
  GameObject* car = s.engine.Instantiate(s.engine.LoadResource("car"), {20, 3});
  car->SetPosition({40, 3, 0});  // the race moves a new car to its start
  auto* rb = car->GetComponent<Rigidbody2D>();
  rb->SetVelocity({5, 0});
  s.Steps(1);
  // One step at 5 units a second adds 0.1 to the 40 set after the copy was made. The copy's first
  // position, 20, must leave no trace.
  EXPECT_NEAR(rb->position().x, 40.1f, 1e-3);
  car->SetPosition({100, 7, 0});
  s.Steps(1);
  EXPECT_NEAR(rb->position().x, 100.1f, 1e-3);
  EXPECT_NEAR(rb->velocity().x, 5, 1e-4);
  // The nose sits 2 ahead of the car, so it is at 100.1 + 2 = 102.1. It has no body of its own and
  // must report the car's.
  Collider2D* nose = s.engine.physics().OverlapPoint({102.1f, 7});
  ASSERT_NE(nose, nullptr);
  EXPECT_EQ(nose->attachedRigidbody(), rb);
}

// ---- Colliders ---------------------------------------------------------------

TEST(Physics, ChainGroundHoldsABoxWhicheverWayItIsListed) {
  // Where Box2D chains collide on one side only, the order of the points decides which side that
  // is. Both orders have to hold the crate up.
  for (bool leftToRight : {true, false}) {
    SCOPED_TRACE(leftToRight);
    Scene s;
    std::vector<Vec2> pts;
    for (float x = -20; x <= 20; x += 1) pts.push_back({x, 0});
    // Index 5 holds -20 + 5 = -15, so the extra point goes in between -16 and -15 and the list
    // stays in order.
    pts.insert(pts.begin() + 5, Vec2{-15.001f, 0});  // this close Box2D would abort: dropped
    if (!leftToRight) pts.assign(pts.rbegin(), pts.rend());
    s.Ground(pts);
    Rigidbody2D* rb = s.Crate("crate", {10.3f, 4});  // lands across the vertex at 10
    auto* probe = rb->gameObject()->AddComponent<Probe>();
    // The crate falls 3.5 units in about 0.85 s, which leaves two of the three seconds for it to
    // settle and fall asleep.
    s.Steps(150);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.02f);
    EXPECT_FALSE(rb->IsAwake());  // at rest on it
    EXPECT_EQ(probe->lines, (Lines{"hit ground"}));  // one per collider pair, not per edge
  }
}

TEST(Physics, BadShapesAreSkippedWithoutCrashing) {
  Scene s;
  // The bad values are set after the component is added but before the first step, so they are in
  // place when that step runs.
  s.Solid<BoxCollider2D>("flat box", {0, 0})->size = {0, 1};
  s.Solid<CircleCollider2D>("no circle", {2, 0})->radius = -1;
  // All three points lie on the line y = x, so they enclose no area.
  s.Solid<PolygonCollider2D>("line", {4, 0})->points = {{0, 0}, {1, 1}, {2, 2}};
  // The two points are 0.001 apart, as close as the pair in the chain test. With one dropped, no
  // segment is left.
  s.Solid<ChainCollider2D>("dot", {6, 0})->points = {{0, 0}, {0.001f, 0}};
  s.Solid<EdgeCollider2D>("nan", {8, 0})->points = {{std::nanf(""), 0}, {1, 0}};
  s.Steps(1);
  s.engine.ForEachObject([](GameObject& o) {
    if (auto* c = o.GetComponent<Collider2D>()) {
      EXPECT_FALSE(c->inWorld()) << o.name;
    }
  });
}

TEST(Physics, ConcavePolygonKeepsItsNotch) {
  Scene s;
  // An L: the notch at the top right is empty.
  auto* l = s.Solid<PolygonCollider2D>("L", {0, 0});
  l->points = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  Physics& p = s.engine.physics();
  // The two points lie in different arms of the L: the foot (y from 0 to 1) and the upright (x
  // from 0 to 1). Box2D polygons are convex, so the outline needs more than one shape, and a hit
  // on any of them must give the same collider.
  EXPECT_EQ(p.OverlapPoint({3.5f, 0.5f}), l);
  EXPECT_EQ(p.OverlapPoint({0.5f, 3.5f}), l);
  EXPECT_EQ(p.OverlapPoint({3, 3}), nullptr);
}

// A collider deep under a body is placed by the transforms in between and
// moves with the body.
TEST(Physics, ChildColliderRidesOnItsParentsBody) {
  Scene s;
  s.engine.physics().SetGravity({0, 0});
  GameObject* car = s.Object("car", {5, 5});
  car->SetRotationZ(90);
  // The arm is created on the car's own position and takes over its turn of 90 degrees, so only
  // its scale of 2 changes what lies below it.
  GameObject* arm = s.Object("arm", {5, 5}, car);
  arm->localScale = {2, 2, 1};
  GameObject* collector = s.Object("collector", {0, 0}, arm);
  collector->localPosition = {1.5f, 0, 0};  // 3 along the car's x, which points up
  auto* circle = collector->AddComponent<CircleCollider2D>();
  circle->radius = 0.25f;  // 0.5 after the arm's scale
  circle->isTrigger = true;
  s.Steps(1);  // no body yet: the collider stands on its own
  EXPECT_EQ(circle->attachedRigidbody(), nullptr);

  // The collider already stands in the world by itself. A body added above it later has to take it
  // over by the next step.
  auto* rb = car->AddComponent<Rigidbody2D>();
  s.Steps(1);
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  Physics& p = s.engine.physics();
  // The circle's centre is at {5, 8} with radius 0.5: 8.4 is inside and 8.6 outside. {8, 5} is
  // where it would be if the car's rotation were left out.
  EXPECT_EQ(p.OverlapPoint({5, 8.4f}), circle);
  EXPECT_EQ(p.OverlapPoint({5, 8.6f}), nullptr);
  EXPECT_EQ(p.OverlapPoint({8, 5}), nullptr);

  rb->SetVelocity({10, 0});
  // One second at 10 units a second takes the circle from x = 5 to 15, and its height stays the
  // same.
  s.Steps(50);
  EXPECT_EQ(p.OverlapPoint({15, 8}), circle);
  EXPECT_EQ(p.OverlapPoint({5, 8}), nullptr);
}

// ---- Contacts ----------------------------------------------------------------

// A body with a solid or a trigger collider falls through a trigger: both
// sides hear enter and exit, after the step, never during it.
TEST(Physics, TriggerEnterAndExitAreDeliveredAfterTheStep) {
  for (bool fallerIsTrigger : {false, true}) {
    SCOPED_TRACE(fallerIsTrigger);
    Scene s;
    auto* gate = s.Solid<BoxCollider2D>("gate", {0, 0}, true);
    gate->size = {4, 0.2f};
    auto* gateProbe = gate->gameObject()->AddComponent<Probe>();
    Rigidbody2D* rb = s.Crate("crate", {0, 1.0f});
    rb->SetVelocity({0, -10});
    rb->GetComponent<BoxCollider2D>()->isTrigger = fallerIsTrigger;
    auto* crateProbe = rb->gameObject()->AddComponent<Probe>();
    Physics& p = s.engine.physics();
    s.Steps(1);  // created; the next step brings them together
    int steps = 0;
    // Step and DeliverContacts are called by hand, where Frame would run both, so the check
    // between them can show that a step reports nothing by itself. The limit of 20 keeps the loop
    // from running forever if the two never meet.
    while (gateProbe->lines.empty() && steps++ < 20) {
      p.Step(0.02f);
      EXPECT_TRUE(gateProbe->lines.empty());
      p.DeliverContacts();
    }
    EXPECT_EQ(gateProbe->lines, (Lines{"enter crate"}));
    EXPECT_EQ(crateProbe->lines, (Lines{"enter gate"}));
    // At 10 units a second or more, 20 steps cover at least 4 units. The crate needs about 1.2 to
    // leave the gate.
    s.Steps(20);
    EXPECT_EQ(gateProbe->lines, (Lines{"enter crate", "exit crate"}));
    EXPECT_EQ(crateProbe->lines, (Lines{"enter gate", "exit gate"}));
  }
}

TEST(Physics, DestroyedReceiversAndCollidersAreSkipped) {
  Scene s;
  auto* gate = s.Solid<BoxCollider2D>("gate", {0, 0}, true);
  auto* gone = gate->gameObject()->AddComponent<Probe>();
  auto* stays = gate->gameObject()->AddComponent<Probe>();
  Rigidbody2D* rb = s.Crate("crate", {0, 0});
  rb->SetGravityScale(0);
  auto* crateProbe = rb->gameObject()->AddComponent<Probe>();
  s.Steps(1);
  Physics& p = s.engine.physics();
  p.Step(0.02f);  // they touch
  // The contact has happened but is not delivered yet, and one of the gate's two probes goes in
  // between. The other probe and the crate must still hear of it.
  s.engine.Destroy(gone);
  s.engine.Frame(0.001);  // too short for a step; the destruction happens
  p.DeliverContacts();
  EXPECT_EQ(stays->lines, (Lines{"enter crate"}));
  EXPECT_EQ(crateProbe->lines, (Lines{"enter gate"}));

  // The whole gate goes while touching: nobody hears of a collider that is gone.
  s.engine.Destroy(gate->gameObject());
  s.Steps(3);
  EXPECT_EQ(crateProbe->lines, (Lines{"enter gate"}));
  // Only the gate has left the world; the crate that touched it is still found.
  EXPECT_EQ(p.OverlapPoint({0, 0}), rb->GetComponent<Collider2D>());
}

TEST(Physics, CollisionReportsRelativeSpeedAtImpactOnce) {
  struct Case { BodyType2D floorType; float floorUp; float want; };
  // The expected speed is the closing speed along the hit: 10 against a floor at rest, 10 + 4 = 14
  // against one rising at 4.
  const Case cases[] = {{BodyType2D::Static, 0, 10}, {BodyType2D::Kinematic, 4, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    Scene s;
    GameObject* floor = s.Object("floor", {0, 0});
    auto* floorRb = floor->AddComponent<Rigidbody2D>();
    floorRb->SetBodyType(c.floorType);
    floorRb->SetVelocity({0, c.floorUp});
    floor->AddComponent<BoxCollider2D>()->size = {20, 1};
    auto* floorProbe = floor->AddComponent<Probe>();
    GameObject* ball = s.Object("ball", {0, 3});
    auto* ballRb = ball->AddComponent<Rigidbody2D>();
    // Without gravity the ball still moves at exactly 10 when it hits.
    ballRb->SetGravityScale(0);
    ballRb->SetVelocity({0, -10});
    ball->AddComponent<CircleCollider2D>();
    auto* ballProbe = ball->AddComponent<Probe>();
    // The ball starts 3 above the floor's centre and needs less than 0.3 s to reach it, so the 0.6
    // s also cover the time after the impact, when a second report would show up.
    s.Steps(30);
    EXPECT_EQ(ballProbe->lines, (Lines{"hit floor"}));
    EXPECT_EQ(floorProbe->lines, (Lines{"hit ball"}));
    // The speed has to be the one from before the impact is resolved, since the hit itself changes
    // the ball's velocity.
    EXPECT_NEAR(ballProbe->last.relativeSpeed, c.want, 0.05f);
    EXPECT_EQ(ballProbe->last.otherCollider, floor->GetComponent<Collider2D>());
    EXPECT_NEAR(floorProbe->last.point.x, 0, 0.6f);
  }
}

TEST(Physics, ChildTriggerReportsForItsOwnObjectAndItsBody) {
  Scene s;
  s.engine.physics().SetGravity({0, 0});
  GameObject* car = s.Object("car", {0, 10});
  auto* rb = car->AddComponent<Rigidbody2D>();
  rb->SetVelocity({10, 0});
  car->AddComponent<BoxCollider2D>();
  auto* carProbe = car->AddComponent<Probe>();
  // An object without a body or collider sits between the collector and the car, so the report has
  // to find the body further up than the direct parent.
  GameObject* collector = s.Object("collector", {3, 10}, s.Object("frame", {0, 10}, car));
  collector->AddComponent<CircleCollider2D>()->isTrigger = true;
  auto* collectorProbe = collector->AddComponent<Probe>();
  auto* coin = s.Solid<CircleCollider2D>("coin", {13, 10}, true);
  auto* coinProbe = coin->gameObject()->AddComponent<Probe>();
  // In 1.2 s the collector goes from x = 3 to 15, past the coin at 13, while the car's centre only
  // gets to 12.
  s.Steps(60);  // the collector passes the coin; the car's box stops short of it
  EXPECT_EQ(collectorProbe->lines, (Lines{"enter coin", "exit coin"}));
  // The coin hears one enter and one exit, under the name of the collider's object and not the
  // car's, although two objects on the other side are told.
  EXPECT_EQ(coinProbe->lines, (Lines{"enter collector", "exit collector"}));
  EXPECT_EQ(carProbe->lines, (Lines{"enter coin", "exit coin"}));
}

// Hiding takes colliders out of the world (a floor, a child of a body, the
// body itself); showing puts them back.
TEST(Physics, HiddenCollidersLeaveTheWorldAndComeBack) {
  Scene s;
  auto* floor = s.Solid<BoxCollider2D>("floor", {0, 0});
  floor->size = {20, 1};
  Rigidbody2D* rb = s.Crate("crate", {0, 3});
  auto* probe = rb->gameObject()->AddComponent<Probe>();
  s.Steps(60);
  // The crate rests with its centre at 1: the floor's top at 0.5 plus half the crate's height.
  EXPECT_NEAR(rb->position().y, 1, 0.02f);
  EXPECT_EQ(probe->lines, (Lines{"hit floor"}));

  floor->gameObject()->SetActive(false);
  // The crate has come to rest on the floor and must start falling once the floor is gone. In one
  // second it drops about 4.9, well below -2.
  s.Steps(50);
  EXPECT_LT(rb->position().y, -2);
  EXPECT_EQ(probe->lines, (Lines{"hit floor"}));
  floor->gameObject()->SetActive(true);
  rb->MovePosition({0, 3});
  // The fall has left the crate at nearly 10 units a second downwards. Clearing that makes the
  // second landing like the first.
  rb->SetVelocity({0, 0});
  s.Steps(60);
  EXPECT_NEAR(rb->position().y, 1, 0.02f);
  EXPECT_EQ(probe->lines, (Lines{"hit floor", "hit floor"}));

  // A hidden child collider leaves while its body stays.
  GameObject* flag = s.Object("flag", {0, 3}, rb->gameObject());
  flag->AddComponent<CircleCollider2D>()->isTrigger = true;
  Physics& p = s.engine.physics();
  // No step runs between these changes and the queries, so adding, hiding and showing a collider
  // must all count at once.
  EXPECT_NE(p.OverlapPoint({0, 3}), nullptr);
  flag->SetActive(false);
  EXPECT_EQ(p.OverlapPoint({0, 3}), nullptr);
  flag->SetActive(true);
  EXPECT_NE(p.OverlapPoint({0, 3}), nullptr);

  // The body's object hidden: body and colliders out; shown: back where the object is.
  rb->gameObject()->SetActive(false);
  EXPECT_FALSE(rb->inWorld());
  EXPECT_EQ(p.OverlapPoint({0, 1}), nullptr);
  rb->gameObject()->SetPosition({5, 1, 0});
  rb->gameObject()->SetActive(true);
  EXPECT_EQ(p.OverlapPoint({5, 1}), rb->GetComponent<Collider2D>());
  // The crate moved to {5, 1} while hidden, and its child comes back with it, still 2 above.
  EXPECT_EQ(p.OverlapPoint({5, 3}), flag->GetComponent<Collider2D>());
}

TEST(Physics, DestroyingTheObjectDestroysItsBody) {
  Scene s;
  Rigidbody2D* rb = s.Crate("crate", {0, 0});
  GameObject* child = s.Object("part", {2, 0}, rb->gameObject());
  child->AddComponent<BoxCollider2D>();
  Ref<Rigidbody2D> ref = rb;
  s.Steps(1);
  s.engine.Destroy(rb->gameObject());
  s.Steps(1);
  // The plain pointer rb must not be used from here on; the Ref tells that the body is gone.
  EXPECT_FALSE(ref);
  Physics& p = s.engine.physics();
  EXPECT_EQ(p.OverlapPoint({0, 0}), nullptr);
  // The ray goes straight down through the place of the child part, whose collider belonged to the
  // destroyed body and must go with it.
  EXPECT_FALSE(p.Raycast({2, 5}, {0, -1}, 20));
}

// ---- Wheel joints and queries ---------------------------------------------

struct Car {
  Rigidbody2D* body = nullptr;
  Rigidbody2D* rearWheel = nullptr;
  // The joint sits on the chassis object, next to its body, and reaches the rear wheel through
  // connectedBody.
  WheelJoint2D* motor = nullptr;
};

// bodyLast: the chassis gets its body after the wheels got theirs.
Car MakeCar(Scene& s, Vec2 at, bool bodyLast = false) {
  Car car;
  GameObject* o = s.Object("car", at);
  // Kept apart so that it can run first or last. When it runs last, the wheels and joints exist
  // before the chassis has a body for them to hold on to.
  auto addBody = [&] {
    car.body = o->AddComponent<Rigidbody2D>();
    car.body->SetMass(8);
    car.body->SetGravityScale(3);
  };
  if (!bodyLast) addBody();
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {3.2f, 0.8f};
  // In Box2D, shapes that share a negative group never collide. The wheels need this: they reach
  // up to 0.1 while the chassis reaches down to -0.4, so they overlap from the start.
  box->groupIndex = -1;
  for (float x : {-1.1f, 1.1f}) {
    GameObject* w = s.Object("wheel", {0, 0}, o);
    // Replaces the world position given above with a place relative to the chassis. The joint's
    // anchor uses the same numbers, so wheel and anchor start at one point.
    w->localPosition = {x, -0.6f, 0};
    auto* wrb = w->AddComponent<Rigidbody2D>();
    wrb->SetGravityScale(3);
    auto* c = w->AddComponent<CircleCollider2D>();
    c->radius = 0.7f;
    c->friction = 0.9f;
    c->groupIndex = -1;
    auto* j = o->AddComponent<WheelJoint2D>();
    j->connectedBody = wrb;
    j->anchor = {x, -0.6f};
    j->useLimits = true;
    if (x < 0) {
      j->SetUseMotor(true);
      // The speed is in degrees a second, and a negative one turns the wheel clockwise, which
      // rolls the car towards +x.
      j->SetMotor({-2500, 60});
      car.rearWheel = wrb;
      car.motor = j;
    }
  }
  if (bodyLast) addBody();
  return car;
}

TEST(Physics, WheelMotorDrivesTheCarForwardAtWheelSpeed) {
  for (bool bodyLast : {false, true}) {
    SCOPED_TRACE(bodyLast);
    float finalX[2];
    for (int run = 0; run < 2; ++run) {
      Scene s;
      s.FlatGround();
      Car car = MakeCar(s, {0, 1.5f}, bodyLast);
      // The joint is made in this step, once both of its bodies exist, whichever order they were
      // added in.
      s.Steps(1);
      EXPECT_TRUE(car.motor->inWorld());
      EXPECT_EQ(car.motor->motor().motorSpeed, -2500);
      s.Steps(400);
      float vx = car.body->velocity().x;
      EXPECT_GT(vx, 25);  // |w| r = 43.6 * 0.7 = 30.5
      EXPECT_LT(vx, 32);
      EXPECT_NEAR(car.body->rotation(), 0, 5);  // still upright
      // The wheel is mounted 1.1 behind the centre; the margin leaves room for the joint's give
      // and the small tilt allowed above.
      EXPECT_NEAR(car.rearWheel->gameObject()->position().x, car.body->position().x - 1.1f, 0.3f);
      finalX[run] = car.body->position().x;
    }
    // The comparison is exact on purpose. Each run has its own scene, so any difference would mean
    // that the simulation depends on something besides its inputs.
    EXPECT_EQ(finalX[0], finalX[1]);  // same inputs, same results
  }

  // Either body gone takes the joint with it; back, it is made again.
  Scene s;
  s.FlatGround();
  Car car = MakeCar(s, {0, 1.5f});
  s.Steps(1);
  car.rearWheel->gameObject()->SetActive(false);
  // The joint is gone as soon as the wheel is hidden, without a step. Making it again is checked
  // after a step.
  EXPECT_FALSE(car.motor->inWorld());
  car.rearWheel->gameObject()->SetActive(true);
  s.Steps(1);
  EXPECT_TRUE(car.motor->inWorld());
}

TEST(Physics, RaycastSkipsTriggersAndTheCastersOwnWheels) {
  Scene s;
  s.FlatGround();
  Car car = MakeCar(s, {0, 1.5f});
  s.Steps(100);  // driving by now
  // The ray starts above the rear wheel, still within the chassis's width. Going down it meets the
  // chassis, the wheel, the sensor and then the ground, so each case shows which of these were
  // skipped.
  Vec2 from{car.rearWheel->position().x, 3};
  s.Solid<BoxCollider2D>("sensor", {from.x, 0.1f}, true)->size = {1, 0.1f};
  Physics& p = s.engine.physics();
  struct Case { const Rigidbody2D* ignore; bool triggers; std::string want; };
  const Case cases[] = {{car.body, false, "ground"},  // through the wheel below
                        {car.rearWheel, false, "ground"},  // the wheel's group is the car's
                        {nullptr, false, "car"},
                        {car.body, true, "sensor"}};
  for (const Case& c : cases) {
    RaycastHit2D hit = p.Raycast(from, {0, -1}, 10, kAllLayers, c.ignore, c.triggers);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, c.want);
  }
  // The direction has length 2, yet the distance comes out as 3, so only its heading counts. The
  // fraction is 3 / 10 of the ray's length, and the sensor is passed over by default.
  RaycastHit2D ground = p.Raycast(from, {0, -2}, 10, kAllLayers, car.body);
  EXPECT_NEAR(ground.point.y, 0, 1e-4);
  EXPECT_NEAR(ground.normal.y, 1, 1e-4);
  EXPECT_NEAR(ground.distance, 3, 1e-4);
  EXPECT_NEAR(ground.fraction, 0.3f, 1e-4);
  EXPECT_FALSE(p.Raycast(from, {0, -1}, 2.5f, kAllLayers, car.body));  // too short
  EXPECT_FALSE(p.Raycast(from, {0, 0}, 10));                           // no direction
}

TEST(Physics, OverlapPointFindsTheColliderUnderAPoint) {
  Scene s;
  auto* box = s.Solid<BoxCollider2D>("box", {3, 3});
  // The layer is a bit number in the mask: 1 << 5 asks for this layer alone, ~(1 << 5) for all the
  // others.
  box->gameObject()->layer = 5;
  auto* zone = s.Solid<CircleCollider2D>("zone", {10, 0}, true);
  struct Case { Vec2 at; int mask; bool triggers; Collider2D* want; };
  const Case cases[] = {{{3.4f, 2.6f}, kAllLayers, true, box}, {{4, 4}, kAllLayers, true, nullptr},
                        {{3, 3}, 1 << 5, true, box},            {{3, 3}, ~(1 << 5), true, nullptr},
                        {{10, 0.2f}, kAllLayers, true, zone},   {{10, 0.2f}, kAllLayers, false, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x + c.at.y);
    EXPECT_EQ(s.engine.physics().OverlapPoint(c.at, c.mask, c.triggers), c.want);
  }
}

TEST(Physics, IgnoredLayersPassThroughEachOther) {
  Scene s;
  s.Solid<BoxCollider2D>("floor", {0, 0})->size = {20, 1};
  Rigidbody2D* rb = s.Crate("crate", {0, 3});
  rb->gameObject()->layer = 8;
  s.engine.physics().IgnoreLayerCollision(0, 8);
  // In 1.2 s a free fall covers about 7 units, from 3 to -4. A crate held by the floor would stop
  // at 1.
  s.Steps(60);
  EXPECT_LT(rb->position().y, -1);
}

}  // namespace
}  // namespace bb
