// The balloon game's warning before it ends: while a balloon is close to the
// game-over line the line flashes and a beep sounds once for that balloon,
// so the child sees which balloon to pop before the game is over.
#pragma once

#include "platform/Component.h"

namespace bb {

class AudioSource;
class SpriteRenderer;

class Baloon_Warning : public Component {
 public:
  float lineY = 0;       // the game-over line's height, world units
  float warnBelow = 4;   // a balloon this far below the line is close
  Ref<SpriteRenderer> line;
  Ref<AudioSource> warningSound;

  bool warning() const { return warning_; }
  void Update() override;

 private:
  bool warning_ = false;
  Ref<GameObject> warned_;  // the balloon the beep was for
  double flashTime_ = 0;
};

}  // namespace bb
