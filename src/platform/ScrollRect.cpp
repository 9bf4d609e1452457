#include "platform/ScrollRect.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

namespace {
constexpr float kStopSpeed = 15;  // layout pixels per second: the glide is over
}

bool ScrollRect::OverView(Vec2 layoutPos) const {
  GameObject* hit = UiHitTest(engine(), layoutPos);
  return hit && (hit == gameObject() || hit->IsChildOf(gameObject()));
}

void ScrollRect::MoveBy(float dx) {
  if (!content || dx == 0) return;
  // The content lies in the view: its units are the view's, scaled.
  UiFrame view = ComputeUiFrame(*gameObject());
  float scale = view.scale.x != 0 ? 1 / view.scale.x : 1;
  content->anchoredPosition.x += dx * scale;
  // Keep both ends of the content at or past the view's edges.
  UiFrame list = ComputeUiFrame(*content->gameObject());
  float viewLeft = view.pivotPos.x - view.size.x * view.pivot.x * view.scale.x;
  float viewRight = viewLeft + view.size.x * view.scale.x;
  float listLeft = list.pivotPos.x - list.size.x * list.pivot.x * list.scale.x;
  float listRight = listLeft + list.size.x * list.scale.x;
  if (listRight - listLeft <= viewRight - viewLeft || listLeft > viewLeft) {
    content->anchoredPosition.x -= (listLeft - viewLeft) * scale;
    velocity_ = 0;
  } else if (listRight < viewRight) {
    content->anchoredPosition.x += (viewRight - listRight) * scale;
    velocity_ = 0;
  }
}

void ScrollRect::OnDisable() {
  finger_ = -1;
  dragging_ = false;
  velocity_ = 0;
}

void ScrollRect::Update() {
  if (!content) return;
  Engine& e = engine();
  float dt = time().unscaledDeltaTime;

  // A finger: pressed on the view, it drags once it has moved far enough.
  const Touch* held = nullptr;
  for (const Touch& t : e.input().touches()) {
    if (finger_ < 0 && t.phase == TouchPhase::Began && OverView(t.position)) {
      finger_ = t.id;
      start_ = t.position;
      lastX_ = t.position.x;
      dragging_ = false;
      velocity_ = 0;
    }
    if (t.id == finger_) held = &t;
  }
  if (finger_ >= 0 && !held) {  // lifted without our seeing the end (a new scene)
    finger_ = -1;
    dragging_ = false;
  }
  if (held) {
    if (!dragging_ && std::fabs(held->position.x - start_.x) >= dragThreshold) {
      dragging_ = true;
      lastX_ = held->position.x;
      e.CancelClick(finger_);
    }
    if (dragging_) {
      float dx = held->position.x - lastX_;
      lastX_ = held->position.x;
      MoveBy(dx);
      if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * dx / dt;
    }
    if (held->phase == TouchPhase::Ended) {
      finger_ = -1;
      if (!dragging_) velocity_ = 0;
      dragging_ = false;
    }
    if (dragging_ || finger_ >= 0) return;
  }

  // The wheel sets the list gliding by a step per notch; the arrow keys move it.
  if (float notches = e.input().wheel(); notches != 0) velocity_ -= notches * wheelStep * deceleration;
  if (arrowKeys) {
    float dir = 0;
    if (e.input().GetKey(InputKey::Left)) dir += 1;
    if (e.input().GetKey(InputKey::Right)) dir -= 1;
    if (dir != 0) {
      velocity_ = 0;
      MoveBy(dir * keySpeed * dt);
      return;
    }
  }

  // The glide after a flick or a wheel turn.
  if (std::fabs(velocity_) > kStopSpeed) {
    MoveBy(velocity_ * dt);
    velocity_ *= std::exp(-deceleration * dt);
  } else {
    velocity_ = 0;
  }
}

}  // namespace bb
