/*
 * Turns the back key into a press on a menu button; both components check the key in Update and
 * can consume it, ClickOnBackKey after its click and BackKeyTaps when takesKey is set.
 */
#include "content/scenes/SharedBackKey.h"

#include "game/rewards/PopupTurn.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void ClickOnBackKey::Update() {
  Input& input = engine().input();
  if (!input.BackKeyDown()) return;
  // A pop-up blocks this button unless the button is that pop-up or sits inside it.
  for (GameObject* popup : engine().FindAllWithTag(kPopupTag))
    if (popup != gameObject() && !gameObject()->IsChildOf(popup)) return;
  auto* button = GetComponent<Button>();
  if (!button || !button->interactable) return;
  button->Click();
  input.ConsumeBackKey();
}

void BackKeyTaps::Update() {
  Input& input = engine().input();
  if (!input.BackKeyDown()) return;
  auto answered = [&] {
    if (takesKey) input.ConsumeBackKey();
  };
  if (busy && busy->activeInHierarchy()) return answered();
  for (auto& panel : busyToo)
    if (panel && panel->activeInHierarchy()) return answered();
  for (auto& b : buttons)
    if (b && b->isActiveAndEnabled() && b->interactable) {
      b->Click();
      return answered();
    }
}

}  // namespace bb
