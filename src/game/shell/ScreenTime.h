// The grown-ups' screen-time limit, over every screen (kept across scene
// loads): counts the day's play on the wall clock and, once the limit is
// reached, lets the race or game under way finish, then covers the screen
// with the rest picture (a sleeping car and soft music). Only the parental
// gate leads on from it, to "15 more minutes" or "until tomorrow".
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/shell/ScreenTimeDay.h"
#include "platform/Component.h"

namespace bb {

class AudioSource;
class ParentalGate;

class ScreenTime : public Component {
 public:
  Ref<GameObject> cover;    // the rest picture
  Ref<GameObject> choices;  // shown once a grown-up has passed the gate
  Ref<ParentalGate> gate;
  Ref<AudioSource> music;   // the rest picture's own soft music

  bool resting() const { return resting_; }
  const ScreenTimeDay& today() const { return day_; }
  // The gate, then the grown-up's choices.
  void AskGrownUp();
  // 15 minutes of play from now on, today.
  void MoreMinutes();
  // No limit for the rest of today.
  void UntilTomorrow();

  // Where a game is under way: the rest picture waits for the next screen.
  static bool IsPlayScene(std::string_view scene);

  void Update() override;

 private:
  void Count();
  void Rest(bool on);
  void QuietTheScreen();
  void Grant(std::int32_t extra);
  ScreenTimeDay day_;
  ScreenTimeDay written_;
  std::int64_t lastUtc_ = 0;
  bool started_ = false;
  bool resting_ = false;
  bool waiting_ = false;         // up during a game: rest at the next screen
  Ref<GameObject> sceneMark_;    // an object of the screen under way; gone once another loads
  std::vector<std::pair<Ref<AudioSource>, float>> quieted_;  // sources hushed while resting, with their volumes
};

}  // namespace bb
