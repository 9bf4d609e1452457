// The autoplay driver's part for the mini-games: on the hub it opens each
// game in turn, plays it a while as a child would (pops balloons, steers and
// drops the claw, drags the puzzle cars, picks a picture and paints it) and
// goes back; after the last game it leaves the hub for home.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class MiniGameAutoplay : public Component {
 public:
  double secondsPerGame = 14;
  int gamesPlayed = 0;  // games opened from the hub on this visit

  void Update() override;

 private:
  void TapAt(Vec2 layout);
  bool TapObject(const GameObject* o);
  bool TapNamed(const std::string& name);
  void Back();
  void Balloons();
  void Claw(double inScene);
  void Puzzle();
  void Paint();

  std::string scene_;
  double enteredAt_ = 0;
  double nextActionAt_ = 0;
  long long nextId_ = 880000;
  long long finger_ = -1;  // a finger down: lifted next frame, or moved along a drag
  Vec2 fingerAt_, dragTo_;
  int dragSteps_ = 0;
  bool holding_ = false;
  bool backPressed_ = false;
  bool painted_ = false;  // back on the picture choice after painting: leave it
};

}  // namespace bb
