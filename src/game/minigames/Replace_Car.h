// A draggable car of the puzzle: follows the finger, fills its own
// silhouette on touching it, and jumps back when let go elsewhere (a wrong
// drop over another silhouette costs a heart).
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Component.h"

namespace bb {

// A no-argument event other code may subscribe to and unsubscribe from.
class PuzzleEvent {
 public:
  int Subscribe(std::function<void()> f) {
    handlers_.emplace_back(++nextId_, std::move(f));
    return nextId_;
  }
  void Unsubscribe(int id) { std::erase_if(handlers_, [id](const auto& h) { return h.first == id; }); }
  bool HasSubscribers() const { return !handlers_.empty(); }
  void Raise() const {
    const auto copy = handlers_;
    for (const auto& h : copy) h.second();
  }

 private:
  std::vector<std::pair<int, std::function<void()>>> handlers_;
  int nextId_ = 0;
};

class Replace_Car : public Component {
 public:
  Vec3 screenPoint;  // z: the depth at which touches are turned into world points
  Vec3 offset;
  PuzzleEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  Vec3 is_Old_position;
  bool IsUp = false;

  void Start() override { IsUp = false; }
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnTriggerExit(Collider2D& other) override;
  void Oncomplete();

 private:
  Vec3 TouchWorld(Vec2 layout) const;
};

}  // namespace bb
