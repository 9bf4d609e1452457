// A horizontally scrolling list. A finger dragged across the view moves the
// content (and lets go of the button it first pressed, so a drag never buys
// or picks anything); a flick keeps the list gliding and slowing down; the
// mouse wheel and the held arrow keys move it too. The content never leaves
// a gap at either end of the view.
#pragma once

#include "platform/Component.h"

namespace bb {

class RectTransform;

class ScrollRect : public Component {
 public:
  Ref<RectTransform> content;
  float dragThreshold = 24;  // layout pixels a finger moves before it drags
  float deceleration = 4;    // the glide's speed falls by e^-deceleration per second
  float wheelStep = 400;     // layout pixels one wheel notch glides
  float keySpeed = 2000;     // layout pixels per second while an arrow key is held
  bool arrowKeys = true;

  bool dragging() const { return dragging_; }
  float velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0; }
  // Moves the content by dx layout pixels (positive: towards earlier items),
  // kept within the ends.
  void MoveBy(float dx);

  void OnDisable() override;
  void Update() override;

 private:
  bool OverView(Vec2 layoutPos) const;
  long long finger_ = -1;
  Vec2 start_;
  float lastX_ = 0;
  bool dragging_ = false;
  float velocity_ = 0;
};

}  // namespace bb
