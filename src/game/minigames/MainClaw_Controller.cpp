/*
 * One drop lowers the carriage, waits half a second at the bottom and then looks at isTrigger.
 * Still set, nothing was caught and the claw is raised here; cleared, the grabber's own routine
 * does the lifting. Both ways end in ReArm.
 */
#include "game/minigames/MainClaw_Controller.h"

#include "game/minigames/Claw_TriggerController.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

void SetClawButton(const Ref<GameObject>& clawbtn, bool on) {
  if (!clawbtn) return;
  if (auto* b = clawbtn->GetComponent<Button>()) b->interactable = on;
}

void MainClaw_Controller::Start() {
  enableWork = false;
  isTrigger = false;
  instance = this;
}

void MainClaw_Controller::OnClickClawbtn() {
  isTrigger = true;
  SetShown(leftbtn, false);
  SetShown(Rightbtn, false);
  SetClawButton(clawbtn, false);
  if (!Claw) return;
  // A steering tween may still be running; without this the claw would drift sideways while it
  // drops.
  KillTweens(*Claw);
  Ref<MainClaw_Controller> self = this;
  // The callback holds a Ref and tests it, in case the controller is gone when the tween ends.
  DoLocalMoveY(*Claw, kDropY, 1).SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->Invoke([c = self.get()] { c->OnCheckEmptyDrop(); }, 0.5, "OnCheckEmptyDrop");
  });
}

void MainClaw_Controller::OnCheckEmptyDrop() {
  if (!isTrigger || !Claw) return;  // a germ was caught: the catch goes on by itself
  // Cleared before the rise, so that a germ touched on the way up is not caught.
  isTrigger = false;
  Ref<MainClaw_Controller> self = this;
  DoLocalMoveY(*Claw, kHangY, 1).SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->ReArm();
  });
}

void MainClaw_Controller::ReArm() {
  isTrigger = false;
  SetShown(leftbtn, true);
  SetShown(Rightbtn, true);
  if (Claw)
    if (auto* grabber = Claw->GetComponentInChildren<Claw_TriggerController>(true)) grabber->Rearm();
}

}  // namespace bb
