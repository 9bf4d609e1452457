#include "game/shell/ParentalGate.h"

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void ParentalGate::Ask(std::function<void()> onPass) {
  onPass_ = std::move(onPass);
  held_[0] = held_[1] = false;
  heldFor_ = 0;
  ShowProgress(0);
  gameObject()->SetActive(true);
}

void ParentalGate::Cancel() {
  onPass_ = nullptr;
  gameObject()->SetActive(false);
}

void ParentalGate::SetHeld(int spot, bool down) {
  if (spot == 0 || spot == 1) held_[spot] = down;
}

void ParentalGate::OnDisable() {
  held_[0] = held_[1] = false;
  heldFor_ = 0;
}

void ParentalGate::ShowProgress(float f) {
  for (const Ref<Image>& ring : {progressA, progressB})
    if (ring) ring->fillAmount = Clamp01(f);
}

void ParentalGate::Update() {
  const bool enter = engine().input().GetKey(InputKey::Enter);
  const bool both = (held_[0] && held_[1]) || ((held_[0] || held_[1]) && enter);
  // Real time: the gate works the same while a game is paused.
  heldFor_ = both ? heldFor_ + time().unscaledDeltaTime : 0;
  ShowProgress(holdSeconds > 0 ? heldFor_ / holdSeconds : 1);
  if (!both || heldFor_ < holdSeconds) return;
  auto pass = std::move(onPass_);
  onPass_ = nullptr;
  gameObject()->SetActive(false);
  // The pass lasts for this call alone: a link asked for later opens nothing.
  engine().WithGatePassed(GatePass{}, pass);
}

}  // namespace bb
