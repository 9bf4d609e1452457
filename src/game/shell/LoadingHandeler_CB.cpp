/*
 * Loads a scene in the background while a bar fills, then lets it in. Start launches PreLoadScene,
 * which holds the scene back until HandOver allows its activation, either through LoadNextScene or
 * after the final wait. For cross promotion only the banner is hidden and no load begins.
 */
#include "game/shell/LoadingHandeler_CB.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/shell/LoadingHandeler_CB1Custom.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

// The picture's own fill wins when there is one, so a change made to it elsewhere also moves the
// loop in PreLoadScene.
float LoadingHandeler_CB::Fill() const { return slider ? slider->fillAmount : fill_; }

void LoadingHandeler_CB::SetFill(float f) {
  fill_ = Clamp01(f);
  if (slider) slider->fillAmount = fill_;
}

void LoadingHandeler_CB::Start() {
  if (AdsManager::Instance) AdsManager::Instance->HideBanner();
  if (!IsForCrossPromotion) {
    SetFill(0);
    progress = 0;
    loadingButton = GetComponent<Button>();
    if (loadingButton) loadingButton->interactable = false;
  }
  StartRoutine(PreLoadScene());
}

Routine LoadingHandeler_CB::PreLoadScene() {
  if (IsForCrossPromotion) co_return;
  if (sceneToLoad && !sceneToLoad->isDone) co_return;  // one load of the target at a time
  sceneToLoad = BeginHeldLoad(engine(), sceneUnloking == SceneUnlocking::FromSceneIndex, sceneIndex, sceneName);
  // This local reference keeps the load alive across the waits even if sceneToLoad is replaced.
  std::shared_ptr<AsyncLoad> load = sceneToLoad;
  for (float fill = Fill(); fill < 1; fill = Fill()) {
    progress = load->progress / 90.0f;
    SetFill(LoaderStep(fill, load->progress));
    if (sliderText) sliderText->text = std::to_string(static_cast<int>(Fill() * 100)) + "%";
    co_await WaitRealSeconds(0.022);
  }
  co_await WaitRealSeconds(3);
  if (loadingButton) loadingButton->interactable = true;
  SetShown(loadingGameObject, false);
  SetShown(TapToContinueGameObject, true);
  co_await WaitRealSeconds(10);
  // Runs even after an earlier hand-over; activation is then merely allowed again.
  CallToNextScene();
}

void LoadingHandeler_CB::HandOver() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  StartRoutine(DeleteExtraAsset());
}

void LoadingHandeler_CB::LoadNextScene() { HandOver(); }
void LoadingHandeler_CB::CallToNextScene() { HandOver(); }

Routine LoadingHandeler_CB::DeleteExtraAsset() {
  if (sceneToLoad) sceneToLoad->allowSceneActivation = true;
  co_await NextFrame();
}

}  // namespace bb
