// The screen-time limit as a child meets it: a race under way finishes,
// then the rest picture covers the next screen, hushes it and plays its own
// music; only a grown-up through the gate leads on. The day's count
// survives a restart and starts again on a new day.
#include <gtest/gtest.h>

#include <memory>

#include "content/scenes/SharedOverlays.h"
#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/shell/ScreenTime.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"
#include "support/TempDir.h"

namespace bb {
namespace {

constexpr std::int64_t kNoon = 1790035200 + 12 * 3600;  // 2026-09-22 12:00 UTC

// A game with the rest picture and a wall clock that moves with the play.
struct Game {
  std::unique_ptr<GameHarness> h;
  ManualWallClock* clock = nullptr;
  ScreenTime* rest = nullptr;
  explicit Game(const std::filesystem::path& file = {}, std::int64_t now = kNoon) {
    h = std::make_unique<GameHarness>(7, file);
    auto c = std::make_unique<ManualWallClock>(now);
    clock = c.get();
    h->engine().SetWallClock(std::move(c));
    h->engine().prefs().SetInt(keys::PrivacyPolicy, 1);
    rest = AddRestCover(h->engine())->GetComponent<ScreenTime>();
  }
  // Plays on, the wall clock keeping step a second at a time.
  void Play(double seconds) {
    for (double t = 0; t < seconds; t += 1) {
      clock->Advance(1);
      h->Seconds(1);
    }
  }
  bool PlayUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (double t = 0; t < maxSeconds; t += 0.5) {
      if (condition()) return true;
      if (static_cast<int>(t * 2) % 2 == 0) clock->Advance(1);
      h->Seconds(0.5);
    }
    return condition();
  }
  void PassGate() {
    h->Hold("GateSpotA");
    h->Hold("GateSpotB");
    h->Seconds(3.1);
    h->Release("GateSpotA");
    h->Release("GateSpotB");
  }
  // Today's count and limit as a grown-up left them.
  void Today(int limitMinutes, int usedSeconds, int extraSeconds = 0) {
    SettingsStore& p = h->engine().prefs();
    p.SetInt(keys::ScreenTimeMinutes, limitMinutes);
    p.SetInt(keys::ScreenTimeDay, ScreenTimeDay::DayOf(clock->NowUtcSeconds(), 0));
    p.SetInt(keys::ScreenTimeUsed, usedSeconds);
    p.SetInt(keys::ScreenTimeExtra, extraSeconds);
  }
};

TEST(ScreenTimeFlow, TheRaceUnderWayFinishesThenTheRestPictureWaitsForAGrownUp) {
  GameManager::IsEndless = false;
  Game g;
  GameHarness& h = *g.h;
  g.Today(15, 15 * 60 - 20);
  h.engine().prefs().SetInt(keys::EasyDrive, 2);  // the car drives itself: no finger needed
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(g.PlayUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
  ASSERT_TRUE(g.PlayUntil([] { return Rank_Count::isPlayer; }, 60));
  EXPECT_TRUE(g.rest->today().IsUp(15)) << "the time ran out during the race";
  EXPECT_FALSE(h.IsShown("RestPicture")) << "the race finishes first";
  ASSERT_TRUE(g.PlayUntil([&] { return h.IsShown("RetryButton"); }, 20));
  EXPECT_FALSE(h.IsShown("RestPicture")) << "and its results are shown";

  // Another race is another game: the rest picture comes instead.
  ASSERT_TRUE(h.Tap("RetryButton"));
  ASSERT_TRUE(g.PlayUntil([&] { return h.IsShown("RestPicture"); }, 5));
  EXPECT_TRUE(g.rest->music->isPlaying());
  h.Frames(2);
  int hushed = 0;
  h.engine().ForEachObject([&](GameObject& o) {
    for (AudioSource* s : o.GetComponents<AudioSource>()) {
      if (s == g.rest->music.get()) continue;
      EXPECT_FLOAT_EQ(s->volume(), 0) << o.name;
      ++hushed;
    }
  }, false);
  EXPECT_GT(hushed, 0);
  Vec2 at;
  ASSERT_TRUE(h.ScreenPoint(*h.Find("PlayButton"), at));
  GameObject* top = UiHitTest(h.engine(), at);
  EXPECT_TRUE(top && (top->name == "RestPicture" || top->parent()->name == "RestPicture")) << "nothing behind it can be touched";

  // The back key asks for the gate and closes it again; the rest stays.
  h.Back();
  h.Frames(1);
  EXPECT_TRUE(h.IsShown("ParentalGate"));
  h.Back();
  h.Frames(1);
  EXPECT_FALSE(h.IsShown("ParentalGate"));
  EXPECT_TRUE(h.IsShown("RestPicture"));

  ASSERT_TRUE(h.Tap("RestGrownUps"));
  g.PassGate();
  ASSERT_TRUE(h.IsShown("RestChoices"));
  ASSERT_TRUE(h.Tap("RestMoreMinutes"));
  EXPECT_FALSE(h.IsShown("RestPicture"));
  EXPECT_FALSE(g.rest->music->isPlaying());
  EXPECT_EQ(g.rest->today().SecondsLeft(15), 15 * 60);
  EXPECT_EQ(ScreenTimeDay::Read(h.engine().prefs()).SecondsLeft(15), 15 * 60) << "stored at once";
}

TEST(ScreenTimeFlow, AMenuRestsAtOnceUntilTomorrowLiftsItAndANewDayCountsAfresh) {
  Game g;
  GameHarness& h = *g.h;
  g.Today(30, 30 * 60);
  h.Load("Main_Page");
  h.Frames(2);
  EXPECT_TRUE(h.IsShown("RestPicture"));
  ASSERT_NE(h.Find("MenuMusic"), nullptr);
  AudioSource* menuMusic = h.Find("MenuMusic")->GetComponent<AudioSource>();
  EXPECT_FLOAT_EQ(menuMusic->volume(), 0) << "hushed under the lullaby";
  ASSERT_TRUE(h.Tap("RestGrownUps"));
  g.PassGate();
  ASSERT_TRUE(h.Tap("RestUntilTomorrow"));
  EXPECT_FALSE(h.IsShown("RestPicture"));
  EXPECT_GT(menuMusic->volume(), 0) << "the screen's sounds come back";
  g.Play(120);
  EXPECT_FALSE(h.IsShown("RestPicture"));

  // Past midnight the limit holds again, counted from 0.
  g.clock->Set(kNoon + 12 * 3600 - 2);
  g.Play(5);
  EXPECT_EQ(g.rest->today().day, ScreenTimeDay::DayOf(kNoon, 0) + 1);
  EXPECT_LE(g.rest->today().used, 3);
  EXPECT_EQ(g.rest->today().extra, 0);
  EXPECT_EQ(h.StoredInt(keys::ScreenTimeExtra), 0);
  g.Play(30 * 60);
  EXPECT_TRUE(h.IsShown("RestPicture"));
}

TEST(ScreenTimeFlow, TheDaysCountIsKeptAcrossARestartAndTheLimitOffLeavesAllAlone) {
  TempDir dir("bb_screentime");
  ASSERT_TRUE(dir.ok());
  const auto file = dir.path() / "settings.json";
  {
    Game g(file);
    g.Today(15, 0);
    g.h->Load("Main_Page");
    g.Play(12 * 60);
    EXPECT_FALSE(g.h->IsShown("RestPicture"));
    ASSERT_TRUE(g.h->engine().prefs().Save());
  }
  {
    Game g(file, kNoon + 3600);  // an hour later, the same day
    EXPECT_GE(g.h->StoredInt(keys::ScreenTimeUsed), 12 * 60 - 10);
    g.h->Load("Main_Page");
    g.Play(3 * 60 - 10);
    EXPECT_FALSE(g.h->IsShown("RestPicture"));
    g.Play(25);  // the store hears of the count every 10 s: a restart loses no more
    EXPECT_TRUE(g.h->IsShown("RestPicture")) << "15 minutes in all";
  }
  {
    Game g(file, kNoon + 7200);
    g.h->engine().prefs().SetInt(keys::ScreenTimeMinutes, 0);
    g.h->Load("Main_Page");
    g.Play(5);
    EXPECT_FALSE(g.h->IsShown("RestPicture")) << "no limit, no rest";
  }
}

}  // namespace
}  // namespace bb
