#include "platform/Input.h"

#include <algorithm>

namespace bb {

void Input::SetKey(InputKey key, bool down) {
  if (down)
    pendingDown_.insert(key);
  else
    pendingUp_.insert(key);
}

float Input::GetAxis(std::string_view axis) const {
  if (axis != "Horizontal") return 0;
  float v = 0;
  if (GetKey(InputKey::Right) || GetKey(InputKey::D)) v += 1;
  if (GetKey(InputKey::Left) || GetKey(InputKey::A)) v -= 1;
  return v;
}

std::vector<RawPointer> Input::BeginFrame(std::int64_t nowTicks) {
  // Keys: a press and release queued in one frame still count as a press.
  pressed_.clear();
  released_.clear();
  for (InputKey k : pendingDown_)
    if (!held_.count(k)) {
      pressed_.insert(k);
      held_.insert(k);
    }
  for (InputKey k : pendingUp_)
    if (held_.count(k)) {
      released_.insert(k);
      held_.erase(k);
    }
  pendingDown_.clear();
  pendingUp_.clear();
  wheel_ = pendingWheel_;
  pendingWheel_ = 0;

  // Touches: ended ones leave, the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;
  for (const RawPointer& p : queued_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == p.id; });
    if (p.kind == RawPointer::Down) {
      lastPressTicks_ = nowTicks;  // a press and release in one frame count too
      if (it == touches_.end()) touches_.push_back({p.id, TouchPhase::Began, p.position});
    } else if (it != touches_.end()) {
      it->position = p.position;
      if (p.kind == RawPointer::Up)
        it->phase = TouchPhase::Ended;
      else if (it->phase != TouchPhase::Began)
        it->phase = TouchPhase::Moved;
    }
  }
  std::vector<RawPointer> events;
  events.swap(queued_);
  return events;
}

}  // namespace bb
