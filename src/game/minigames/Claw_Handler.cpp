/*
 * Holding a steering button starts one linear tween of the carriage towards its end, and letting
 * go kills that tween. The same component sets the drop button each frame, on only while the
 * carriage is right of x = 0.3. Update and Pressed do nothing until the controller's enableWork is
 * set.
 */
#include "game/minigames/Claw_Handler.h"

#include "game/minigames/MainClaw_Controller.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

namespace {
void Picture(Component& c, const std::string& sprite) {
  if (auto* img = c.GetComponent<Image>(); img && !sprite.empty()) img->sprite = sprite;
}
}  // namespace

void Claw_Handler::Update() {
  MainClaw_Controller* m = MainClaw_Controller::instance.get();
  if (!m || !m->enableWork || !Claw) return;
  SetClawButton(m->clawbtn, Claw->localPosition.x > 0.3f);
}

void Claw_Handler::Pressed() {
  MainClaw_Controller* m = MainClaw_Controller::instance.get();
  if (!m || !m->enableWork || !Claw) return;
  Picture(*this, Press);
  const float x = Claw->localPosition.x;
  float target;
  if (isPlay) {
    // A shorter run gets less time: the full 2.4 units from -1.2 take 4 s, and the last 0.9 from
    // 0.3 take 1.5 s, both 0.6 a second.
    clawTime = x > 0.2f ? 1.5f : 4.0f;
    target = 1.2f;
  } else {
    clawTime = x < -0.4f ? 1.5f : 4.0f;
    target = -1.2f;
  }
  move_.Kill();
  move_ = DoLocalMoveX(*Claw, target, clawTime).SetEase(Ease::Linear);
}

void Claw_Handler::Released() {
  // Only this button's own move stops: a drop under way goes on.
  move_.Kill();
  Picture(*this, Normal);
}

}  // namespace bb
