// Menus without a touch: the arrow keys (or a controller's d-pad and stick)
// move a focus between the buttons on screen, Enter or the controller's A
// presses the focused one, and Start presses the pause button (or resume).
// One button has the focus from the start of every screen (the one nearest
// the middle, again whenever the focused one goes or is covered); it is
// drawn with a bright ring and a little bigger. While the pedals are on
// screen there is no focus (the arrows drive then).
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
  std::string ringPicture = "Focus_Ring";
  // A button this many times as wide as it is high wears a rounded frame
  // that hugs it, this far out on each side (before the growth): a round
  // ring large enough to go round it would reach over its neighbours.
  float longButton = 1.3f;
  std::string pillPicture = "Focus_Pill";
  float pillMargin = 30;
  float pillCorner = 80;  // the frame picture's corners, drawn unstretched
  // Focused first when a tap could reach them: the safe answer of a question
  // (staying in the game), so that Enter alone never quits.
  std::vector<std::string> preferred = {"ExitNo"};
  int lookEvery = 6;  // frames between looks for a button to focus, when none is

  Button* focused() const { return focused_.get(); }
  GameObject* ring() const { return ring_.get(); }
  void Update() override;

 private:
  // Buttons a tap could reach now: shown, interactable and not covered.
  std::vector<Button*> Reachable() const;
  bool IsReachable(Button& b) const;
  Button* NearestTheMiddle(const std::vector<Button*>& buttons) const;
  void Focus(Button* b);
  void Move(Vec2 direction);
  Ref<Button> focused_;
  Ref<GameObject> ring_;
  Vec3 focusedScale_{1, 1, 1};
  int sinceLook_ = 0;
  ObjectLookup lookup_;  // the pedal and pause buttons it looks for every frame
};

// Puts a menu focus into the running game (it survives scene loads).
void AddMenuFocus(Engine& engine);

}  // namespace bb
