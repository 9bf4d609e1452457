// A simple driver that plays as a child would, through the same taps and
// pedals, from launch: it accepts the privacy notice, picks a mode on the
// main page (mostly the career, now and then the endless drive), presses
// play, holds the gas, jumps when stuck and taps the results' and pop-ups'
// buttons. For demos, soak runs and benchmarks. Screens add their buttons
// to tapOrder, or a small step of their own (see MainPageStep).
#pragma once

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
  // One endless drive in this many mode choices (when the map screen exists).
  int endlessEvery = 4;
  // The mini-games (toured by MiniGameAutoplay) in this many mode choices, the first of them.
  int miniGamesEvery = 5;
  std::string gasPedal = "GasPedal";
  std::string jumpButton = "Jump";
  int taps = 0;
  int modeChoices = 0;
  double endlessSeconds = 90;  // game time of one endless drive before going home

  void Update() override;

 private:
  void Press(const std::string& name);
  bool Tap(const std::string& name);
  // Steps of particular screens, tried before tapOrder; true when they tapped.
  bool MainPageStep();
  // The endless drive: home after a crash, or after a while through the pause menu.
  bool EndlessStep();
  // The garage, map and level screens: picks a car (now and then buying one
  // first), a map and a level. True when it tapped something.
  bool MenuStep();
  bool PressOneOf(const std::vector<std::string>& names);
  void ReleaseGas();
  long long gasPointer_ = -1;
  Ref<GameObject> gasHeld_;  // the pedal under the held finger (gone with its scene)
  double nextTapAt_ = 0;
  double stuckSince_ = -1;
  bool droveEndless_ = false;  // since the main page was last shown
  std::string driveScene_;  // the endless scene being driven, and since when
  double driveSince_ = 0;
  int stuckTries_ = 0;
  long long nextId_ = 9000;
  long long tapPointer_ = -1;
  Vec2 tapPos_;
  ObjectLookup lookup_;  // the buttons and pedal it looks for every frame
};

// Puts the driver into the running game (it survives scene loads).
class Autoplay {
 public:
  explicit Autoplay(Engine& engine);
};

}  // namespace bb
