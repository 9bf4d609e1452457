/*
 * Fills an image and empties it again in turns, flipping the fill origin at each end so that it
 * drains from the opposite side to the one it filled towards. The b_start flag holds the phase:
 * false while filling, true while emptying. The first child's image fills alongside.
 */
#include "game/effects/filAmountBothOrigen.h"

#include "platform/Ui.h"

namespace bb {

namespace {
constexpr float kStep = 0.005f;
}

Image* filAmountBothOrigen::Child() const {
  GameObject* child = gameObject()->GetChild(0);
  return child ? child->GetComponent<Image>() : nullptr;
}

void filAmountBothOrigen::OnEnable() {
  for (Image* image : {GetComponent<Image>(), Child()})
    if (image) {
      image->fillAmount = 0;
      image->fillOrigin = 0;
    }
}

void filAmountBothOrigen::Update() {
  auto* image = GetComponent<Image>();
  if (!image) return;
  Image* child = Child();
  bool changed = false;
  if (!b_start) {
    if (image->fillAmount < 1) {
      image->fillAmount = Clamp01(image->fillAmount + kStep);
      changed = true;
    } else {
      // The turn takes an update of its own, in which neither amount changes.
      image->fillOrigin = 1;
      b_start = true;
    }
  } else {
    if (image->fillAmount > 0) {
      image->fillAmount = Clamp01(image->fillAmount - kStep);
      changed = true;
    } else {
      image->fillOrigin = 0;
      if (child) child->fillOrigin = 0;
      b_start = false;
    }
  }
  // The child moves just in frames where the parent did, and it only ever fills here; once at 1 it
  // stays full until the next enable.
  if (changed && child && child->fillAmount < 1) child->fillAmount = Clamp01(child->fillAmount + kStep);
}

}  // namespace bb
