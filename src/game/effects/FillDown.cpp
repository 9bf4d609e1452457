/*
 * Refills the image on enable, then drains it by a fixed amount per update, so the time taken
 * depends on the frame rate (about 200 frames).
 */
#include "game/effects/FillDown.h"

#include "platform/Ui.h"

namespace bb {

void FillDown::OnEnable() {
  if (auto* image = GetComponent<Image>()) image->fillAmount = 1;
}

void FillDown::Update() {
  auto* image = GetComponent<Image>();
  if (image && image->fillAmount > 0) image->fillAmount = Clamp01(image->fillAmount - 0.005f);
}

}  // namespace bb
