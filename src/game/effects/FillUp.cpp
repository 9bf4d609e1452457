/*
 * Empties the image on enable, then adds Step() per update until it is full; a subclass changes
 * the pace by overriding Step().
 */
#include "game/effects/FillUp.h"

#include "platform/Ui.h"

namespace bb {

void FillUp::OnEnable() {
  if (auto* image = GetComponent<Image>()) image->fillAmount = 0;
}

void FillUp::Update() {
  auto* image = GetComponent<Image>();
  if (image && image->fillAmount < 1) image->fillAmount = Clamp01(image->fillAmount + Step());
}

}  // namespace bb
