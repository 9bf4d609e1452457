// A simple driver that plays as a child would, through the same taps and
// pedals, from launch: it accepts the privacy notice, picks a mode on the
// main page (the mini-games first, then an endless drive, then the career),
// presses play, holds the gas, jumps when stuck and taps the results' and
// pop-ups' buttons. Every so often it goes home from a race's results for
// another endless drive, on a map that has no endless record yet, and then
// takes the career up where it was. For demos, soak runs and benchmarks.
// Screens add their buttons to tapOrder, or a small step of their own (see
// MainPageStep).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectLookup.h"

namespace bb {

class AutoplayDriver : public Component {
 public:
  // Buttons tapped when shown, in order of preference.
  std::vector<std::string> tapOrder = {"AdvertClose",      "PrivacyAccept",   "RateLater",        "ExitNo",
                                       "AchievementClose", "RateUsClose",     "GiftBox1",         "GiftClaim",
                                       "PlayButton",       "MaybeLater",      "NewMapClose",      "MeterNoThanks",
                                       "MeterClaim",       "NextButton",      "TryAgainRetry",    "UnlockCoinsClose",
                                       "NotenoughClose",   "CongratsClose",   "ForestPop_Close",  "candypop_Close",
                                       "iccreampop_Close"};
  // An endless drive comes at the first mode choice after the mini-games
  // and then again, from a race's results, once this long (real seconds)
  // has passed since the last one or the start (when the map screen
  // exists; 0: never).
  double endlessGapSeconds = 1500;
  // The mini-games (toured by MiniGameAutoplay) in this many mode choices, the first of them.
  int miniGamesEvery = 5;
  std::string gasPedal = "GasPedal";
  std::string jumpButton = "Jump";
  int taps = 0;
  int modeChoices = 0;
  double endlessSeconds = 90;  // game time of one endless drive before going home
  // For the run's report: the most levels seen won on each map while the
  // career was on, when all 54 were, and when the first endless drive began
  // (real seconds; -1: not yet).
  std::array<int, 9> levelsWon{};
  double careerDoneAt = -1;
  double firstEndlessAt = -1;

  void Update() override;

 private:
  void Press(const std::string& name);
  bool Tap(const std::string& name);
  // Steps of particular screens, tried before tapOrder; true when they tapped.
  bool MainPageStep();
  // The endless drive: home after a crash, or after a while through the pause menu.
  bool EndlessStep();
  // A race's results: home instead of the next race when an endless drive is due.
  bool ResultsStep();
  bool EndlessDue(bool onMainPage) const;
  // The garage, map and level screens: picks a car (now and then buying one
  // first), a map and a level. True when it tapped something.
  bool MenuStep();
  bool PressOneOf(const std::vector<std::string>& names);
  // The highest-numbered of prefix1..prefix<count> that is offered.
  bool PressLastOf(const std::string& prefix, int count);
  bool PressOrSwipeTo(const std::string& name);
  void ReleaseGas();
  void WatchCareer();
  long long gasPointer_ = -1;
  Ref<GameObject> gasHeld_;  // the pedal under the held finger (gone with its scene)
  double nextTapAt_ = 0;
  double stuckSince_ = -1;
  bool droveEndless_ = false;  // since the main page was last shown
  double lastEndlessAt_ = -1;  // real time of the last endless drive's start, or never
  double resultsSince_ = -1;   // the results' next button first seen
  std::string driveScene_;  // the endless scene being driven, and since when
  double driveSince_ = 0;
  int stuckTries_ = 0;
  long long nextId_ = 9000;
  long long tapPointer_ = -1;
  Vec2 tapPos_;
  ObjectLookup lookup_;  // the buttons and pedal it looks for every frame
};

// Whether a tap at the object's middle would reach it (no pop-up over it).
bool OnTop(Engine& engine, const GameObject& object);

// Puts the driver into the running game (it survives scene loads).
class Autoplay {
 public:
  explicit Autoplay(Engine& engine);
  // One line each on the career and the endless drives, for --stats.
  void Report() const;

 private:
  Ref<AutoplayDriver> driver_;
};

}  // namespace bb
