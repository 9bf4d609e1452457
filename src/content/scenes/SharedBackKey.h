// What the device back key (Escape, a controller's B) presses on the menu
// screens and the pop-ups over them.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Button;

// The back key (Escape, a controller's B) presses this button while it is on
// screen, unless a pop-up it is not on lies over it: that pop-up's own close
// answers the key first. A press takes the key from the components after it.
class ClickOnBackKey : public Component {
 public:
  void Update() override;
};

// The device back key (Escape) taps the first of these buttons on screen:
// list a pop-up's close before the screen's own back button.
class BackKeyTaps : public Component {
 public:
  std::vector<Ref<Button>> buttons;
  Ref<GameObject> busy;  // while this is shown (a loading overlay) the key waits
  std::vector<Ref<GameObject>> busyToo;  // more such panels (a gift box opening)
  // Takes the key from the components after this one when it answered it
  // (tapped a button or waited): a screen's own back-key action underneath,
  // such as the main page's exit question, then stays put.
  bool takesKey = false;
  void Update() override;
};

}  // namespace bb
