#include "content/CarTemplates.h"

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "game/driving/CarController.h"
#include "game/driving/DeadTrigger.h"
#include "game/driving/HillHelp.h"
#include "game/driving/RoadRescue.h"
#include "game/driving/UprightAssist.h"
#include "game/garage/UpgradeLoader.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"
#include "platform/WheelJoint2D.h"

namespace bb {

namespace {

constexpr int kCarGroup = -1;  // cars never touch each other or their own parts

// The player's cars pull harder and roll on slightly bigger wheels than the
// same cars driven by the rivals: a child who sets off a few seconds after GO
// still wins, one who stops for a long while comes behind. (Their power and
// top speed in the race code stay the same for every car.)
constexpr float kPlayerTorque = 3;
constexpr float kPlayerWheel = 1.15f;
// The first rival is the steady one: its everyday cars all roll on the same
// small wheels, so at the motor speed every rival gets (2300 degrees a
// second) it runs at about 21 a second, under the top speed the second
// rival reaches, and the two never cross the line as one.
constexpr float kSteadyWheel = 0.52f;

enum class Driver { Player, Rival, SteadyRival };

// Makes a wheel as a child of the root, not of the body, since the joint is what holds the two
// together. The position passed in is also used as the joint's anchor.
GameObject* Wheel(Engine& e, GameObject& root, const char* name, const CarInfo& car, Vec2 at, int order) {
  GameObject* w = e.CreateObject(name, &root);
  w->localPosition = {at.x, at.y, 0};
  auto* body = w->AddComponent<Rigidbody2D>();
  body->SetGravityScale(3);
  auto* c = w->AddComponent<CircleCollider2D>();
  c->radius = car.wheelRadius;
  c->density = car.wheelDensity;
  c->friction = car.wheelFriction;
  c->groupIndex = kCarGroup;
  auto* s = w->AddComponent<SpriteRenderer>();
  s->sprite = car.wheel;
  // Twice the collider's radius, so the picture still fits the physical wheel after the player's
  // enlargement.
  s->size = {2 * car.wheelRadius, 2 * car.wheelRadius};
  s->sortingOrder = order + 1;
  return w;
}

// The component sits on the car body and points to the wheel, whose Rigidbody2D must therefore
// exist already. The wheel may travel along the vertical axis from -0.4 to 0.3. The motor is left
// to the caller.
WheelJoint2D* Joint(GameObject& body, GameObject& wheel, const CarInfo& car, Vec2 anchor) {
  auto* j = body.AddComponent<WheelJoint2D>();
  j->connectedBody = wheel.GetComponent<Rigidbody2D>();
  j->anchor = anchor;
  j->axis = {0, 1};
  j->frequency = car.suspensionHz;
  j->dampingRatio = car.suspensionDamping;
  j->useLimits = true;
  j->lowerTranslation = -0.4f;
  j->upperTranslation = 0.3f;
  return j;
}

ParticleSystem* Dust(Engine& e, GameObject* parent, const char* name, Color color) {
  GameObject* o = e.CreateObject(name, parent);
  auto* p = o->AddComponent<ParticleSystem>();
  p->startColor = color;
  p->rateOverTime = 30;
  p->startSize = 0.45f;
  p->startSpeed = 2.5f;
  p->startLifetime = 0.7f;
  p->direction = {-1, 0.6f};
  p->spread = 50;
  p->gravity = {0, 1.5f};
  // Starts silent, so a car at rest does not trail dust; the controller is handed both the wheel
  // dust and the smoke.
  p->emissionEnabled = false;
  return p;
}

// The burst of stars where a car that fell off the world comes back.
TemplateRef RescueBurst() {
  static const TemplateRef burst = MakeTemplate("RescueBurst", [](GameObject& root) {
    auto* p = root.AddComponent<ParticleSystem>();
    // No looping and a rate of 0 leave just the single burst of 40 stars.
    p->loop = false;
    p->duration = 0.1f;
    p->rateOverTime = 0;
    p->burstCount = 40;
    p->randomColors = true;
    p->startSize = 0.5f;
    p->startSpeed = 6;
    p->startLifetime = 0.9f;
    p->spread = 360;
    p->gravity = {0, -3};
    auto* sound = root.AddComponent<AudioSource>();
    sound->clip = "pop";
    sound->playOnAwake = true;
    // The effect removes itself. The delay of 1.5 is longer than the 0.1 duration plus the 0.9
    // lifetime, so the last stars fade before the object goes.
    root.engine().Destroy(&root, 1.5);
  });
  return burst;
}

void BuildCar(GameObject& root, const CarInfo& info, Driver driver) {
  Engine& e = root.engine();
  const bool rival = driver != Driver::Player;
  CarInfo car = info;
  if (!rival) {
    car.motorTorque *= kPlayerTorque;
    car.wheelRadius *= kPlayerWheel;
  }
  if (driver == Driver::SteadyRival) car.wheelRadius = kSteadyWheel;
  const int order = rival ? 5 : 10;
  CarPictureLayout layout = CarLayout(car);
  float ppu = layout.pixelsPerUnit;
  Vec2 rear{-car.wheelBaseHalf, car.wheelOffsetY};
  Vec2 front{car.wheelBaseHalf, car.wheelOffsetY};

  // 0: the body.
  GameObject* body = e.CreateObject("Body", &root);
  body->tag = "Car";
  auto* rb = body->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(3);
  auto* chassis = body->AddComponent<BoxCollider2D>();
  chassis->size = {car.chassisWidth, car.chassisHeight};
  chassis->friction = 0.3f;
  chassis->groupIndex = kCarGroup;
  auto* look = body->AddComponent<SpriteRenderer>();
  look->sprite = car.picture;
  look->size = {static_cast<float>(layout.width) / ppu, static_cast<float>(layout.height) / ppu};
  look->sortingOrder = order;
  auto* engineSound = body->AddComponent<AudioSource>();
  engineSound->clip = "engine";
  engineSound->loop = true;
  engineSound->playOnAwake = true;
  auto* controller = body->AddComponent<CarController>();
  body->AddComponent<RoadRescue>()->effect = RescueBurst();
  body->AddComponent<UprightAssist>();
  body->AddComponent<HillHelp>();

  GameObject* com = e.CreateObject("CenterOfMass", body);
  com->localPosition = {0, -0.3f, 0};
  GameObject* dustPoint = e.CreateObject("DustPoint", body);
  dustPoint->localPosition = {rear.x, rear.y - car.wheelRadius + 0.1f, 0};
  GameObject* sensor = e.CreateObject("CrashSensor", body);
  // Across the roof line: it touches the ground only when the car lies on its roof.
  sensor->localPosition = {0, car.chassisHeight / 2, 0};
  if (!rival) {
    auto* box = sensor->AddComponent<BoxCollider2D>();
    box->size = {car.chassisWidth * 0.8f, 0.5f};
    box->isTrigger = true;
    box->groupIndex = kCarGroup;
    sensor->AddComponent<DeadTrigger>();
  }
  GameObject* collector = e.CreateObject("CoinTrigger", body);
  collector->tag = "CoinTrigger";
  auto* grab = collector->AddComponent<BoxCollider2D>();
  grab->size = {car.chassisWidth + 0.4f, 2.2f};
  grab->offset = {0, 0.2f};
  grab->isTrigger = true;
  grab->groupIndex = kCarGroup;
  bool smoky = car.index % 3 == 0;  // every third car has an exhaust
  if (smoky) {
    ParticleSystem* smoke = Dust(e, body, "Smoke", Color{0.85f, 0.85f, 0.9f, 0.8f});
    smoke->gameObject()->localPosition = {-car.chassisWidth / 2, -0.15f, 0};
    smoke->startSize = 0.35f;
    smoke->rateOverTime = 18;
    controller->smoke = smoke;
    controller->useSmoke = true;
  }

  // 1, 2: the wheels; 3: the dust.
  GameObject* rearWheel = Wheel(e, root, "RearWheel", car, rear, order);
  GameObject* frontWheel = Wheel(e, root, "FrontWheel", car, front, order);
  ParticleSystem* dust = Dust(e, &root, "WheelDust", Color::Hex(0xc8a57a, 0.85f));

  WheelJoint2D* drive = Joint(*body, *rearWheel, car, rear);
  drive->SetUseMotor(true);
  drive->SetMotor({0, car.motorTorque});
  Joint(*body, *frontWheel, car, front);

  controller->centerOfMass = com;
  controller->motorWheel = drive;
  controller->wheelParticle = dust;
  controller->particlePosition = dustPoint;
  controller->isMobile = true;

  auto* upgrades = root.AddComponent<UpgradeLoader>();
  upgrades->carID = car.index;
  upgrades->carController = controller;
  upgrades->engineUpgrade = {2500};
  upgrades->speedUpgrade = {30};
  upgrades->rotateUpgrade = {140};
  upgrades->fuelUpgrade = {100};
}

TemplateRef MakeCar(const CarInfo& car, Driver driver) {
  const CarInfo* info = &car;
  return MakeTemplate(driver == Driver::Player ? "Car" : "RivalCar",
                      [info, driver](GameObject& root) { BuildCar(root, *info, driver); });
}

std::vector<TemplateRef> MakeAll(Driver driver) {
  std::vector<TemplateRef> out;
  for (const CarInfo& car : Cars()) out.push_back(MakeCar(car, driver));
  return out;
}

}  // namespace

const std::vector<TemplateRef>& AllCarTemplates() {
  static const std::vector<TemplateRef> all = MakeAll(Driver::Player);
  return all;
}

TemplateRef CarTemplate(int index) {
  const auto& all = AllCarTemplates();
  return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
}

TemplateRef RivalTemplate(int index) {
  static const std::vector<TemplateRef> rivals = MakeAll(Driver::Rival);
  return index >= 0 && index < static_cast<int>(rivals.size()) ? rivals[static_cast<std::size_t>(index)] : nullptr;
}

const std::vector<TemplateRef>& RivalTemplates(int which) {
  // Rival 1 drives everyday cars, rival 2 sporty and fun ones.
  static const std::vector<TemplateRef> first = [] {
    std::vector<TemplateRef> v;
    for (int i : {3, 5, 8, 10, 13, 16, 19, 22}) v.push_back(MakeCar(*FindCar(i), Driver::SteadyRival));
    return v;
  }();
  static const std::vector<TemplateRef> second = [] {
    std::vector<TemplateRef> v;
    for (int i : {25, 28, 37, 40, 44, 50, 57, 63, 68, 74}) v.push_back(RivalTemplate(i));
    return v;
  }();
  return which == 2 ? second : first;
}

}  // namespace bb
