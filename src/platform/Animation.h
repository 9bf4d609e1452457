// Simple procedural animations of an object (pulse, bob, swing, pop-in, spin,
// slide, and a tip that turns once by `amount` degrees and stays, like a lid).
// Enabling plays; disabling stops; Rewind goes back to the first frame.
#pragma once

#include "platform/Component.h"

namespace bb {

enum class AnimationKind { Pulse, Bob, Swing, PopIn, Spin, SlideUp, Tip };

class SimpleAnimation : public Component {
 public:
  AnimationKind kind = AnimationKind::Pulse;
  float speed = 1;      // cycles per second
  float amount = 0.08f;  // scale fraction, distance or degrees, by kind
  bool unscaledTime = false;

  void Rewind();
  float elapsed() const { return t_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Apply();
  Vec3 basePos_, baseScale_{1, 1, 1};
  float baseRot_ = 0;
  bool captured_ = false;
  float t_ = 0;
};

}  // namespace bb
