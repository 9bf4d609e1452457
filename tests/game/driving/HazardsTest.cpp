// The hazards and the endless road's triggers, each driven by the contacts
// and moments the engine gives them.
#include <gtest/gtest.h>

#include <string>

#include "game/driving/Block_Controller.h"
#include "game/driving/BoxCollissio.h"
#include "game/driving/CarSmash_Controller.h"
#include "game/driving/EndColliderHit_Controller.h"
#include "game/driving/Flying_POp.h"
#include "game/driving/Joint_Terrian.h"
#include "game/driving/LandSlide_Contrller.h"
#include "game/driving/ParticlePeriod.h"
#include "game/driving/Rolling_Active.h"
#include "game/driving/Rolling_Controller.h"
#include "game/driving/StartColliderHit_Controller.h"
#include "game/driving/Stone_Controller.h"
#include "game/driving/Stone_Handler.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Particles.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Gives each case a fresh engine with one empty scene, in which the test builds its own objects.
// The usual order is to create the object, fill in the component's fields, run one frame so that
// it starts, and only then call OnCollisionEnter or OnTriggerEnter directly. Hit and Toucher make
// the arguments for those calls, so a threshold or a tag can be tested exactly, without steering
// bodies into each other. Delayed effects are then checked by letting time run to just before and
// just after they are due.
struct World {
  Harness h;
  Engine& e = h.engine();
  World() {
    e.RegisterScene("Road", [](Engine&) {});
    h.Load("Road");
  }
  // The impact speed is the one field filled in; the rest of the contact keeps its defaults.
  Collision2D Hit(float v) {
    Collision2D c;
    c.relativeSpeed = v;
    return c;
  }
  // A collider with that tag, to hand to trigger entries.
  Collider2D& Toucher(const std::string& tag) {
    GameObject* o = e.CreateObject("Toucher_" + tag);
    o->tag = tag;
    return *o->AddComponent<BoxCollider2D>();
  }
  GameObject* Child(GameObject* parent, const std::string& name) { return e.CreateObject(name, parent); }
};

// Both limits are strict: 10 does nothing and 10.01 cracks, 15 still only cracks and 15.01 bursts.
// A burst from a whole crate skips the cracks, while 12 and then 30 gives both. In the row with 15
// and 12 the second hit is again strong enough to crack, yet the sound is counted once.
TEST(Hazards, CrateCracksAboveTenBurstsAboveFifteenAndComesBackIntact) {
  const struct {
    std::vector<float> hits;
    bool cracked, burst;
    int crackSounds;
  } cases[] = {{{10}, false, false, 0},
               {{10.01f}, true, false, 1},
               {{15, 12}, true, false, 1},
               {{15.01f}, false, true, 0},
               {{12, 30}, true, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "first hit " << c.hits.front() << ", hits " << c.hits.size());
    World w;
    GameObject* crate = w.e.CreateObject("Crate");
    auto* sprite = crate->AddComponent<SpriteRenderer>();
    auto* box = crate->AddComponent<BoxCollider2D>();
    GameObject* cracks = w.Child(crate, "Cracks");
    cracks->SetActive(false);
    auto* b = crate->AddComponent<BoxCollissio>();
    b->ScratchSprite = cracks;
    b->Crack = w.Child(crate, "Crack")->AddComponent<AudioSource>();
    b->BoxBlast = w.Child(crate, "Blast")->AddComponent<AudioSource>();
    b->spriteRenderer = sprite;
    b->boxCollider = box;
    // The template stands for the effect that a burst puts into the scene; the test finds the
    // result by the name CrateBurst.
    b->explossionParticles = MakeTemplate("Blast", [](GameObject& root) { root.AddComponent<ParticleSystem>(); });
    w.h.Frames(1);
    for (float v : c.hits) b->OnCollisionEnter(w.Hit(v));
    w.h.Frames(1);
    EXPECT_EQ(cracks->activeSelf(), c.cracked);
    EXPECT_EQ(b->Crack->playCount, c.crackSounds);
    EXPECT_EQ(b->BoxBlast->playCount, c.burst ? 1 : 0);
    // Right after the burst the crate is hidden by switching off its sprite and collider. The
    // object itself is checked as inactive only after the wait below.
    if (c.burst) {
      EXPECT_NE(w.e.Find("CrateBurst"), nullptr) << "the burst's temporary object";
      EXPECT_FALSE(sprite->enabled());
      EXPECT_FALSE(box->enabled());
    }
    // Just over a second later the burst object is gone and the crate is inactive, but its sprite
    // and collider are on again. That order is what lets the road reuse the crate: one
    // SetActive(true) brings it back whole and solid.
    w.h.Seconds(1.05);
    EXPECT_EQ(crate->activeSelf(), !c.burst);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(w.e.Find("CrateBurst"), nullptr);
    if (c.burst) {
      crate->SetActive(true);  // shown again by the endless road: bursts without a second sound
      b->OnCollisionEnter(w.Hit(40));
      EXPECT_EQ(b->BoxBlast->playCount, 1);
    }
  }
}

// The limit is strict: 5 leaves the object alone, 5.01 removes it and leaves its blast in the
// scene. The second half moves the object by hand to read the dust settings.
TEST(Hazards, ARollingObjectBurstsOnlyAboveFiveAndRaisesDustBothWays) {
  for (float v : {5.0f, 5.01f}) {
    World w;
    GameObject* roll = w.e.CreateObject("Log");
    auto* r = roll->AddComponent<Rolling_Controller>();
    roll->AddComponent<AudioSource>();
    r->rollingHit = w.Child(roll, "Dust")->AddComponent<ParticleSystem>();
    r->RolingBlast = MakeTemplate("LogBlast", [](GameObject&) {});
    w.h.Frames(1);
    // A Ref turns false once its object is destroyed, so it can be asked after the burst, when a
    // plain pointer could not.
    Ref<GameObject> alive = roll;
    r->OnCollisionEnter(w.Hit(v));
    w.h.Frames(1);
    EXPECT_EQ(static_cast<bool>(alive), v <= 5) << v;
    EXPECT_EQ(w.e.Find("LogBlast") != nullptr, v > 5) << v;
  }
  // Steps of 0.4 every 0.1 s make 4 units a second. Both directions must give the same dust, so it
  // has to follow the size of the speed and not its sign; a signed value would go wrong when
  // rolling left.
  for (float dir : {1.0f, -1.0f}) {
    World w;
    GameObject* roll = w.e.CreateObject("Wheel");
    auto* r = roll->AddComponent<Rolling_Controller>();
    auto* dust = w.Child(roll, "Dust")->AddComponent<ParticleSystem>();
    r->rollingHit = dust;
    w.h.Frames(1);
    for (int i = 0; i < 5; ++i) {
      roll->localPosition.x += dir * 0.4f;
      w.h.Seconds(0.1);
    }
    EXPECT_NEAR(dust->rateOverTime, 20, 0.5f) << "moving " << dir;
    EXPECT_NEAR(dust->simulationSpeed, 1.2f, 0.05f) << "moving " << dir;
  }
}

TEST(Hazards, TheActivatorWakesItsRollingObjectForThePlayerOnlyAndGoes) {
  World w;
  GameObject* wake = w.e.CreateObject("Wake");
  auto* a = wake->AddComponent<Rolling_Active>();
  GameObject* roll = w.e.CreateObject("Roll");
  roll->SetActive(false);
  a->rolling = roll;
  w.h.Frames(1);
  Ref<GameObject> self = wake;
  // The wrong tag comes first on the same activator, which shows that a refused touch doesn't use
  // it up.
  a->OnTriggerEnter(w.Toucher("CoinTrigger1"));
  EXPECT_FALSE(roll->activeSelf());
  a->OnTriggerEnter(w.Toucher("CoinTrigger"));
  EXPECT_TRUE(roll->activeSelf());
  // The activator outlives its touch by about two seconds: still there at 1.9 s, gone by 2.1 s.
  // The rolling object is awake from the moment of the touch.
  w.h.Seconds(1.9);
  EXPECT_TRUE(self);
  w.h.Seconds(0.2);
  EXPECT_FALSE(self);
}

TEST(Hazards, TheSmashableCarCyclesInThreeSecondsAndVibratesUnlessSwitchedOff) {
  // The setting is inverted: 0 means vibration on and 1 means off. A missing key counts as 0, so a
  // new player feels the crash.
  const struct {
    bool stored;
    int vibration;
    int vibrations;
  } cases[] = {{false, 0, 1}, {true, 0, 1}, {true, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "Vibration " << (c.stored ? std::to_string(c.vibration) : "missing"));
    World w;
    if (c.stored) w.e.prefs().SetInt(keys::Vibration, c.vibration);
    GameObject* parked = w.e.CreateObject("Parked");
    auto* box = parked->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    auto* s = parked->AddComponent<CarSmash_Controller>();
    GameObject* intact = w.Child(parked, "Intact");
    GameObject* smashed = w.Child(parked, "Smashed");
    smashed->SetActive(false);
    s->Car = {intact, smashed};
    s->Smoke = w.Child(parked, "Smoke")->AddComponent<ParticleSystem>();
    // The smoke must not start by itself, or the isPlaying check after the smash would prove
    // nothing.
    s->Smoke->playOnAwake = false;
    s->CrackSound = w.Child(parked, "Crack")->AddComponent<AudioSource>();
    GameObject* finish = w.Child(parked, "Finish");
    s->CarFinish = finish;
    w.h.Frames(1);
    s->OnTriggerEnter(w.Toucher("Car1"));
    EXPECT_TRUE(intact->activeSelf()) << "only the player's collector smashes it";
    s->OnTriggerEnter(w.Toucher("CoinTrigger"));
    EXPECT_FALSE(intact->activeSelf());
    EXPECT_TRUE(smashed->activeSelf());
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(s->Smoke->isPlaying());
    w.h.Seconds(1);
    // The direct call gets past the switched-off collider, so the component itself has to ignore
    // the repeat. It must not restart the wait either: 1 + 1.9 = 2.9 s still shows the wreck, and
    // 3.1 s shows the whole car again.
    s->OnTriggerEnter(w.Toucher("CoinTrigger"));  // again during the 3 s: nothing
    EXPECT_EQ(s->CrackSound->playCount, 1);
    EXPECT_EQ(w.e.vibrations(), c.vibrations);
    w.h.Seconds(1.9);
    EXPECT_TRUE(smashed->activeSelf());
    w.h.Seconds(0.2);
    EXPECT_TRUE(intact->activeSelf());
    EXPECT_FALSE(smashed->activeSelf());
    EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(s->IsSmokeCheck);
    // This object started active, so the end of the cycle is what hid it.
    EXPECT_FALSE(finish->activeSelf());
  }
}

// The first shake comes inside StartRoutine, before any frame, the second about a second later,
// and the third during the long wait, which also shows that there is no fourth. With the setting
// at 1 the routine still counts to 3; only the vibration is left out.
TEST(Hazards, TheLandslideShakesThreeTimesASecondApartUnlessVibrationIsOff) {
  for (int setting : {0, 1}) {
    World w;
    w.e.prefs().SetInt(keys::Vibration, setting);
    auto* slide = w.e.CreateObject("Slide")->AddComponent<LandSlide_Contrller>();
    w.h.Frames(1);
    slide->StartRoutine(slide->LoadEarthSign());
    EXPECT_EQ(w.e.vibrations(), setting == 0 ? 1 : 0);
    w.h.Seconds(1.05);
    EXPECT_EQ(w.e.vibrations(), setting == 0 ? 2 : 0);
    w.h.Seconds(5);
    EXPECT_EQ(w.e.vibrations(), setting == 0 ? 3 : 0) << "setting " << setting;
    EXPECT_EQ(slide->TempCount, 3);
  }
}

// Counts the restarts of its object.
struct Restarts : Component {
  // Holds the game time of each enabling, so the gaps between entries are the real periods.
  std::vector<double> at;
  void OnEnable() override { at.push_back(time().time()); }
};

// A duration of 2 played at speed 0.5 lasts 2 / 0.5 = 4 s. Nine seconds then hold the showings at
// about 0, 4 and 8 s, which makes three entries. The restart works by switching the object off and
// on, which is why an OnEnable counter can see it.
TEST(Hazards, PeriodicParticlesTakeTheEffectsOwnDurationOverItsSpeed) {
  World w;
  GameObject* o = w.e.CreateObject("Sparkles");
  auto* p = o->AddComponent<ParticleSystem>();
  p->duration = 2;
  p->simulationSpeed = 0.5f;
  auto* period = o->AddComponent<ParticlePeriod>();
  auto* seen = o->AddComponent<Restarts>();
  w.h.Seconds(9);
  EXPECT_FLOAT_EQ(period->PeriodTime, 4);
  ASSERT_EQ(seen->at.size(), 3u) << "the first showing and two restarts";
  EXPECT_NEAR(seen->at[1] - seen->at[0], 4, 0.05);
  EXPECT_NEAR(seen->at[2] - seen->at[1], 4, 0.05);
}

TEST(Hazards, StonesFallOnceASecondWhileOnAndSpinUntilTheyLand) {
  World w;
  GameObject* spawner = w.e.CreateObject("Spawner");
  GameObject* point = w.Child(spawner, "Point");
  point->localPosition = {4, 10, 0.5f};
  auto* sc = spawner->AddComponent<Stone_Controller>();
  sc->Point = point;
  sc->Stones = {MakeTemplate("Stone", [](GameObject& root) {
    // Without gravity the stone stays at the spawn point, so its position can still be compared
    // with the point a moment later.
    root.AddComponent<Rigidbody2D>()->SetGravityScale(0);
    root.AddComponent<AudioSource>();
    root.AddComponent<Stone_Handler>()->Zvalue = 15;
  })};
  // Counts by name over the scene's objects. The template has the same name but isn't among them,
  // as the zero before spawning shows.
  auto stones = [&] {
    int n = 0;
    w.e.ForEachObject([&](GameObject& o) { n += o.name == "Stone"; });
    return n;
  };
  w.h.Seconds(2.5);
  EXPECT_EQ(stones(), 0) << "spawning is off";
  sc->IsStone = true;
  // Two whole seconds with a small margin give two stones, one for each second since the switch
  // was turned on.
  w.h.Seconds(2.05);
  EXPECT_EQ(stones(), 2);
  GameObject* stone = w.e.Find("Stone");
  ASSERT_NE(stone, nullptr);
  EXPECT_FLOAT_EQ(stone->position().x, 4);
  EXPECT_FLOAT_EQ(stone->position().y, 10);
  auto* rb = stone->GetComponent<Rigidbody2D>();
  auto* handler = stone->GetComponent<Stone_Handler>();
  EXPECT_GT(rb->rotation(), 45) << "spinning as it falls";
  // Landing replaces whatever angle the spin had reached with the handler's Zvalue, here 15, and
  // plays the stone's sound once.
  handler->OnCollisionEnter(w.Hit(3));
  w.h.Frames(1);
  EXPECT_FLOAT_EQ(rb->rotation(), 15);
  EXPECT_EQ(stone->GetComponent<AudioSource>()->playCount, 1);
  Ref<Stone_Handler> h = handler;
  // The handler is dropped within 1.6 s of the landing, which ends its work on the stone without
  // removing the stone.
  w.h.Seconds(1.6);
  EXPECT_FALSE(h) << "the handler goes, the stone stays";
  EXPECT_TRUE(stone->Alive());
}

// A hit of exactly 1 is still a nudge; 1.5 breaks the block. The pieces must appear during the
// call itself, while the block is destroyed later, within 2.1 s.
TEST(Hazards, ABlockBreaksOnlyAboveANudge) {
  for (float v : {1.0f, 1.5f}) {
    World w;
    GameObject* block = w.e.CreateObject("Block");
    auto* b = block->AddComponent<Block_Controller>();
    GameObject* pieces = w.Child(block, "Pieces");
    pieces->SetActive(false);
    b->rolling = pieces;
    w.h.Frames(1);
    Ref<GameObject> alive = block;
    b->OnCollisionEnter(w.Hit(v));
    EXPECT_EQ(pieces->activeSelf(), v > 1);
    w.h.Seconds(2.1);
    EXPECT_EQ(static_cast<bool>(alive), v <= 1) << v;
  }
}

// Counting the first frame, the images are read about 0.17 s and 0.47 s in. The first reading has
// to fall on the second image, and the next has to be past C and back at A, so three images take
// less than half a second together.
TEST(Hazards, TheCoinFlipBookShowsEachFrameForAFewHundredthsOfASecond) {
  World w;
  GameObject* o = w.e.CreateObject("Flip");
  auto* img = o->AddComponent<Image>();
  auto* f = o->AddComponent<Flying_POp>();
  f->CoinFlying = img;
  f->CoinSprite = {"A", "B", "C"};
  w.h.Frames(1);
  EXPECT_EQ(img->sprite, "A");
  w.h.Seconds(0.15);
  EXPECT_EQ(img->sprite, "B");
  w.h.Seconds(0.3);
  EXPECT_EQ(img->sprite, "A") << "starts over";
}

// Runs the three triggers in turn, once for each tag, and expects changes for CoinTrigger alone.
// The joint must come before the start trigger, because re-arming can only be seen after the joint
// has switched itself off.
TEST(EndlessRoad, TriggersMoveShowAndHideForThePlayersCollectorOnly) {
  for (const char* tag : {"CoinTrigger", "CoinTrigger1", "Car"}) {
    SCOPED_TRACE(tag);
    const bool player = std::string(tag) == "CoinTrigger";
    World w;
    GameObject* here = w.e.CreateObject("Here");
    GameObject* endPoint = w.Child(here, "EndPoint");
    // The next stretch is moved to this point, so its x goes from 0 to 240 for the player and
    // stays at 0 for the other tags.
    endPoint->localPosition = {240, 3, 0};
    GameObject* next = w.e.CreateObject("Next");
    next->SetActive(false);
    GameObject* behind = w.e.CreateObject("Behind");
    GameObject* wall = w.e.CreateObject("Wall");
    GameObject* nextWall = w.Child(next, "NextWall");
    GameObject* coin = w.Child(next, "Coin");
    // activeSelf reads an object's own flag, whatever its parent's state. The coin therefore has
    // to be shown one by one through ObjectHolder; showing the stretch alone would leave taken
    // pickups missing on the next round.
    coin->SetActive(false);  // taken last time round
    wall->SetActive(false);

    GameObject* jointObject = w.Child(here, "Joint");
    auto* joint = jointObject->AddComponent<Joint_Terrian>();
    joint->terrian = next;
    // The next stretch's wall is hidden as the stretch is shown, so the car can drive in from the
    // joint.
    joint->StartCollider = nextWall;
    joint->myEndPoint = endPoint;
    joint->ObjectHolder = {coin};
    auto* start = w.Child(here, "Start")->AddComponent<StartColliderHit_Controller>();
    start->Terrian = behind;
    start->BackCollider = wall;
    // The start trigger needs the joint object to switch it back on for the next round; it also
    // hides the stretch behind and puts up the back wall.
    start->jointCollider = jointObject;
    auto* end = w.Child(here, "End")->AddComponent<EndColliderHit_Controller>();
    GameObject* ahead = w.e.CreateObject("Ahead");
    ahead->SetActive(false);
    end->Terrian = ahead;
    w.h.Frames(1);

    Collider2D& who = w.Toucher(tag);
    joint->OnTriggerEnter(who);
    EXPECT_EQ(next->activeSelf(), player);
    EXPECT_EQ(next->position().x, player ? 240.0f : 0.0f);
    EXPECT_EQ(coin->activeSelf(), player) << "pickups shown again";
    EXPECT_EQ(nextWall->activeSelf(), !player);
    EXPECT_EQ(jointObject->activeSelf(), !player);
    start->OnTriggerEnter(who);
    EXPECT_EQ(behind->activeSelf(), !player);
    EXPECT_EQ(wall->activeSelf(), player);
    // For the other tags the joint never went off, so the second half of the condition leaves
    // those runs out of the check.
    EXPECT_TRUE(jointObject->activeSelf() || !player) << "re-armed";
    end->OnTriggerEnter(who);
    EXPECT_EQ(ahead->activeSelf(), player);
  }
}

}  // namespace
}  // namespace bb
