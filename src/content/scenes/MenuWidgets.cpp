// Components the menu screens' author adds: the loading overlay's drive, the
// back key, the price tags.
#include <algorithm>
#include <cmath>

#include "content/CarCatalogue.h"
#include "content/scenes/SceneHelpers.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

// Each showing drives from the start again, with the car chosen by then.
void LoadingOverlayView::OnEnable() {
  shownFor_ = 0;
  if (const CarInfo* chosen = FindCar(Prefs().GetInt(keys::SelectedCar, 0)); chosen && carPicture)
    carPicture->sprite = chosen->picture;
  loading_ = false;
}

void LoadingOverlayView::Update() {
  shownFor_ += time().unscaledDeltaTime;
  // Share of the drive done, from 0 to 1: with 3.5 seconds, 1.75 shown gives 0.5, so half the bar
  // and half the road. A length of zero or less counts as finished at once.
  float t = seconds > 0 ? static_cast<float>(std::min(1.0, shownFor_ / seconds)) : 1.0f;
  if (bar) bar->SetValue(bar->minValue + (bar->maxValue - bar->minValue) * t);
  if (car)
    if (auto* rt = car->GetComponent<RectTransform>())
      rt->anchoredPosition = {roadFrom + (roadTo - roadFrom) * t,
                              roadY + 14 * std::fabs(std::sin(static_cast<float>(shownFor_) * 7))};
  if (t >= 1 && !scene.empty() && !loading_) {
    // Update keeps running with t at 1 while the scene loads, so this flag holds it to one
    // request.
    loading_ = true;
    engine().LoadSceneAsync(scene);
  }
}

// One press clicks at most one button, the first usable in list order, so pop-up closes must be
// listed before the screen's own back button. A showing busy panel answers the press without a
// click.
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

void PriceTagView::LateUpdate() {
  auto* image = GetComponent<Image>();
  bool owned = image && image->sprite == purchased;
  SetShown(price, !owned);
}

void ButtonFollowsLock::LateUpdate() {
  if (auto* b = GetComponent<Button>(); b && lock && !lock->activeSelf()) b->interactable = true;
}

}  // namespace bb
