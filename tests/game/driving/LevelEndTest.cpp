// Results timing and the rating prompt, the star reveal and the pause menu.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/driving/Pause.h"
#include "game/driving/Star_Controller.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// A half goes to its even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.4 and 2.6 round to
// the nearest second as usual.
TEST(LevelEnd, RunTimerRoundsHalvesToTheEvenSecond) {
  Harness h;
  auto* lc = h.engine().CreateObject("LevelComplete")->AddComponent<LevelComplete_Controller>();
  h.Frames(1);  // started; the timer runs from the first update
  lc->targetTime = 0;
  const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}};
  for (auto [t, sec] : cases) {
    // The update adds one frame of 1/60 s before it rounds, so the timer is set a frame short: for
    // 2.5 it starts near 2.4833 and lands on the half.
    lc->targetTime = static_cast<float>(t) - 1.0f / 60;
    h.Frames(1);
    EXPECT_EQ(lc->Sec, sec) << t;
  }
}

TEST(LevelEnd, RatingPromptFromTheSecondFinishEveryOtherTime) {
  Harness h;
  auto* lc = h.engine().CreateObject("LevelComplete")->AddComponent<LevelComplete_Controller>();
  GameObject* prompt = h.engine().CreateObject("RateUs");
  prompt->SetActive(false);
  lc->rateUs = prompt;
  // The counter is static and outlives a single test, so it is reset here. The counts 1, 2, 3 and
  // 4 then give hidden, shown, hidden, shown.
  LevelComplete_Controller::rateUsId = 0;
  const bool shows[] = {false, true, false, true};
  for (bool expected : shows) {
    // The prompt and the stored flag are both cleared each round, so neither check can pass on
    // what the round before left behind.
    prompt->SetActive(false);
    h.engine().prefs().SetInt(keys::LevelComplete, 0);
    LevelComplete_Controller::rateUsId += 1;  // the player crossed the finish line
    lc->OnCheckRateLevelComplete();
    EXPECT_EQ(prompt->activeSelf(), expected) << LevelComplete_Controller::rateUsId;
    EXPECT_EQ(h.engine().prefs().GetInt(keys::LevelComplete, 0), 1);
  }
}

TEST(LevelEnd, ResultsRevealShowsButtonsNextLaterAndCountsTheVisit) {
  Harness h;
  Engine& e = h.engine();
  auto* lc = e.CreateObject("LevelComplete")->AddComponent<LevelComplete_Controller>();
  GameObject* retry = e.CreateObject("Retry");
  GameObject* next = e.CreateObject("Next");
  // The next button is in the list as well as in its own field: it is hidden at start with the
  // others, but held back when they are revealed.
  lc->ComleteBtn = {retry, next};
  lc->next = next;
  h.Frames(1);
  EXPECT_FALSE(retry->activeSelf());  // hidden at start
  lc->OnCheckPlayBtn();
  EXPECT_TRUE(retry->activeSelf());
  EXPECT_FALSE(next->activeSelf());
  h.Seconds(3.05);
  EXPECT_TRUE(next->activeSelf());
  EXPECT_EQ(e.prefs().GetInt(keys::CarSelection, 0), 1);
}

TEST(LevelEnd, StarsOneByOneThenTheRatingOffer) {
  Harness h;
  Engine& e = h.engine();
  GameObject* panel = e.CreateObject("Stars");
  // The reveal begins when the panel becomes active, so the panel stays off until its stars and
  // the rating object are filled in.
  panel->SetActive(false);
  auto* sc = panel->AddComponent<Star_Controller>();
  sc->isStar = true;
  for (int i = 0; i < 2; ++i) {
    GameObject* s = e.CreateObject("Star" + std::to_string(i));
    s->SetActive(false);
    sc->Star.emplace_back(s);
  }
  GameObject* rate = e.CreateObject("Rate");
  rate->SetActive(false);
  sc->Rate_Us = rate;
  // Static state that the sequence reads and then clears, so it has to be set before the panel is
  // shown.
  Rank_Count::isPlayer = true;
  panel->SetActive(true);
  h.Frames(1);
  // The looks fall at about 0.5, 0.85 and 1.55 s: the first star alone, then the second, then the
  // rating offer with isPlayer cleared.
  h.Seconds(0.5);
  EXPECT_TRUE(sc->Star[0]->activeSelf());
  EXPECT_FALSE(sc->Star[1]->activeSelf());
  h.Seconds(0.35);
  EXPECT_TRUE(sc->Star[1]->activeSelf());
  h.Seconds(0.7);
  EXPECT_FALSE(Rank_Count::isPlayer);
  EXPECT_TRUE(rate->activeSelf());
}

// A tagged car with a sound, a race, and a menu that starts hidden. The advert manager is ensured
// first because the tests reach it through AdsManager::Instance, and the closing frame lets the
// components start before a test touches them.
struct PauseFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  Pause* pause = nullptr;
  AudioSource* engineSound = nullptr;
  void SetUp() override {
    AdsManager::Ensure(e);
    GameObject* car = e.CreateObject("Car");
    car->tag = "Car";
    engineSound = car->AddComponent<AudioSource>();
    e.CreateObject("Race")->AddComponent<MultiPlayer_Controller>();
    GameObject* menu = e.CreateObject("PauseMenu");
    menu->SetActive(false);
    pause = e.CreateObject("Pause")->AddComponent<Pause>();
    pause->PauseMen = menu;
    h.Frames(1);
  }
};

TEST_F(PauseFixture, PausingSlowsTheGameMutesTheCarAndShowsAnAdvertBeforeTheFinish) {
  // The default of -1 shows that the 0 was really written during the set-up, not merely assumed
  // for a missing key.
  EXPECT_EQ(e.prefs().GetInt(keys::LevelComplete, -1), 0);
  MultiPlayer_Controller::instance->isRace = true;
  pause->Pausing();
  EXPECT_FLOAT_EQ(e.time().timeScale, 0.1f);
  EXPECT_FALSE(MultiPlayer_Controller::instance->isRace);
  EXPECT_FLOAT_EQ(engineSound->volume(), 0);
  EXPECT_TRUE(pause->PauseMen->activeSelf());
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::Interstitial, "LevelComplete"), 1);
  pause->Resume();
  EXPECT_FLOAT_EQ(e.time().timeScale, 1);
  EXPECT_TRUE(MultiPlayer_Controller::instance->isRace);  // also during a countdown
  EXPECT_FLOAT_EQ(engineSound->volume(), 1);
  // After the finish, no advert.
  e.prefs().SetInt(keys::LevelComplete, 1);
  // The total must stay at the 1 left by the first pause.
  pause->Pausing();
  EXPECT_EQ(AdsManager::Instance->service.Count(AdRequest::Interstitial), 1);
}

TEST_F(PauseFixture, RetryAndExitReloadTheSceneAtFullSpeed) {
  e.RegisterScene("Here", [](Engine& en) { en.CreateObject("Marker"); });
  h.Load("Here");
  // Round 0 takes Retry and round 1 takes Exit. Each round makes its own Pause, since the reload
  // before it has replaced the scene.
  for (int which = 0; which < 2; ++which) {
    auto* p = e.CreateObject("P")->AddComponent<Pause>();
    h.Frames(1);
    // The slow speed is set by hand, without Pausing, so the return to 1 must come from Retry or
    // Exit itself.
    e.SetTimeScale(0.1f);
    GameObject* marker = e.Find("Marker");
    which == 0 ? p->Retry() : p->Exit();
    h.Frames(1);
    EXPECT_FLOAT_EQ(e.time().timeScale, 1);
    EXPECT_NE(e.Find("Marker"), marker);  // a fresh scene
  }
}

}  // namespace
}  // namespace bb
