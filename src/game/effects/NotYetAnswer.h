// The answer of a picture that looks like a button but cannot act yet (a
// lock, a locked level, a timer still counting): pressed, it wobbles with a
// boing, and the picture that shows why (the level to win first, the timer,
// the button to press instead) hops. A button that has become usable acts
// instead and this stays quiet.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Button;

class NotYetAnswer : public Component {
 public:
  Ref<Button> unlessUsable;              // when it can be pressed, it acts and there is no answer
  Ref<GameObject> wobble;                // what shakes; this object when unset
  Ref<GameObject> why;                   // what hops to show why, if anything
  std::function<GameObject*()> whyNow;   // or picked at the press (the level to win first)
  Ref<AudioSource> sound;
  float seconds = 0.5f;
  float hopHeight = 40;  // layout pixels (world units for a world object)

  // True from a press until the wobble has settled.
  bool answering() const { return shown_ < seconds; }
  GameObject* shownWhy() const { return hop_.get(); }
  void Answer();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { Answer(); }
  void Update() override;
  void OnDisable() override { Settle(); }

 private:
  void Settle();
  float shown_ = 1e9f;
  Ref<GameObject> shaking_, hop_;
  float baseAngle_ = 0;
  float baseLift_ = 0;
};

}  // namespace bb
