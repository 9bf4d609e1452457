// A hand pointer steered by the arrow keys or a game pad, for the
// mini-games that are played by dragging.
#pragma once

#include "platform/Component.h"
#include "platform/Engine.h"

namespace bb {

class PadPointer;

// The hand pointer of the arrow keys and pads, on a canvas above everything.
PadPointer* AddPadPointer(Engine& e);

// A hand on screen that the arrow keys (or a pad's d-pad and stick) move;
// Space, Enter or the pad's A puts the finger down where it points and
// lifting the key lifts it,
// so every tap and drag of the screen works without touching it. It shows
// up only once a key is used.
class PadPointer : public Component {
 public:
  float speed = 900;  // layout pixels per second
  Vec2 position{960, 540};
  Ref<GameObject> hand;  // a picture on a top canvas, moved with the pointer

  void Update() override;

 private:
  long long pointerId_ = 777000;
  bool down_ = false;
};

}  // namespace bb
