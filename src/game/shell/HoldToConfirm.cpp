/*
 * Counts unscaled time while held and confirms once; release or disabling resets the count.
 */
#include "game/shell/HoldToConfirm.h"

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void HoldToConfirm::SetHeld(bool down) {
  held_ = down;
  if (!down) {
    heldFor_ = 0;
    done_ = false;
  }
  Show();
}

void HoldToConfirm::OnDisable() { SetHeld(false); }

void HoldToConfirm::Show() {
  // Without a positive holdSeconds the ring shows full, avoiding a division by zero.
  if (progress) progress->fillAmount = holdSeconds > 0 ? Clamp01(heldFor_ / holdSeconds) : 1;
}

void HoldToConfirm::Update() {
  if (!held_ || done_) return;
  heldFor_ += time().unscaledDeltaTime;
  Show();
  if (heldFor_ < holdSeconds) return;
  // Set before the call, so a reset made by onConfirm is not overwritten.
  done_ = true;
  if (onConfirm) onConfirm();
}

}  // namespace bb
