#include "game/shell/ScreenTime.h"

#include <algorithm>

#include "game/save/Keys.h"
#include "game/shell/ParentalGate.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

bool ScreenTime::IsPlayScene(std::string_view scene) {
  constexpr std::string_view kGames[] = {"GamePlay",     "GamePlayTest", "Balloon_Pop",
                                         "Puzzle_Track", "Claw_Machine", "Coloring_Paint"};
  return scene.starts_with("Endless_") || std::find(std::begin(kGames), std::end(kGames), scene) != std::end(kGames);
}

// The wall clock's steps since the last frame, into the day's count; the
// store hears of it every ten seconds of play and on each new day.
void ScreenTime::Count() {
  const WallClock& clock = engine().wallClock();
  const std::int64_t now = clock.NowUtcSeconds();
  if (!started_) {
    started_ = true;
    lastUtc_ = now;
    day_ = written_ = ScreenTimeDay::Read(Prefs());
  }
  if (resting_) {
    // Nothing is played while resting, but a new day ends the rest.
    lastUtc_ = now;
    if (const std::int32_t today = ScreenTimeDay::DayOf(now, clock.UtcOffsetSecondsAt(now)); today != day_.day) {
      day_ = {today, 0, 0};
      day_.Write(Prefs());
      written_ = day_;
    }
    return;
  }
  if (now == lastUtc_) return;
  day_.Count(lastUtc_, now, clock.UtcOffsetSecondsAt(now));
  lastUtc_ = now;
  if (day_.day != written_.day || day_.used / 10 != written_.used / 10) {
    day_.Write(Prefs());
    written_ = day_;
  }
}

void ScreenTime::Update() {
  Count();
  // A new screen: the mark made on the last one went with it.
  const bool newScreen = !sceneMark_;
  if (newScreen) sceneMark_ = engine().CreateObject("ScreenTimeMark");
  const bool up = day_.IsUp(Prefs().GetInt(keys::ScreenTimeMinutes));
  if (resting_) return up ? QuietTheScreen() : Rest(false);
  if (!up) {
    waiting_ = false;
    return;
  }
  if (!IsPlayScene(engine().ActiveSceneName()) || (waiting_ && newScreen)) {
    Rest(true);
  } else {
    waiting_ = true;  // the race or game under way finishes first
  }
}

void ScreenTime::Rest(bool on) {
  resting_ = on;
  waiting_ = false;
  SetShown(cover, on);
  SetShown(choices, false);
  if (on) {
    day_.Write(Prefs());
    written_ = day_;
    QuietTheScreen();
    if (music) music->Play();
    return;
  }
  if (gate) gate->Cancel();
  if (music) music->Stop();
  for (auto& [source, volume] : quieted_)
    if (source) source->SetVolume(volume);
  quieted_.clear();
}

// Every other sound of the screen is hushed while the rest picture shows
// (also one a new screen starts meanwhile); each gets its volume back after.
void ScreenTime::QuietTheScreen() {
  engine().ForEachObject([this](GameObject& o) {
    for (AudioSource* s : o.GetComponents<AudioSource>()) {
      if (s == music.get() || s->volume() == 0) continue;
      auto known = std::find_if(quieted_.begin(), quieted_.end(), [s](const auto& q) { return q.first.get() == s; });
      if (known == quieted_.end()) quieted_.emplace_back(s, s->volume());
      s->SetVolume(0);
    }
  }, false);
}

void ScreenTime::AskGrownUp() {
  Ref<GameObject> c = choices;
  if (gate) gate->Ask([c] { SetShown(c, true); });
}

void ScreenTime::Grant(std::int32_t extra) {
  day_.extra = std::clamp(extra, 0, kSecondsPerDay);
  day_.Write(Prefs());
  written_ = day_;
  Rest(false);
}

void ScreenTime::MoreMinutes() {
  // From now: whatever was played past the limit is forgiven.
  const std::int32_t limit = Prefs().GetInt(keys::ScreenTimeMinutes) * 60;
  Grant(std::max(day_.extra, day_.used - limit) + kExtraSeconds);
}

void ScreenTime::UntilTomorrow() { Grant(kSecondsPerDay); }

}  // namespace bb
