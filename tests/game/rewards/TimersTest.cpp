// Wall-clock timers: the stored start moment, the shown time, closing the game
// while a timer runs, the gift timer's buttons and the achievement timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/rewards/Claimed_Controller.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/Claimed_Controller2.h"
#include "game/rewards/StartMoment.h"
#include "game/save/Keys.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Checks timers that keep nothing but a running flag and a start moment in the settings and work
// out the time left from the wall clock. A test wires a timer on an inactive object, activates it
// so that it starts or resumes from those two keys, then moves the clock and reads the label, the
// stored values and the buttons. The wall clock and the game's own time are separate here, which
// lets a test close the game for hours or set the clock back. The moment's text format is tested
// first, without an engine.
constexpr std::int64_t kHour = 3600;

// The text is the UTC tick count with bit 63 set, printed as a signed number, hence the minus
// sign. At the epoch, 621355968000000000 - 9223372036854775808 gives -8602016068854775808. Reading
// takes the mark off and adds the clock's offset, so the result is in local ticks.
TEST(StartMoment, StoredAsNegativeLocalTicksAndReadBackWithTheOffset) {
  // 1970-01-01 00:00:00 UTC with the local mark.
  EXPECT_EQ(StartMomentText(0), "-8602016068854775808");
  ManualWallClock clock(1790000000, 2 * kHour);
  const std::string text = StartMomentText(clock.NowUtcSeconds());
  EXPECT_EQ(text.front(), '-');
  const std::int64_t raw = std::stoll(text);
  EXPECT_NE(static_cast<std::uint64_t>(raw) & (1ull << 63), 0u);
  EXPECT_EQ(static_cast<std::uint64_t>(raw) & (1ull << 62), 0u);
  auto local = ReadStartMoment(text, clock);
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(*local, LocalTicksNow(clock));
  EXPECT_EQ(*local, kUnixEpochTicks + (1790000000 + 2 * kHour) * kMomentTicksPerSecond);
}

TEST(StartMoment, TextsThatAreNoMomentAreRefused) {
  ManualWallClock clock;
  // Parsing is not enough: "-1" is a valid number and is refused all the same, while the row of
  // nines does not fit in 64 bits.
  for (const char* text : {"", "abc", "12x", " 5", "99999999999999999999", "-1"})
    EXPECT_FALSE(ReadStartMoment(text, clock).has_value()) << text;
  // A moment without the local mark is taken as it stands.
  EXPECT_EQ(ReadStartMoment("5", clock), 5);
}

TEST(TimerText, HoursMinutesSecondsWithTwoDigitsAtLeast) {
  Harness h;
  auto* timer = h.engine().CreateObject("T")->AddComponent<Claimed_Controller2>();
  // 3725 is 1 h, 2 min and 5 s. The 100-hour case shows that the hours grow to three digits
  // instead of wrapping after a day.
  const std::pair<int, const char*> cases[] = {
      {3725, "01:02:05"}, {86398, "23:59:58"}, {0, "00:00:00"}, {59, "00:00:59"}, {100 * 3600, "100:00:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(timer->TempMethod(seconds), text) << seconds;
}

// A harness on a wall clock the test moves; `Pass` moves both clocks together.
struct TimerFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  ManualWallClock* clock = nullptr;

  void SetUp() override {
    auto c = std::make_unique<ManualWallClock>(1790000000, 3600);
    // Taken before the move, because the engine owns the clock afterwards and the tests still need
    // to set it.
    clock = c.get();
    e.SetWallClock(std::move(c));
  }
  // The wall clock gets whole seconds only: 1.05 moves it by 1 and 0.5 not at all, while the game
  // gets the full fraction. It moves before the frames run, so a tick within them already sees the
  // new time.
  void Pass(double seconds) {
    clock->Advance(static_cast<std::int64_t>(seconds));
    h.Seconds(seconds);
  }
  // Hours go by on the wall clock; the game sees one more second of them.
  void PassLong(std::int64_t seconds) {
    // The wall clock moves by the full amount in the end: all but one second here, the last one
    // together with the game so that a tick can notice.
    clock->Advance(seconds - 1);
    Pass(1);
  }
  Text* Label(GameObject* parent) {
    GameObject* o = e.CreateObject("TimerText", parent);
    return o->AddComponent<Text>();
  }

  struct Gift {
    Claimed_Controller1* timer;
    Button* button;
    Image* cover;
    Image* back;
    GameObject* rewardText;
  };
  // The object stays inactive until the ID, length, label and buttons are set, because activation
  // already reads the stored keys under that ID. With the running flag at 1 it resumes, so calling
  // this a second time stands for opening the game again.
  Gift MakeGiftTimer() {
    GameObject* o = e.CreateObject("GiftTimer");
    o->SetActive(false);
    auto* t = o->AddComponent<Claimed_Controller1>();
    t->ID = 1;
    t->TotalTimeInHours = 24;
    t->timerText = Label(o);
    Gift g{t, e.CreateObject("Reward", o)->AddComponent<Button>(), e.CreateObject("Cover", o)->AddComponent<Image>(),
           e.CreateObject("Back", o)->AddComponent<Image>(), e.CreateObject("RewardText", o)};
    // Hidden first, so that finding it active later proves the timer switched it on.
    g.rewardText->SetActive(false);
    t->UiButton = {g.button};
    t->Cover = {g.cover};
    t->Back = {g.back};
    t->rewardText = g.rewardText;
    o->SetActive(true);
    return g;
  }
};

TEST_F(TimerFixture, GiftTimerLocksItsButtonsUntilItsDayIsUp) {
  Gift g = MakeGiftTimer();
  g.timer->StartTime();
  EXPECT_TRUE(g.rewardText->activeSelf());
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 1);
  EXPECT_EQ(h.StoredText(keys::StringOf(1)).front(), '-');
  Pass(1);
  // The time left is the length minus the elapsed time minus one more second: 86400 - 1 - 1 =
  // 86398.
  EXPECT_EQ(g.timer->timerText->text, "23:59:58");
  EXPECT_EQ(h.StoredInt(keys::RemainingTime), 86398);
  EXPECT_FALSE(g.button->interactable);
  EXPECT_FLOAT_EQ(g.cover->color.a, 0.5f);
  EXPECT_FLOAT_EQ(g.back->color.a, 0.5f);

  PassLong(24 * kHour);
  EXPECT_EQ(g.timer->timerText->text, "00:00:00");
  EXPECT_LE(h.StoredInt(keys::RemainingTime), 0);
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), 0);
  EXPECT_TRUE(g.button->interactable);
  EXPECT_FLOAT_EQ(g.cover->color.a, 1.0f);
  EXPECT_FLOAT_EQ(g.back->color.a, 1.0f);
  // Ended: no more ticks, and starting again takes a new start moment.
  Pass(5);
  EXPECT_EQ(g.timer->RoutineCount(), 0);
}

TEST_F(TimerFixture, TwoHoursClosedShowTwoHoursLessAtTheFirstTick) {
  {
    Gift first = MakeGiftTimer();
    first.timer->StartTime();
    Pass(1);
    // The settings outlive the destroyed object, so the flag and the start moment are all that the
    // next timer has to go on.
    e.Destroy(first.timer->gameObject());  // the game is closed
    h.Frames(1);
  }
  clock->Advance(2 * kHour);
  Gift again = MakeGiftTimer();  // resumes from the stored moment when shown
  EXPECT_TRUE(again.rewardText->activeSelf());
  Pass(1);
  // Elapsed is 1 s before closing, 7200 s closed and 1 s after: 86400 - 7202 - 1 = 79197, which is
  // 21:59:57.
  EXPECT_EQ(again.timer->timerText->text, "21:59:57");
}

TEST_F(TimerFixture, StartingTwiceKeepsOneTickAndTheFirstMoment) {
  Gift g = MakeGiftTimer();
  g.timer->StartTime();
  // A restart three seconds later would store a different text, so equality at the end shows the
  // first moment was kept.
  const std::string moment = h.StoredText(keys::StringOf(1));
  Pass(3);
  g.timer->StartTime();
  g.timer->StartTime();
  EXPECT_EQ(g.timer->RoutineCount(), 1);
  EXPECT_EQ(h.StoredText(keys::StringOf(1)), moment);
}

TEST_F(TimerFixture, DamagedStartMomentStartsTheTimerAgain) {
  // The flag says the timer is running, but the moment beside it cannot be read.
  e.prefs().SetInt(keys::TimeStartOf(1), 1);
  e.prefs().SetText(keys::StringOf(1), "not a moment");
  Gift g = MakeGiftTimer();
  EXPECT_EQ(g.timer->timerText->text, "23:59:59");  // started over as it is shown
  Pass(1);
  EXPECT_EQ(g.timer->timerText->text, "23:59:58");
  EXPECT_TRUE(ReadStartMoment(h.StoredText(keys::StringOf(1)), *clock).has_value());
  // A moment from the first day of the calendar: far over, never an overflow.
  e.prefs().SetText(keys::StringOf(1), StartMomentText(-kUnixEpochTicks / kMomentTicksPerSecond));
  Pass(1);
  EXPECT_EQ(g.timer->timerText->text, "00:00:00");
}

// A start moment later than now (the clock was ahead when the timer started,
// then put right) starts the timer over from now, for every kind of timer;
// the time left never goes past the timer's length nor below 0.
TEST_F(TimerFixture, StartMomentAfterNowStartsTheTimerOverFromNow) {
  const std::int64_t aheadBy[] = {1, 24 * kHour, 10 * 365 * 24 * kHour, 4102444800 - clock->NowUtcSeconds()};
  const int timerIds[] = {0, 1, 2};  // achievement, gift, cooldown
  for (int id : timerIds)
    for (std::int64_t ahead : aheadBy) {
      SCOPED_TRACE("timer " + std::to_string(id) + ", ahead by " + std::to_string(ahead) + " s");
      GameObject* o = e.CreateObject("Timer");
      o->SetActive(false);
      ClaimedTimer* t = id == 0   ? static_cast<ClaimedTimer*>(o->AddComponent<Claimed_Controller>())
                        : id == 1 ? static_cast<ClaimedTimer*>(o->AddComponent<Claimed_Controller1>())
                                  : static_cast<ClaimedTimer*>(o->AddComponent<Claimed_Controller2>());
      t->ID = id;
      t->TotalTimeInHours = 24;
      t->timerText = Label(o);
      // The achievement timer's flag has no number in its key, unlike the other two; the moment's
      // key carries the ID for all three.
      const std::string started = id == 0 ? keys::TimeStart : keys::TimeStartOf(id);
      e.prefs().SetInt(started, 1);
      e.prefs().SetText(keys::StringOf(id), StartMomentText(clock->NowUtcSeconds() + ahead));
      o->SetActive(true);
      // The extra 0.05 s takes the game past the one-second mark, while the wall clock moves by
      // exactly 1 s.
      Pass(1.05);
      EXPECT_LE(t->RemaingTime, 24 * kHour);
      // The two seconds of slack cover the second that passed and the one the timer takes off in
      // advance.
      EXPECT_GE(t->RemaingTime, 24 * kHour - 2);
      EXPECT_EQ(t->timerText->text.substr(0, 6), "23:59:");
      auto moment = ReadStartMoment(h.StoredText(keys::StringOf(id)), *clock);
      ASSERT_TRUE(moment.has_value());
      EXPECT_LE(*moment, LocalTicksNow(*clock));
      EXPECT_EQ(h.StoredInt(started), 1) << "still running";
      e.Destroy(o);
      h.Frames(1);
    }
}

// The clock moved while the gift timer runs: back, the timer starts over
// from now; far forward, the time is up. What it stores is never negative.
TEST_F(TimerFixture, ClockMovedWhileTheGiftTimerRunsKeepsTheTimeLeftInRange) {
  const struct {
    std::int64_t move;
    const char* shown;
    int stored;
    bool locked;
  } cases[] = {
      {-24 * kHour, "23:59:59", 86399, true},
      {-10 * 365 * 24 * kHour, "23:59:59", 86399, true},
      {-2, "23:59:59", 86399, true},
      {-1, "23:59:58", 86398, true},  // back to the start moment itself: not after now
      {2 * kHour, "21:59:57", 79197, true},
      {30 * 365 * 24 * kHour, "00:00:00", 0, false},
      {253402300799 - 1790000003, "00:00:00", 0, false},  // the last second of year 9999
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    // Clearing the flag and setting the clock back keep the cases apart: otherwise the new timer
    // would resume the one before, on a clock that may be years away.
    e.prefs().SetInt(keys::TimeStartOf(1), 0);
    clock->Set(1790000000);
    Gift g = MakeGiftTimer();
    g.timer->StartTime();
    Pass(1);
    ASSERT_EQ(g.timer->timerText->text, "23:59:58");
    // For the two-hour case the next tick sees 1 + 7200 + 1 s elapsed, so 86400 - 7202 - 1 = 79197
    // is stored. Moves past the timer's length store 0, not a negative number.
    clock->Advance(c.move);
    Pass(1);
    EXPECT_EQ(g.timer->timerText->text, c.shown);
    EXPECT_EQ(h.StoredInt(keys::RemainingTime), c.stored);
    EXPECT_EQ(g.button->interactable, !c.locked);
    EXPECT_EQ(h.StoredInt(keys::TimeStartOf(1)), c.locked ? 1 : 0);
    e.Destroy(g.timer->gameObject());
    h.Frames(1);
  }
}

TEST_F(TimerFixture, CooldownTimerSwitchesItsButtonOffWhileItRuns) {
  GameObject* o = e.CreateObject("Cooldown");
  auto* t = o->AddComponent<Claimed_Controller2>();
  t->ID = 2;
  t->TotalTimeInHours = 0.5f;
  t->timerText = Label(o);
  auto* button = e.CreateObject("Btn", o)->AddComponent<Button>();
  t->UiButton = button;
  t->StartTime();
  Pass(1);
  // This timer switches the whole button component off, where the gift timer only clears
  // interactable. Half an hour is 1800 s, and 1800 - 1 - 1 leaves 29:58.
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(t->timerText->text, "00:29:58");
  PassLong(kHour / 2);
  EXPECT_TRUE(button->enabled());
  EXPECT_EQ(h.StoredInt(keys::TimeStartOf(2)), 0);
  t->OnChechCross();
  EXPECT_EQ(h.StoredInt(keys::AchievedCarsOf(2)), 1);
  EXPECT_FALSE(o->activeSelf());
}

struct Achievement {
  Claimed_Controller* timer;
  GameObject* pop;
};

// Wired while inactive for the same reason as the gift timer. The celebration object is not a
// child of the timer, so its own active flag has to be checked.
Achievement MakeAchievement(Engine& e) {
  GameObject* o = e.CreateObject("AchievementTimer");
  o->SetActive(false);
  auto* t = o->AddComponent<Claimed_Controller>();
  t->ID = 0;
  t->TotalTimeInHours = 24;
  t->timerText = e.CreateObject("AchievementText", o)->AddComponent<Text>();
  GameObject* pop = e.CreateObject("CelebrationPop");
  pop->SetActive(false);
  t->CelebrationPop = pop;
  o->SetActive(true);
  return {t, pop};
}

TEST_F(TimerFixture, AchievementTimerOnceRetiredNeverShowsOrTicks) {
  // This flag retires the timer for good: on activation it hides itself and its label and never
  // writes its start key.
  e.prefs().SetInt(keys::AchievedCars, 1);
  Achievement a = MakeAchievement(e);
  Pass(3);
  EXPECT_FALSE(a.timer->gameObject()->activeSelf());
  EXPECT_FALSE(a.timer->timerText->gameObject()->activeSelf());
  EXPECT_FALSE(e.prefs().HasKey(keys::TimeStart));
  EXPECT_EQ(a.timer->timerText->text, "");
}

TEST_F(TimerFixture, AchievementTimerEndedWhileClosedCelebratesAfterTheFirstTick) {
  e.prefs().SetInt(keys::TimeStart, 1);
  e.prefs().SetText(keys::StringOf(0), StartMomentText(clock->NowUtcSeconds() - 25 * kHour));
  Achievement a = MakeAchievement(e);
  EXPECT_FALSE(a.timer->timerText->gameObject()->activeSelf());  // shown 1 s after start
  // Both short waits round down to 0 s on the wall clock. Only game time moves, to 0.5 s and then
  // 1.1 s, which puts the first tick between the two checks.
  Pass(0.5);
  EXPECT_FALSE(a.pop->activeSelf());
  Pass(0.6);
  EXPECT_TRUE(a.pop->activeSelf());
  EXPECT_TRUE(a.timer->timerText->gameObject()->activeSelf());
  EXPECT_EQ(h.StoredInt(keys::NormalCarUnlock), 1);
  EXPECT_EQ(h.StoredInt(keys::ClassicCarUnlock), 1);
  EXPECT_EQ(h.StoredInt(keys::TimeStart), 1);  // it celebrates again until closed
  a.timer->OnChechCross();
  // Closing the celebration is what writes the retiring flag; the end of the countdown alone does
  // not.
  EXPECT_EQ(h.StoredInt(keys::AchievedCars), 1);
  EXPECT_FALSE(a.pop->activeSelf());
  EXPECT_FALSE(a.timer->gameObject()->activeSelf());
}

TEST_F(TimerFixture, AchievementTimerStartsOnItsFirstStartAndCountsDown) {
  Achievement a = MakeAchievement(e);
  h.Frames(1);
  EXPECT_EQ(h.StoredInt(keys::TimeStart), 1);
  Pass(2);
  // Two seconds elapsed and the one taken in advance: 86400 - 2 - 1 = 86397.
  EXPECT_EQ(a.timer->timerText->text, "23:59:57");
  EXPECT_FALSE(a.pop->activeSelf());
}

}  // namespace
}  // namespace bb
