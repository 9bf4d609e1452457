/*
 * Lets keys and pads play drag games by feeding made-up touches into the input queue. Each frame
 * Update reads the keys, moves a point in layout coordinates, queues the matching Move, Down or
 * Up, and draws the hand there.
 */
#include "content/scenes/SharedPadPointer.h"

#include <algorithm>

#include "content/UiKit.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

PadPointer* AddPadPointer(Engine& e) {
  // Named so that the menu focus leaves the arrows to this pointer.
  GameObject* canvas = ui::Canvas(e, "PadControls", 100);
  Image* hand = ui::Picture(e, canvas, "PadHand", "Hand_Pointer", At(0, 0, 0, 0, 130, 130));
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  // The component sits on the canvas because the hand starts inactive and it is Update that
  // switches it on.
  auto* p = canvas->AddComponent<PadPointer>();
  p->hand = hand->gameObject();
  return p;
}

void PadPointer::Update() {
  Input& in = engine().input();
  Vec2 move;
  if (in.GetKey(InputKey::Left)) move.x -= 1;
  if (in.GetKey(InputKey::Right)) move.x += 1;
  // Layout y grows downwards, so Up subtracts.
  if (in.GetKey(InputKey::Up)) move.y -= 1;
  if (in.GetKey(InputKey::Down)) move.y += 1;
  const bool press = in.GetKeyDown(InputKey::Space) || in.GetKeyDown(InputKey::Enter) || in.GetKeyDown(InputKey::PadA);
  const bool lift = in.GetKeyUp(InputKey::Space) || in.GetKeyUp(InputKey::Enter) || in.GetKeyUp(InputKey::PadA);
  const bool moved = move.x != 0 || move.y != 0;
  if ((moved || press) && hand && !hand->activeSelf()) hand->SetActive(true);
  if (moved) {
    // At the default speed of 900, a frame of 1/60 s moves the point 15 pixels; the clamps keep it
    // inside the 1920 by 1080 layout.
    const float step = speed * time().unscaledDeltaTime;
    position.x = std::clamp(position.x + move.x * step, 0.0f, 1920.0f);
    position.y = std::clamp(position.y + move.y * step, 0.0f, 1080.0f);
    // Moves are sent only while the finger is down, under the id of the current press, so they
    // form a drag.
    if (down_) in.QueuePointer({RawPointer::Move, pointerId_, position});
  }
  // `down_` keeps Down and Up paired: a second press key pressed during a hold is ignored, and the
  // first one released lifts the finger. Each press takes a fresh id, starting at 777001.
  if (press && !down_) {
    down_ = true;
    ++pointerId_;
    in.QueuePointer({RawPointer::Down, pointerId_, position});
  } else if (lift && down_) {
    down_ = false;
    in.QueuePointer({RawPointer::Up, pointerId_, position});
  }
  if (hand)
    if (auto* rt = hand->GetComponent<RectTransform>()) {
      // The fingertip is the picture's top left corner.
      Vec2 c = LayoutToCanvas(position);
      rt->anchoredPosition = {c.x + 45, c.y - 55};
    }
}

}  // namespace bb
