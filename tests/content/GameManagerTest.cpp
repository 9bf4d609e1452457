// The gameplay manager: the finish sequence by the car's place, the distance
// readout, pickups, and the crash sensor.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/CarTemplates.h"
#include "game/driving/CarController.h"
#include "game/driving/DeadTrigger.h"
#include "game/driving/EndlessItem_Handler.h"
#include "game/driving/GameManager.h"
#include "game/driving/ScoreItem.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/save/Keys.h"
#include "game/tracks/Active_Level.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// A scene at build index 2 (so its records go to "BestDistance1") with the
// manager, its labels and sounds, the level's brake sound and a player's car
// that the test places by hand (no physics body).
struct Scene {
  Harness h;
  // Bound to h, so h must stay declared above it: members are initialised in declaration order.
  Engine& e = h.engine();
  GameManager* manager = nullptr;
  AudioSource* brake = nullptr;
  AudioSource* crowd = nullptr;
  AudioSource* coinSound = nullptr;
  GameObject* carBody = nullptr;
  CarController* car = nullptr;
  const std::string record = keys::BestDistance(1);

  // The static flags and the wallet are set before Load, so the manager already finds them when
  // the scene is built. Passing coins = 40, for instance, lets a test expect manager->Coins to be
  // 40 without touching the manager.
  explicit Scene(bool endless = false, int coins = 0) {
    GameManager::IsEndless = endless;
    SmoothFollow2D::isGameOver = false;
    e.prefs().SetInt(keys::Coins, coins);
    // Two empty scenes take build indexes 0 and 1 so that "Drive" lands on 2. Removing one would
    // move the manager's records to a key other than `record`.
    e.RegisterScene("Zero", [](Engine&) {});
    e.RegisterScene("One", [](Engine&) {});
    e.RegisterScene("Drive", [this](Engine& en) { Build(en); });
    h.Load("Drive");
    h.Frames(1);
  }
  // Both flags are static and outlive the scene, so an endless case would otherwise leak into the
  // next test.
  ~Scene() {
    GameManager::IsEndless = false;
    SmoothFollow2D::isGameOver = false;
  }

  // Runs inside Load and fills the pointers the tests use, so none of them may be read before the
  // constructor has loaded "Drive".
  void Build(Engine& en) {
    GameObject* gm = en.CreateObject("GameManager");
    gm->tag = "GameManager";
    manager = gm->AddComponent<GameManager>();
    manager->DistanceTXT = en.CreateObject("DistanceText")->AddComponent<Text>();
    manager->CoinTXT = en.CreateObject("CoinText")->AddComponent<Text>();
    manager->DitanceSlider = en.CreateObject("Bar")->AddComponent<Slider>();
    manager->DitanceSlider->maxValue = 1000;
    coinSound = en.CreateObject("CoinSound")->AddComponent<AudioSource>();
    crowd = en.CreateObject("Crowd")->AddComponent<AudioSource>();
    manager->coinSound = coinSound;
    manager->crowd = crowd;
    // The finish tests are built round this number: braking starts at x 400 and the finish counts
    // from 406.
    manager->targetDistance = 400;
    GameObject* level = en.CreateObject("Level");
    brake = level->AddComponent<AudioSource>();
    level->AddComponent<Active_Level>()->brakeSound = brake;
    carBody = en.CreateObject("Body");
    carBody->tag = "Car";
    carBody->AddComponent<AudioSource>();
    car = carBody->AddComponent<CarController>();
    car->waitPower();
  }
  // Nothing else moves the body, so the car stays at this x, which is the distance the manager
  // measures, until the next call.
  void Place(float x) { carBody->SetPosition({x, 0, 0}); }
};

TEST(LevelFinish, BrakesFromTheTargetAndFinishesSixUnitsOn) {
  struct Case {
    float x;
    bool endless, brakes, finishes;
    int record;  // -1: none stored
  };
  // The rows sit on both sides of each limit: 399.9 does nothing, 400 brakes, 405.9 still only
  // brakes, 406 finishes. The record is rounded up, so 406.2 is stored as 407. The endless row is
  // well past the target and must neither brake nor finish.
  const Case cases[] = {
      {399.9f, false, false, false, -1}, {400, false, true, false, -1}, {405.9f, false, true, false, -1},
      {406, false, true, true, 406},     {406.2f, false, true, true, 407}, {450, true, false, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "x " << c.x << (c.endless ? " endless" : ""));
    // A new scene for each row, because play counts, the finish flag and the stored record would
    // carry over.
    Scene s(c.endless);
    s.Place(c.x);
    // Staying past the limit for a whole second shows that the brake and crowd sounds start once,
    // not on each step.
    s.h.Seconds(1);  // many physics steps at that place
    EXPECT_EQ(s.brake->playCount, c.brakes ? 1 : 0);
    EXPECT_EQ(s.car->maxSpeed, c.brakes ? 0 : 30);
    EXPECT_EQ(s.manager->IsFinish, c.finishes);
    EXPECT_EQ(SmoothFollow2D::isGameOver, c.finishes);
    EXPECT_EQ(s.crowd->playCount, c.finishes ? 1 : 0);
    // The default of -1 tells a missing record apart from a stored distance.
    EXPECT_EQ(s.e.prefs().GetInt(s.record, -1), c.record);
    // Braking alone leaves the engine audible; only the finish mutes it.
    EXPECT_EQ(s.car->EngineSoundS->volume(), c.finishes ? 0 : 1);
  }
}

TEST(LevelFinish, ACarThatStopsShortOfTheFinishNeverCompletesIt) {
  Scene s;
  // Every x is below 406, and the last one rolls back from 405.5 to 404. The target is passed once
  // and the car stays beyond it, so a single brake sound is expected.
  for (float x : {380.0f, 401.0f, 403.0f, 405.5f, 404.0f}) {
    s.Place(x);
    s.h.Seconds(0.5);
  }
  EXPECT_EQ(s.brake->playCount, 1);
  EXPECT_FALSE(s.manager->IsFinish);
  EXPECT_EQ(s.crowd->playCount, 0);
  EXPECT_FALSE(s.e.prefs().HasKey(s.record));
  // Having braked and waited does not lock the finish out: crossing 406 later still completes the
  // level.
  s.Place(408);
  s.h.Frames(2);
  EXPECT_TRUE(s.manager->IsFinish);
}

TEST(DistanceReadout, StartsAfterFiveSecondsAndNeverGoesBack) {
  Scene s;
  s.manager->targetDistance = 100000;
  s.Place(30);
  // The car already stands at 30, yet the text holds "0" because 4.5 seconds is short of the
  // five-second start. The further 0.6 brings the total to about 5.1.
  s.h.Seconds(4.5);
  EXPECT_EQ(s.manager->DistanceTXT->text, "0");
  s.h.Seconds(0.6);
  struct Step {
    float x;
    const char* shown;
    int count;
  };
  // The readout drops the fraction and keeps the furthest distance: 50.7 shows 50, going back to
  // 20 or -3 leaves 50, and 80.2 moves it on to 80.
  for (Step st : {Step{50.7f, "50", 50}, Step{20, "50", 50}, Step{-3, "50", 50}, Step{80.2f, "80", 80}}) {
    s.Place(st.x);
    s.h.Frames(2);
    EXPECT_EQ(s.manager->DistanceTXT->text, st.shown) << st.x;
    EXPECT_EQ(s.manager->DistanceCount, st.count) << st.x;
  }
  // The bar gets the unrounded distance, unlike the text and the count.
  EXPECT_FLOAT_EQ(s.manager->DitanceSlider->value(), 80.2f);
}

// A pickup touched by a collector with a given tag.
TEST(Pickups, OnlyThePlayersCollectorTakesThemCoinsPayFuelOnlySounds) {
  struct Case {
    const char* tag;
    ScoreType type;
    int coinsAfter;  // from 40 in the wallet
    bool taken;
  };
  // A coin adds its Score of 15 to the 40 in the wallet, giving 55. Fuel is taken and sounds but
  // leaves 40. The numbered collector tags and the car body's own tag take nothing.
  const Case cases[] = {
      {"CoinTrigger", ScoreType::Coin, 55, true}, {"CoinTrigger", ScoreType::Fuel, 40, true},
      {"CoinTrigger1", ScoreType::Coin, 40, false}, {"CoinTrigger2", ScoreType::Coin, 40, false},
      {"Car", ScoreType::Coin, 40, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tag << " type " << static_cast<int>(c.type));
    Scene s(false, 40);
    GameObject* item = s.e.CreateObject("Item");
    item->localPosition = {5, 5, 0};
    auto* score = item->AddComponent<ScoreItem>();
    score->Score = 15;
    score->type = c.type;
    item->AddComponent<CircleCollider2D>()->isTrigger = true;
    GameObject* collector = s.e.CreateObject("Collector");
    collector->tag = c.tag;
    collector->localPosition = {5, 5, 0};
    // Without gravity the collector stays over the item at (5, 5) instead of falling away before
    // the overlap is noticed.
    collector->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    collector->AddComponent<BoxCollider2D>()->isTrigger = true;
    s.h.Frames(6);
    EXPECT_EQ(s.e.prefs().GetInt(keys::Coins), c.coinsAfter);
    EXPECT_EQ(s.manager->Coins, c.coinsAfter);
    // The label is compared only when the wallet changed; its text in the other rows is left open.
    if (c.coinsAfter != 40) {
      EXPECT_EQ(s.manager->CoinTXT->text, std::to_string(c.coinsAfter));
    }
    EXPECT_EQ(s.coinSound->playCount, c.taken ? 1 : 0);
    EXPECT_EQ(item->activeSelf(), !c.taken);
  }
}

TEST(Pickups, AReShownPickupIsBackInPlaceAndOpaque) {
  Scene s;
  GameObject* item = s.e.CreateObject("Item");
  auto* score = item->AddComponent<ScoreItem>();
  score->ItemPos = {3, 4, 0};
  auto* sprite = item->AddComponent<SpriteRenderer>();
  item->AddComponent<EndlessItem_Handler>();
  s.h.Frames(1);
  item->SetActive(false);
  // Position and tint are spoiled while the item is hidden. The checks follow SetActive(true) with
  // no frame between, so the reset has to happen during activation itself.
  item->localPosition = {9, 9, 0};
  sprite->color = Color{1, 0.5f, 0.5f, 0.2f};
  item->SetActive(true);
  EXPECT_FALSE(score->canCompute);
  EXPECT_FLOAT_EQ(item->localPosition.x, 3);
  EXPECT_FLOAT_EQ(item->localPosition.y, 4);
  EXPECT_FLOAT_EQ(sprite->color.g, 1);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
}

// A crash sensor with a body, moved into and out of a ground box by hand.
struct Crash : Scene {
  GameObject* sensor = nullptr;
  // The Scene base is built first, so the ground and the sensor join a scene that is already
  // running.
  Crash() {
    GameObject* ground = e.CreateObject("Ground");
    ground->tag = "Ground";
    ground->localPosition = {0, -5, 0};
    // Ten units high and centred at y -5, so the top lies at y 0. The sensor is clear of it at y 3
    // and straddles it at y 0.
    ground->AddComponent<BoxCollider2D>()->size = {100, 10};
    sensor = e.CreateObject("CrashSensor");
    sensor->localPosition = {0, 3, 0};
    sensor->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    sensor->AddComponent<BoxCollider2D>()->isTrigger = true;
    sensor->AddComponent<DeadTrigger>();
    // A fractional distance, so the stored record of 124 also proves the rounding up.
    Place(123.4f);
    h.Frames(2);
  }
  // The three frames give physics time to report the contact or its end. They also count towards
  // the crash's three seconds.
  void Touch(bool ground) {
    sensor->SetPosition({0, ground ? 0.0f : 3.0f, 0});
    h.Frames(3);
  }
  bool Frozen() { return e.time().timeScale == 0; }
};

TEST(CrashSensor, ThreeSecondsOnTheGroundFreezeTheRunAndStoreTheDistance) {
  Crash c;
  c.Touch(true);
  EXPECT_TRUE(c.manager->isDead);
  EXPECT_EQ(c.car->EngineSoundS->volume(), 0);
  // Death and the muted engine come at once, but the freeze and the record wait: nothing at 2.8
  // seconds, both once 3 have passed.
  c.h.Seconds(2.8);
  EXPECT_FALSE(c.Frozen());
  EXPECT_FALSE(c.e.prefs().HasKey(c.record));
  c.h.Seconds(0.3);
  EXPECT_TRUE(c.Frozen());
  EXPECT_EQ(c.e.prefs().GetInt(c.record, -1), 124);
}

TEST(CrashSensor, LeavingWithinThreeSecondsCancelsButTheEngineStaysMuted) {
  Crash c;
  c.Touch(true);
  c.h.Seconds(1);
  c.Touch(false);
  EXPECT_FALSE(c.manager->isDead);
  // About 3.5 seconds after the first touch, so a countdown that had survived the sensor's leaving
  // would have frozen the run by now.
  c.h.Seconds(2.5);
  EXPECT_FALSE(c.Frozen());
  EXPECT_FALSE(c.e.prefs().HasKey(c.record));
  EXPECT_EQ(c.car->EngineSoundS->volume(), 0);
  // A second crash of the run starts its own three seconds.
  c.Touch(true);
  // If the first crash's second were carried over, the freeze would come about 2 seconds into this
  // one and the next check would fail.
  c.h.Seconds(2.8);
  EXPECT_FALSE(c.Frozen());
  c.h.Seconds(0.3);
  EXPECT_TRUE(c.Frozen());
}

// The real car template lying on its roof on a chain ground (as the tracks
// are): its sensor must still straddle the ground line.
TEST(CrashSensor, ACarOnItsRoofCrashes) {
  Scene s;
  s.carBody->tag = "Untagged";  // the hand-placed stand-in steps aside
  GameObject* ground = s.e.CreateObject("Ground");
  ground->tag = "Ground";
  // A chain is a bare line with no area, so a sensor sunk wholly below it would touch nothing.
  ground->AddComponent<ChainCollider2D>()->points = {{100, 0}, {-100, 0}};
  // Turned by 180 degrees and dropped from y 2, it has the following second to come to rest on its
  // roof.
  GameObject* root = s.e.Instantiate(CarTemplate(0), {0, 2, 0}, 180);
  s.manager->player = root->GetChild(0);
  s.h.Seconds(1);
  EXPECT_TRUE(s.manager->isDead) << "the roof sensor does not reach the ground line";
  s.h.Seconds(3);
  EXPECT_EQ(s.e.time().timeScale, 0);
  // Only the key's presence is checked, since where the car comes to rest is not fixed.
  EXPECT_TRUE(s.e.prefs().HasKey(s.record));
}

}  // namespace
}  // namespace bb
