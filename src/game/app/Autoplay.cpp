#include "game/app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "game/app/MiniGameAutoplay.h"
#include "game/driving/CarController.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

bool OnTop(Engine& e, const GameObject& o) {
  if (!o.GetComponent<RectTransform>()) return true;  // a thing in the world
  Vec2 p;
  if (!LayoutPointOf(e, o, p)) return false;
  for (const GameObject* hit = UiHitTest(e, p); hit; hit = hit->parent())
    if (hit == &o) return true;
  return false;
}

namespace {
// On screen and not under a pop-up or a card: a tap would reach it.
bool Tappable(GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  if (auto* b = o->GetComponent<Button>(); b && !b->interactable) return false;
  return OnTop(o->engine(), *o);
}
}  // namespace

Autoplay::Autoplay(Engine& engine) {
  GameObject* o = engine.CreateObject("Autoplay");
  engine.DontDestroyOnLoad(o);
  driver_ = o->AddComponent<AutoplayDriver>();
  o->AddComponent<MiniGameAutoplay>();
}

void Autoplay::Report() const {
  if (!driver_) return;
  const AutoplayDriver& d = *driver_;
  std::printf("[autoplay] career: levels won per map");
  for (int won : d.levelsWon) std::printf(" %d", won);
  const int total = std::accumulate(d.levelsWon.begin(), d.levelsWon.end(), 0);
  if (d.careerDoneAt >= 0)
    std::printf(" (all %d at %.0f s)\n", total, d.careerDoneAt);
  else
    std::printf(" (%d of 54)\n", total);
  std::printf("[autoplay] first endless drive at %.0f s; ended on %s\n", d.firstEndlessAt,
              d.engine().ActiveSceneName().c_str());
}

// A map's level key counts its won levels (6: all). After the career the
// races are drawn at random and the key with them, but only as 0..4, so
// the highest value seen stays the levels won.
void AutoplayDriver::WatchCareer() {
  if (careerDoneAt >= 0) return;
  const SettingsStore& p = engine().prefs();
  for (int map = 1; map <= 9; ++map) {
    int& won = levelsWon[static_cast<std::size_t>(map - 1)];
    won = std::max(won, std::clamp(p.GetInt(keys::SelectedLevelMap(map), 0), 0, 6));
  }
  if (std::all_of(levelsWon.begin(), levelsWon.end(), [](int won) { return won == 6; }))
    careerDoneAt = time().realtimeSinceStartup();
}

void AutoplayDriver::Press(const std::string& name) {
  GameObject* o = lookup_.Find(engine(), name);
  Vec2 p;
  if (!o || !LayoutPointOf(engine(), *o, p)) return;
  tapPointer_ = nextId_++;
  tapPos_ = p;
  engine().input().QueuePointer({RawPointer::Down, tapPointer_, p});
  ++taps;
}

bool AutoplayDriver::Tap(const std::string& name) {
  if (!Tappable(lookup_.Find(engine(), name))) return false;
  Press(name);
  nextTapAt_ = time().realtimeSinceStartup() + 1.0;
  return true;
}

// On the main page the first drive is due at once; the results give way to
// one only a gap after the last (or after the start).
bool AutoplayDriver::EndlessDue(bool onMainPage) const {
  if (endlessGapSeconds <= 0 || engine().SceneIndex("Map_Selection") < 0) return false;
  if (onMainPage && lastEndlessAt_ < 0) return true;
  return time().realtimeSinceStartup() - std::max(lastEndlessAt_, 0.0) >= endlessGapSeconds;
}

// The mode choice: the mini-games now and then, an endless drive when one is due, else the career.
bool AutoplayDriver::MainPageStep() {
  Engine& e = engine();
  GameObject* modes = lookup_.Find(e, "ModeSelection");
  if (e.ActiveSceneName() != "Main_Page" || !modes) return false;
  const bool miniGames = miniGamesEvery > 0 && modeChoices % miniGamesEvery == 0 && e.SceneIndex("MiniGames") >= 0;
  const bool endless = !miniGames && EndlessDue(true);
  if (!Tap(miniGames ? "MiniGamesMode" : endless ? "EndlessMode" : "RacingMode")) return false;
  ++modeChoices;
  return true;
}

bool AutoplayDriver::EndlessStep() {
  const std::string& scene = engine().ActiveSceneName();
  if (scene == "Main_Page") droveEndless_ = false;
  // Out of a drive through the pause menu: the map screen, and back home from there.
  if (scene == "Map_Selection" && droveEndless_) return Tap("BackButton");
  if (scene.rfind("Endless_", 0) != 0) {
    driveScene_.clear();
    return false;
  }
  if (!droveEndless_) lastEndlessAt_ = time().realtimeSinceStartup();
  if (firstEndlessAt < 0) firstEndlessAt = lastEndlessAt_;
  droveEndless_ = true;
  if (scene != driveScene_) {
    driveScene_ = scene;
    driveSince_ = time().time();
  }
  if (Tap("TryAgainHome")) return true;  // after a crash
  if (time().time() - driveSince_ < endlessSeconds) return false;
  return Tap("PauseExit") || Tap("PauseButton");
}

bool AutoplayDriver::ResultsStep() {
  if (!Tappable(lookup_.Find(engine(), "NextButton"))) {
    resultsSince_ = -1;
    return false;
  }
  if (!EndlessDue(false)) return false;
  // A pop-up over the results (the unlock meter, a prompt) is answered first.
  for (const std::string& name : tapOrder)
    if (name != "NextButton" && name != "PlayButton" && Tappable(lookup_.Find(engine(), name))) return false;
  // The race's coins fly into the wallet first.
  const double now = time().realtimeSinceStartup();
  if (resultsSince_ < 0) resultsSince_ = now;
  if (now - resultsSince_ < 1.5) return true;
  return Tap("HomeButton");
}

void AutoplayDriver::ReleaseGas() {
  if (gasPointer_ < 0) return;
  engine().input().QueuePointer({RawPointer::Up, gasPointer_, {}});
  gasPointer_ = -1;
}

void AutoplayDriver::Update() {
  Engine& e = engine();
  double now = time().realtimeSinceStartup();
  WatchCareer();
  // A tap lasts one frame.
  if (tapPointer_ >= 0) {
    e.input().QueuePointer({RawPointer::Up, tapPointer_, tapPos_});
    tapPointer_ = -1;
    return;
  }
  // A new scene drops every finger.
  if (gasPointer_ >= 0 && !gasHeld_) gasPointer_ = -1;
  // Gas: held while the pedal is there and the race is on.
  GameObject* gas = lookup_.Find(e, gasPedal);
  bool raceOn = MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace;
  if (gas && raceOn && gasPointer_ < 0) {
    Vec2 p;
    if (LayoutPointOf(e, *gas, p)) {
      gasPointer_ = nextId_++;
      gasHeld_ = gas;
      e.input().QueuePointer({RawPointer::Down, gasPointer_, p});
    }
  } else if ((!gas || !raceOn) && gasPointer_ >= 0) {
    ReleaseGas();
  }
  // Stuck with the gas held: lift the finger and press again, then jump.
  CarController* car = MultiPlayer_Controller::instance ? MultiPlayer_Controller::instance->playerCar.get() : nullptr;
  if (car && gasPointer_ >= 0 && car->speed < 1.0f) {
    if (stuckSince_ < 0) stuckSince_ = now;
    if (now - stuckSince_ > 1.5) {
      stuckSince_ = -1;
      if (++stuckTries_ % 2 == 1) {
        ReleaseGas();
      } else if (Tappable(lookup_.Find(e, jumpButton))) {
        Press(jumpButton);
      }
      return;
    }
  } else if (car && car->speed >= 1.0f) {
    stuckSince_ = -1;
    stuckTries_ = 0;
  }
  // Buttons, at a child's pace.
  if (now < nextTapAt_) return;
  if (Tap("AdvertClose")) return;  // a card covers every screen's own buttons
  if (MainPageStep() || EndlessStep() || ResultsStep()) return;
  if (MenuStep()) {
    nextTapAt_ = now + 1.0;
    return;
  }
  for (const std::string& name : tapOrder)
    if (Tap(name)) return;
}

}  // namespace bb
