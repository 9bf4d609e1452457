/*
 * Plans where a road's hazards go and builds them as scene objects. PlanHazards works from the
 * LevelData alone and returns kinds with x positions; AddHazards walks that list, looks up the
 * ground height at each x and calls the builder for the kind. The builders assemble colliders,
 * pictures, sounds and game components, and hand the components pointers to the parts they
 * control. At play time two small components defined here steer others: StoneSwitch opens and
 * shuts a stone spawner as cars come and go, and LandslideStart runs the landslide routine once.
 */
#include "content/Hazards.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/driving/Block_Controller.h"
#include "game/driving/BoxCollissio.h"
#include "game/driving/CarSmash_Controller.h"
#include "game/driving/Joint_Terrian.h"
#include "game/driving/LandSlide_Contrller.h"
#include "game/driving/ParticlePeriod.h"
#include "game/driving/Rolling_Active.h"
#include "game/driving/Rolling_Controller.h"
#include "game/driving/Stone_Controller.h"
#include "game/driving/Stone_Handler.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

constexpr float kStoneLife = 6;  // seconds a fallen stone stays on the road

// Steepness in degrees, the same for uphill and downhill, from the ground heights 1.5 either side
// of x; a bump between those two points goes unnoticed. A rise of 0.3 over the 3 units gives
// atan(0.1), about 5.7 degrees, which still passes the limit of 6 in PlanHazards.
float SlopeDeg(const LevelData& d, float x) {
  const float dy = GroundHeightAt(d, x + 1.5f) - GroundHeightAt(d, x - 1.5f);
  return std::fabs(std::atan(dy / 3.0f)) * kRad2Deg;
}

// The main hazard of a map, and whether stones fall there.
HazardKind MainKind(int map) {
  // Maps 2, 6 and 9 have no case of their own and get candy blocks, as would a number outside 1 to
  // 9.
  switch (map) {
    case 1: case 8: return HazardKind::ParkedCar;
    case 3: case 5: return HazardKind::Rolling;
    case 4: case 7: return HazardKind::Stones;
    default: return HazardKind::Block;
  }
}

// The source sits on a child object of its own, so one parent can hold several sounds: a crate has
// both a crack and a blast.
AudioSource* Sound(Engine& e, GameObject* parent, const char* clip) {
  GameObject* o = e.CreateObject(std::string("Sound_") + clip, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  return s;
}

// With no steady rate and no loop, the whole count comes out in one go, in all directions. The
// system is returned so that callers can override what is set here: RollingBurst weakens the
// gravity and ParkedCar turns it upwards for smoke.
ParticleSystem* Burst(GameObject& root, const char* sprite, int count, float speed) {
  auto* p = root.AddComponent<ParticleSystem>();
  p->sprite = sprite;
  p->loop = false;
  p->duration = 0.1f;
  p->rateOverTime = 0;
  p->burstCount = count;
  p->startSpeed = speed;
  p->startSize = 0.35f;
  p->startLifetime = 0.9f;
  p->spread = 360;
  p->gravity = {0, -9};
  return p;
}

// The template is made on the first call and shared by all crates after that. Its root goes after
// 1.5 seconds, which outlasts the particles: 0.1 of duration plus 0.9 of lifetime ends at about
// 1.0.
TemplateRef CrateBurst() {
  static const TemplateRef t = MakeTemplate("CrateBlast", [](GameObject& root) {
    Burst(root, "Crate", 14, 7);
    root.engine().Destroy(&root, 1.5);
  });
  return t;
}

// Shared like CrateBurst, but the blast carries its own sound, so the pop belongs to the blast and
// not to the object that rolled.
TemplateRef RollingBurst() {
  static const TemplateRef t = MakeTemplate("RollingBlast", [](GameObject& root) {
    Burst(root, "Sparkle", 20, 6)->gravity = {0, -3};
    auto* s = root.AddComponent<AudioSource>();
    s->clip = "pop";
    s->playOnAwake = true;
    root.engine().Destroy(&root, 1.5);
  });
  return t;
}

// Makes a new template on each call. The size is captured by value because the build function can
// run long after this call has returned. The collider is a little smaller than the picture: size
// 1.0 gives a radius of 0.4 against a half width of 0.5.
TemplateRef StoneTemplate(float size) {
  return MakeTemplate("FallingStone", [size](GameObject& root) {
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->SetGravityScale(1.5f);
    auto* col = root.AddComponent<CircleCollider2D>();
    col->radius = size * 0.4f;
    col->density = 3;  // heavy enough for a wheel to roll over, not push ahead
    col->friction = 0.9f;
    auto* s = root.AddComponent<SpriteRenderer>();
    s->sprite = "Stone";
    s->size = {size, size};
    s->sortingOrder = 2;
    auto* a = root.AddComponent<AudioSource>();
    a->clip = "boing";
    root.AddComponent<Stone_Handler>()->Zvalue = 15;
    root.engine().Destroy(&root, kStoneLife);
  });
}

// StoneTemplate builds afresh each time, so the three sizes are made once here and reused by each
// spawner that Stones sets up.
const std::vector<TemplateRef>& StoneTemplates() {
  static const std::vector<TemplateRef> t{StoneTemplate(0.8f), StoneTemplate(1.0f), StoneTemplate(0.65f)};
  return t;
}

GameObject* Crate(Engine& e, GameObject* parent, Vec2 at, int n) {
  GameObject* o = e.CreateObject("Crate" + std::to_string(n), parent);
  // The position is the middle of the 1 by 1 box, so half its height is added to rest it on the
  // ground. Block adds 0.55 for its 1.1 box in the same way.
  o->localPosition = {at.x, at.y + 0.5f, 0};
  o->AddComponent<Rigidbody2D>();
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {1, 1};
  box->density = 0.3f;
  box->friction = 0.5f;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = "Crate";
  s->size = {1, 1};
  s->sortingOrder = 2;
  // The cracks are a second picture of the same size, one sorting step above the crate so that
  // they draw over it. They start hidden and BoxCollissio gets them as ScratchSprite.
  GameObject* cracks = e.CreateObject("Cracks", o);
  auto* cs = cracks->AddComponent<SpriteRenderer>();
  cs->sprite = "Crate_Cracks";
  cs->size = {1, 1};
  cs->sortingOrder = 3;
  cracks->SetActive(false);
  auto* c = o->AddComponent<BoxCollissio>();
  c->explossionParticles = CrateBurst();
  c->ScratchSprite = cracks;
  c->Crack = Sound(e, o, "crack");
  c->BoxBlast = Sound(e, o, "blast");
  c->spriteRenderer = s;
  c->boxCollider = box;
  return o;
}

GameObject* Block(Engine& e, GameObject* parent, Vec2 at, int n) {
  GameObject* o = e.CreateObject("Block" + std::to_string(n), parent);
  o->localPosition = {at.x, at.y + 0.55f, 0};
  o->AddComponent<Rigidbody2D>();
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {1.1f, 1.1f};
  box->density = 0.25f;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = "Candy_Block";
  s->size = {1.1f, 1.1f};
  s->sortingOrder = 2;
  GameObject* pieces = e.CreateObject("Pieces", o);
  Burst(*pieces, "Candy_Block", 12, 5);
  pieces->SetActive(false);
  o->AddComponent<Block_Controller>()->rolling = pieces;
  return o;
}

GameObject* ParkedCar(Engine& e, GameObject* parent, Vec2 at, int n) {
  GameObject* o = e.CreateObject("ParkedCar" + std::to_string(n), parent);
  o->localPosition = {at.x, at.y + 1.0f, 0.3f};  // a little behind the road's cars
  // A trigger box and no Rigidbody2D: unlike crates and blocks, the parked car is not a loose body
  // that gets pushed along the road.
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {4, 2};
  box->isTrigger = true;
  auto* smash = o->AddComponent<CarSmash_Controller>();
  // The order of the names fixes the indexes in Car: 0 is the whole car, 1 the smashed one, which
  // is hidden right after the loop. Swapping them would show the wreck first.
  for (const char* look : {"Parked_Car", "Parked_Car_Smashed"}) {
    GameObject* car = e.CreateObject(look, o);
    auto* s = car->AddComponent<SpriteRenderer>();
    s->sprite = look;
    s->size = {4, 2};
    s->sortingLayer = "Near";
    smash->Car.emplace_back(car);
  }
  smash->Car[1]->SetActive(false);
  GameObject* smoke = e.CreateObject("Smoke", o);
  auto* p = Burst(*smoke, "", 18, 2.5f);
  // The smoke is part of the car from the start, so it must not play by itself;
  // CarSmash_Controller gets the pointer to it below.
  p->playOnAwake = false;
  p->gravity = {0, 1.5f};
  p->startColor = Color{0.9f, 0.9f, 0.95f, 0.8f};
  p->startSize = 0.6f;
  p->startLifetime = 1.5f;
  smash->Smoke = p;
  smash->CrackSound = Sound(e, o, "crack");
  return o;
}

// Here x is where the rolling object waits, and its wake zone lies 22 earlier. PlanHazards keeps
// crates and main hazards at least 25 apart and starts them beyond 30, so the zone's middle is 3
// or more past the previous one and does not fall before x = 8.
void Rolling(Engine& e, GameObject* parent, const LevelData& d, float x, int n) {
  const bool log = d.map == 5;
  // The activator a little before; the rolling object waits ahead, up in the air.
  GameObject* wake = e.CreateObject("RollingWake" + std::to_string(n), parent);
  wake->localPosition = {x - 22, GroundHeightAt(d, x - 22) + 1.5f, 0};
  auto* zone = wake->AddComponent<BoxCollider2D>();
  // Centred 1.5 above the ground and 8 tall, the zone reaches from 2.5 below the road to 5.5 above
  // it, so a car in a jump of that height still touches it.
  zone->size = {1.5f, 8};
  zone->isTrigger = true;
  auto* active = wake->AddComponent<Rolling_Active>();

  GameObject* roll = e.CreateObject(log ? "RollingLog" + std::to_string(n) : "RollingWheel" + std::to_string(n), parent);
  roll->localPosition = {x, GroundHeightAt(d, x) + 4, 0};
  auto* rb = roll->AddComponent<Rigidbody2D>();
  rb->SetVelocity({-4, 0});  // rolls towards the car once it wakes
  rb->SetAngularVelocity(200);
  auto* col = roll->AddComponent<CircleCollider2D>();
  col->radius = 0.7f;
  col->density = 0.25f;
  col->friction = 0.8f;
  auto* s = roll->AddComponent<SpriteRenderer>();
  s->sprite = log ? "Log_Round" : "Rolling_Wheel";
  s->size = {1.4f, 1.4f};
  s->sortingOrder = 2;
  auto* a = roll->AddComponent<AudioSource>();
  a->clip = "pop";
  GameObject* dust = e.CreateObject("Dust", roll);
  dust->localPosition = {0, -0.6f, 0};
  auto* p = dust->AddComponent<ParticleSystem>();
  p->rateOverTime = 0;
  p->startColor = Color{0.8f, 0.7f, 0.55f, 0.7f};
  p->startSize = 0.35f;
  p->startLifetime = 0.6f;
  p->startSpeed = 1.5f;
  p->spread = 60;
  auto* c = roll->AddComponent<Rolling_Controller>();
  c->rollingHit = p;
  c->RolingBlast = RollingBurst();
  // Zone and roll are separate objects so that the zone stays active while the roll is hidden. The
  // roll hangs 4 above the ground, which leaves 3.3 under its 0.7 radius.
  roll->SetActive(false);
  active->rolling = roll;
}

void Stones(Engine& e, GameObject* parent, const LevelData& d, float x, int n) {
  GameObject* o = e.CreateObject("StoneSpawner" + std::to_string(n), parent);
  o->localPosition = {x, GroundHeightAt(d, x), 0};
  GameObject* point = e.CreateObject("StonePoint", o);
  point->localPosition = {0, 13, 0};
  auto* spawner = o->AddComponent<Stone_Controller>();
  spawner->Stones = StoneTemplates();
  spawner->Point = point;
  o->AddComponent<StoneSwitch>()->spawner = spawner;
}

// LandslideStart looks for LandSlide_Contrller with GetComponent, so both have to sit on this one
// object, together with the trigger box.
void Landslide(Engine& e, GameObject* parent, const LevelData& d, float x, int n) {
  GameObject* o = e.CreateObject("Landslide" + std::to_string(n), parent);
  o->localPosition = {x, GroundHeightAt(d, x) + 2, 0};
  auto* zone = o->AddComponent<BoxCollider2D>();
  zone->size = {2, 10};
  zone->isTrigger = true;
  o->AddComponent<LandSlide_Contrller>();
  o->AddComponent<LandslideStart>();
}

// Takes just the x of a coin: the height is the ground plus 3, however high the coin itself hangs.
void Sparkle(Engine& e, GameObject* parent, const LevelData& d, float x, int n) {
  GameObject* o = e.CreateObject("Sparkle" + std::to_string(n), parent);
  o->localPosition = {x, GroundHeightAt(d, x) + 3, -0.2f};
  auto* p = o->AddComponent<ParticleSystem>();
  p->sprite = "Sparkle";
  p->loop = false;
  p->duration = 2;
  p->rateOverTime = 4;
  p->burstCount = 3;
  p->startSize = 0.5f;
  p->startSpeed = 0.6f;
  p->startLifetime = 1.2f;
  p->spread = 360;
  o->AddComponent<ParticlePeriod>();
}

}  // namespace

// Each spot starts at the middle of an equal slot between `from` and `to`. An endless piece with a
// target distance of 240 runs from 30 to 210 with three hazards, so the slots are 60 wide and the
// spots start at 60, 120 and 180.
std::vector<HazardSpot> PlanHazards(const LevelData& d) {
  std::vector<HazardSpot> out;
  const bool endless = d.level < 0;
  const float finish = static_cast<float>(d.targetDistance);
  const float from = endless ? 30.0f : 70.0f;
  const float to = finish - (endless ? 30.0f : 40.0f);
  const int step = endless ? 2 : d.level;  // more on later levels
  const HazardKind main = MainKind(d.map);
  const int mains = endless ? 2 : 1 + step;
  const int crates = endless ? 1 : 1 + step / 2;
  // Spread the hazards evenly and move each to the next gentle stretch.
  const int total = mains + crates;
  // Far enough back that the gap of 25 does not move the first spot.
  float last = -1000;
  for (int i = 0; i < total; ++i) {
    float x = from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(total);
    // The slope search may have pushed the previous spot close to this slot. If the spot at 60
    // moved to 110, the one due at 120 goes to 135.
    x = std::max(x, last + 25);
    while (x < to && SlopeDeg(d, x) > 6) x += 2;
    // On a road with long steep stretches this leaves fewer hazards than planned, rather than one
    // too near the finish.
    if (x >= to) break;
    last = x;
    // Crates take the slots at regular intervals, the first included. Level 3 has 4 main hazards
    // and 2 crates, so 6 / 2 = 3 and slots 0 and 3 become crates.
    const HazardKind kind = i % (total / crates > 0 ? total / crates : 1) == 0 ? HazardKind::Crate : main;
    out.push_back({kind, x});
    // Placed 12 before its stones, so the car reaches the landslide first. It goes into the list
    // out of order, as the sparkles do, and the sort at the end puts both in place.
    if (kind == HazardKind::Stones && d.map == 7) out.push_back({HazardKind::Landslide, x - 12});
  }
  // Sparkles over a few coin rows, as decoration.
  for (std::size_t i = 0; i < d.coins.size(); i += 17) out.push_back({HazardKind::Sparkle, d.coins[i].x});
  std::sort(out.begin(), out.end(), [](const HazardSpot& a, const HazardSpot& b) { return a.x < b.x; });
  return out;
}

// The number n counts on across all kinds, so no two hazards of one road share a name. Rolling
// objects, stones, landslides and sparkles are built but left out of the returned list.
std::vector<GameObject*> AddHazards(Engine& e, GameObject* parent, const LevelData& d) {
  std::vector<GameObject*> shownAgain;
  int n = 0;
  for (const HazardSpot& h : PlanHazards(d)) {
    const Vec2 at{h.x, GroundHeightAt(d, h.x)};
    switch (h.kind) {
      case HazardKind::Crate: shownAgain.push_back(Crate(e, parent, at, n)); break;
      case HazardKind::Block: shownAgain.push_back(Block(e, parent, at, n)); break;
      case HazardKind::ParkedCar: shownAgain.push_back(ParkedCar(e, parent, at, n)); break;
      case HazardKind::Rolling: Rolling(e, parent, d, h.x, n); break;
      case HazardKind::Stones: Stones(e, parent, d, h.x, n); break;
      case HazardKind::Landslide: Landslide(e, parent, d, h.x, n); break;
      case HazardKind::Sparkle: Sparkle(e, parent, d, h.x, n); break;
    }
    ++n;
  }
  return shownAgain;
}

void StoneSwitch::Update() {
  // Without a spawner or point, IsStone is left as it was. Otherwise it is worked out anew on each
  // update: with the point at x = 100, a car between 60 and 106 lets stones fall, and they stop
  // once no car is in that range.
  if (!spawner || !spawner->Point) return;
  const float px = spawner->Point->position().x;
  // Any of the three cars near the spawn point: one walk over the scene for all three tags.
  bool near = false;
  engine().VisitObjects(
      [&](GameObject& o) {
        if (o.tag == "Car" || o.tag == "Car1" || o.tag == "Car2") {
          const float x = o.position().x;
          if (x > px - before && x < px + after) near = true;
        }
        return false;
      },
      false);
  spawner->IsStone = near;
}

void LandslideStart::OnTriggerEnter(Collider2D& other) {
  // started_ is set after both checks, so another object driving in, or a missing controller, does
  // not use up the one start.
  if (started_ || !IsPlayerCollector(other)) return;
  auto* slide = GetComponent<LandSlide_Contrller>();
  if (!slide) return;
  started_ = true;
  slide->StartRoutine(slide->LoadEarthSign());
}

}  // namespace bb
