#include "game/effects/NotYetAnswer.h"

#include <cmath>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Height of a screen element by its anchored place, of a world object by its local place.
float Lift(GameObject& o) {
  if (auto* rt = o.GetComponent<RectTransform>()) return rt->anchoredPosition.y;
  return o.localPosition.y;
}
void SetLift(GameObject& o, float y) {
  if (auto* rt = o.GetComponent<RectTransform>())
    rt->anchoredPosition.y = y;
  else
    o.localPosition.y = y;
}
}  // namespace

void NotYetAnswer::Answer() {
  if (unlessUsable && unlessUsable->interactable && unlessUsable->isActiveAndEnabled()) return;
  Settle();  // a press during the wobble starts it again from rest
  shaking_ = wobble ? wobble.get() : gameObject();
  hop_ = whyNow ? whyNow() : why.get();
  if (shaking_) baseAngle_ = shaking_->localEulerAngles.z;
  if (hop_) baseLift_ = Lift(*hop_);
  shown_ = 0;
  if (sound) sound->Play();
}

void NotYetAnswer::Update() {
  if (!answering()) return;
  // Real time: the answer comes at the same pace on a paused screen.
  shown_ += time().unscaledDeltaTime;
  if (!answering()) {
    Settle();
    return;
  }
  const float t = shown_ / seconds;
  if (shaking_) shaking_->localEulerAngles.z = baseAngle_ + 15.0f * std::sin(t * 6 * kPi) * (1 - t);
  // Two hops up and down (its size is often another animation's).
  if (hop_) SetLift(*hop_, baseLift_ + hopHeight * std::fabs(std::sin(t * 2 * kPi)));
}

void NotYetAnswer::Settle() {
  if (shaking_) shaking_->localEulerAngles.z = baseAngle_;
  if (hop_) SetLift(*hop_, baseLift_);
  shaking_.reset();
  hop_.reset();
  shown_ = 1e9f;
}

}  // namespace bb
