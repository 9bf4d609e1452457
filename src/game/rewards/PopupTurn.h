// Pop-ups that open by themselves (the offers, the rating reminder, a
// celebration) take turns with everything else over the screen: one waits
// while another pop-up is open, an advert card plays, a finger is pressing or
// has just pressed, so two never stack and a child's tap is never swallowed
// by a pop-up that came up under the finger or just before it.
#pragma once

#include "platform/GameObject.h"

namespace bb {

class Engine;

// The tag of every pop-up's root (panels, gates, choices laid over a screen).
inline constexpr const char* kPopupTag = "Popup";

// How long after a finger went down no pop-up opens by itself, in seconds.
inline constexpr double kQuietAfterPress = 1.0;

// No pop-up is shown, no advert card plays, no finger is down and none went
// down in the last `kQuietAfterPress` seconds.
bool PopupTurnFree(Engine& engine);

// One pop-up waiting for its turn.
class PopupTurn {
 public:
  // Shows `popup` now if the turn is free, else at the first free frame.
  void Want(GameObject* popup);
  // Call every frame: shows the waiting pop-up once the turn is free.
  void Poll(Engine& engine);
  bool waiting() const { return static_cast<bool>(waiting_); }

 private:
  Ref<GameObject> waiting_;
};

}  // namespace bb
