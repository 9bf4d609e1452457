// Pieces every mini-game screen shares: the camera and click-sound object,
// a sky behind the world, the back button, the wallet box, and a hand
// pointer steered by the arrow keys or a game pad.
#pragma once

#include <string>

#include "content/UiKit.h"
#include "platform/Component.h"

namespace bb {

class Text;
class PadPointer;

// Camera looking at a 25 x 14 world view round the origin, "Sound_Manager" and the menu music.
GameObject* BuildMiniGameCore(Engine& e, Color sky);
// The sky of map `skyMap` filling the view behind everything.
void WorldBackdrop(Engine& e, int skyMap, Color tint = Color::White());
// The back button (top left) leading to `scene`; the back key does the same.
GameObject* BackButton(Engine& e, GameObject* canvas, const std::string& scene);
// The coin icon and the wallet label (Coin_Update), top right.
Text* WalletBox(Engine& e, GameObject* canvas);

// The hand pointer of the arrow keys and pads, on a canvas above everything.
PadPointer* AddPadPointer(Engine& e);
// A coin that floats up from where it is and fades (a coin won).
void CoinFloatUp(GameObject& coin);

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
