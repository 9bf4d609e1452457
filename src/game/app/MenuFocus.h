// Menus without a touch: the arrow keys (or a controller's d-pad and stick)
// move a focus between the buttons on screen, Enter or the controller's A
// presses the focused one, and Start presses the pause button (or resume).
// The focused button is shown a little bigger. It stays out of the way
// while the pedals are on screen (the arrows drive then) and until an arrow
// is first pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/ObjectLookup.h"
#include "platform/Ui.h"

namespace bb {

class Button;

class MenuFocus : public Component {
 public:
  std::string pedal = "GasPedal";  // while it is shown, the arrows drive
  // While it is shown, the screen reads the arrows itself (a hand pointer, a claw to steer).
  std::string padControls = "PadControls";
  // Resume first: the pause button stays on screen behind the pause menu.
  std::vector<std::string> pauseButtons = {"PauseResume", "PauseButton"};
  float grow = 1.15f;

  Button* focused() const { return focused_.get(); }
  void Update() override;

 private:
  // Buttons a tap could reach now: shown, interactable and not covered.
  std::vector<Button*> Reachable() const;
  void Focus(Button* b);
  void Move(Vec2 direction);
  Ref<Button> focused_;
  Vec3 focusedScale_{1, 1, 1};
  ObjectLookup lookup_;  // the pedal and pause buttons it looks for every frame
};

// Puts a menu focus into the running game (it survives scene loads).
void AddMenuFocus(Engine& engine);

}  // namespace bb
