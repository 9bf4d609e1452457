// Track coins into the run's coins, and the coin burst that pays them into
// the wallet: the flying coins, the rolling counter, one payout per run and
// the double payout.
#include <gtest/gtest.h>

#include <string>

#include "game/save/Keys.h"
#include "game/wallet/BubbleLoad.h"
#include "game/wallet/CoinAdd_Controller.h"
#include "game/wallet/CoinsGenerator.h"
#include "game/wallet/Coins_AnimationReward.h"
#include "game/wallet/MoveCoins.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Rigidbody2D.h"
#include "platform/SettingsStore.h"
#include "platform/Template.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// A scene with the run display and its labels.
struct RunScene {
  // Declared before `e`, which is initialised from it; swapping the two lines would bind the
  // reference through a harness that does not exist yet.
  Harness h;
  Engine& e = h.engine();
  BubbleLoad* display = nullptr;
  AudioSource* sound = nullptr;
  explicit RunScene(int wallet = 0) {
    // Stored before the scene is loaded, so whatever reads the wallet while the scene starts finds
    // this value.
    e.prefs().SetInt(keys::Coins, wallet);
    // The builder fills `display` and `sound` through `this`, so both stay null until the load
    // below has run.
    e.RegisterScene("Run", [this](Engine& en) {
      GameObject* gm = en.CreateObject("GameManager");
      display = gm->AddComponent<BubbleLoad>();
      display->cointText1 = en.CreateObject("RunCoins")->AddComponent<Text>();
      sound = en.CreateObject("CoinSound")->AddComponent<AudioSource>();
      display->coinAudio = sound;
    });
    h.Load("Run");
    h.Frames(1);
  }
  // A missing key also reads as 0, so an expected 0 does not tell an emptied entry from one that
  // was never written.
  int Stored(const char* key) { return e.prefs().GetInt(key, 0); }

  // With `onStart` set, the coin still vanishes when touched but adds no score and plays no sound.
  GameObject* Coin(Vec2 at, int score, bool onStart = false) {
    GameObject* c = e.CreateObject("Coin");
    c->localPosition = {at.x, at.y, 0};
    auto* add = c->AddComponent<CoinAdd_Controller>();
    add->score = score;
    add->OnStart = onStart;
    c->AddComponent<CircleCollider2D>()->isTrigger = true;
    return c;
  }
  // A collector body of two fixtures (as a car has), tagged `tag`.
  void Collector(Vec2 at, const std::string& tag) {
    GameObject* body = e.CreateObject("Collector");
    body->tag = tag;
    body->localPosition = {at.x, at.y, 0};
    // Without gravity the body stays over the coins instead of falling away from them.
    body->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    body->AddComponent<BoxCollider2D>()->size = {3, 1};
    // The child carries no tag of its own; only the body has `tag`. With two fixtures one coin can
    // be touched twice, and it must still count once.
    GameObject* second = e.CreateObject("Second", body);
    second->AddComponent<BoxCollider2D>()->isTrigger = true;
  }
};

TEST(TrackCoins, EveryCollectorCollectsAndCoinsTouchedInOneStepBothCount) {
  for (const char* tag : {"CoinTrigger", "CoinTrigger1", "CoinTrigger2", "Car"}) {
    SCOPED_TRACE(tag);
    RunScene s(70);
    GameObject* a = s.Coin({0, 0}, 20);
    GameObject* b = s.Coin({0.5f, 0}, 20);
    GameObject* quiet = s.Coin({-0.5f, 0}, 20, true);
    GameObject* extra = s.e.CreateObject("Extra");
    a->GetComponent<CoinAdd_Controller>()->extraCoin = extra;
    // The 3 wide box reaches from -1.5 to 1.5, so it covers the coins at -0.5, 0 and 0.5 together.
    s.Collector({0, 0}, tag);
    s.h.Frames(3);
    // Two scoring coins of 20 make 40. Counting each once per fixture would give 80, and counting
    // the quiet one would give 60.
    EXPECT_EQ(s.Stored(keys::Coinstemp), 40);
    EXPECT_EQ(s.Stored(keys::Coins), 70) << "the wallet waits for the payout";
    EXPECT_EQ(s.display->cointText1->text, "40");
    EXPECT_EQ(s.sound->playCount, 2) << "a coin that only vanishes is silent";
    for (GameObject* c : {a, b, quiet}) EXPECT_FALSE(c->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
  }
}

TEST(TrackCoins, WorthTenOnAnEndlessRoadAndTwentyInTheCareer) {
  EXPECT_EQ(TrackCoinScore(true), 10);
  EXPECT_EQ(TrackCoinScore(false), 20);
}

// A coin panel with its burst, wallet label and double-coin template.
struct Payout : RunScene {
  GameObject* panel = nullptr;
  CoinsGenerator* burst = nullptr;
  Text* counter = nullptr;
  GameObject* target = nullptr;
  explicit Payout(int wallet, int run, int doubleStored = 0, int coins = 4) : RunScene(wallet) {
    e.prefs().SetInt(keys::Coinstemp, run);
    e.prefs().SetInt(keys::DoubleCoin, doubleStored);
    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    target = e.CreateObject("Wallet", canvas);
    auto* rt = target->AddComponent<RectTransform>();
    rt->anchoredPosition = {-800, 400};
    counter = target->AddComponent<Text>();
    // The template's builder keeps its own copy of this reference, so it does not depend on a
    // local of the constructor.
    Ref<GameObject> to = target;
    auto coinTemplate = [&](const char* name) {
      GameObject* t = e.Instantiate(MakeTemplate(name, [to](GameObject& root) {
                                      root.AddComponent<RectTransform>();
                                      root.AddComponent<MoveCoins>()->target = to;
                                    }),
                                    {}, 0, canvas);
      // The template is a live object under the canvas, hidden so that it neither flies nor is
      // counted; the burst gets it as its model.
      t->SetActive(false);
      return t;
    };
    GameObject* coin = coinTemplate("Coin");
    GameObject* twice = coinTemplate("DoubleCoin");
    panel = e.CreateObject("CoinPanel", canvas);
    // Switched off before the burst is added, so that the fields below are all set by the time
    // `Show` first activates the panel.
    panel->SetActive(false);
    burst = panel->AddComponent<CoinsGenerator>();
    burst->parent = canvas;
    burst->coin = coin;
    burst->totalNumOfCoins = coins;
    burst->CoinText = counter;
    panel->AddComponent<Coins_AnimationReward>()->coinObject = twice;
    h.Frames(1);
  }
  void Show() {
    panel->SetActive(true);
    h.Frames(1);
  }
  void Hide() {
    panel->SetActive(false);
    h.Frames(1);
  }
  int FlyingCoins() {
    int n = 0;
    e.ForEachObject([&](GameObject& o) {
      // The hidden templates carry `MoveCoins` too, so the component alone is not enough to tell a
      // flying coin.
      if (o.GetComponent<MoveCoins>() && o.activeInHierarchy()) ++n;
    });
    return n;
  }
  void GrantDouble() {
    Coins_AnimationReward::instance->OnCheckLoadDoubleCoin();
    burst->InstentiateCoins();
    // A coin reports two seconds after it is made, so raising the flag after starting the burst is
    // still in time for its first report.
    burst->doubleCoin = true;
  }
};

TEST(CoinBurst, AFlyingCoinReportsTwoSecondsAfterItIsMadeAndIsGoneASecondLater) {
  Payout p(100, 30, 0, 1);
  p.Show();
  p.h.Seconds(0.125);
  MoveCoins* coin = nullptr;
  p.h.Frames(1);
  p.e.ForEachObject([&](GameObject& o) {
    if (auto* m = o.GetComponent<MoveCoins>(); m && o.activeInHierarchy()) coin = m;
  });
  ASSERT_NE(coin, nullptr);
  // The weak reference reads as false once the coin is destroyed, where the raw pointer would
  // dangle.
  Ref<MoveCoins> flying = coin;
  // The two waits bracket the two seconds: 1.9 s after the coin was found it has not reported, at
  // 2.05 s it has.
  p.h.Seconds(1.9);
  EXPECT_FALSE(flying->startMove);
  EXPECT_EQ(p.counter->text, "");
  p.h.Seconds(0.15);
  EXPECT_TRUE(flying->startMove);
  EXPECT_EQ(p.counter->text, "101") << "the counter rolls from the wallet";
  p.h.Seconds(1.0);
  EXPECT_FALSE(flying) << "destroyed 1 s after it reported";
}

TEST(CoinBurst, PaysTheRunOnceKeepsItForTheDoubleAndSnapsTheCounterBack) {
  // With an empty run the counter still rolls above 100, so that case shows that the snap back
  // does not depend on coins being paid.
  const struct {
    int run;
    int showings;
  } cases[] = {{60, 1}, {60, 2}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.run << " coins, shown " << c.showings << " times");
    Payout p(100, c.run);
    for (int i = 0; i < c.showings; ++i) {
      p.Show();
      // The label is empty until the first coin reports, and `std::stoi` throws on an empty
      // string, so the first reading has to wait past two seconds.
      p.h.Seconds(2.7);
      EXPECT_GT(std::stoi(p.counter->text), 100) << "rolling up";
      p.h.Seconds(6);
      p.Hide();
    }
    EXPECT_EQ(p.Stored(keys::Coins), 100 + c.run);
    EXPECT_EQ(p.Stored(keys::Coinstemp), 0);
    // Each showing records the run for the double reward; a second one finds it emptied.
    EXPECT_EQ(p.Stored(keys::DoubleCoin), c.showings == 1 ? c.run : 0);
    EXPECT_EQ(p.counter->text, std::to_string(100 + c.run)) << "snapped back to the wallet";
  }
}

TEST(CoinBurst, TheDoublePayoutAddsTheStoredRunOnceAfterANormalOneOrWithout) {
  // With a normal payout first.
  {
    Payout p(100, 50);
    p.Show();
    // Long enough for the normal payout to finish: 100 + 50 makes 150, and the double then adds
    // the recorded 50 again for 200.
    p.h.Seconds(8);
    p.GrantDouble();
    p.h.Seconds(10);
    EXPECT_EQ(p.Stored(keys::Coins), 200);
    EXPECT_EQ(p.Stored(keys::DoubleCoin), 0);
    EXPECT_EQ(p.counter->text, "200");
  }
  // A double payout with no normal one before it: the last run's stored coins.
  for (int stored : {35, 0}) {
    // The run is empty here, so a normal payout would record 0 over the stored 35 and leave
    // nothing to double.
    Payout p(100, 0, stored);
    p.Show();
    p.GrantDouble();  // before the first coin arrives: every coin reports to the double
    p.h.Seconds(10);
    EXPECT_EQ(p.Stored(keys::Coins), 100 + stored);
    EXPECT_EQ(p.Stored(keys::DoubleCoin), 0);
  }
}

TEST(CoinBurst, TheDoubleBurstFliesAsManyCoinsAsANormalOneAndItsTemplateStaysHidden) {
  Payout p(100, 50);
  p.Show();
  // Coins leave 0.125 s apart, so all four are out after 0.6 s, and none is old enough to have
  // been destroyed.
  p.h.Seconds(4 * 0.125 + 0.1);
  EXPECT_EQ(p.FlyingCoins(), 4);
  p.h.Seconds(8);
  // The first burst must be gone before the second starts, or its coins would be counted with the
  // new ones.
  ASSERT_EQ(p.FlyingCoins(), 0);
  p.GrantDouble();
  p.h.Seconds(4 * 0.125 + 0.1);
  // A double template left visible would make this 5.
  EXPECT_EQ(p.FlyingCoins(), 4);
}

}  // namespace
}  // namespace bb
