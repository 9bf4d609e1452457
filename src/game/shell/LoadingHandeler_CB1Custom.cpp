/*
 * Runs a background scene load behind a filling bar, and supplies the step and the held load that
 * the other loader uses too. PreLoadScene fills the bar, waits a second and lets the scene in,
 * while HandOverOnceLoaded watches the load's progress instead of the bar. Both end in LetSceneIn,
 * which releases the activation held since BeginHeldLoad.
 */
#include "game/shell/LoadingHandeler_CB1Custom.h"

#include "game/save/StartupDefaults.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

float LoadingHandeler_CB1Custom::Fill() const { return slider ? slider->fillAmount : fill_; }

void LoadingHandeler_CB1Custom::SetFill(float f) {
  fill_ = Clamp01(f);
  if (slider) slider->fillAmount = fill_;
}

// The step is added to the fill, so the bar accumulates rather than showing the load's progress.
// At a progress of 0.9 each step adds 0.01, about 100 steps from empty; at 0 the bar stands still.
float LoaderStep(float fill, float loadProgress) { return Clamp01(fill + loadProgress / 90.0f); }

std::shared_ptr<AsyncLoad> BeginHeldLoad(Engine& engine, bool byIndex, int index, const std::string& name) {
  auto load = byIndex ? engine.LoadSceneAsync(index) : engine.LoadSceneAsync(name);
  // Held at once, so the new scene cannot replace this one before the loader allows it.
  load->allowSceneActivation = false;
  return load;
}

Routine LoadingHandeler_CB1Custom::StartSteps() {
  StartRoutine(PreLoadScene());
  co_await WaitSeconds(0.3);
  ApplyStartupDefaults(Prefs());
  // PreLoadScene is already running, so whatever the bar gained during the wait is dropped and it
  // fills again from 0.
  SetFill(0);
  progress = 0;
}

Routine LoadingHandeler_CB1Custom::PreLoadScene() {
  if (sceneToLoad && !sceneToLoad->isDone) co_return;  // one load of the target at a time
  sceneToLoad = BeginHeldLoad(engine(), sceneUnloking == SceneUnlocking1::FromSceneIndex, sceneIndex, sceneName);
  std::shared_ptr<AsyncLoad> load = sceneToLoad;
  for (float fill = Fill(); fill < 1; fill = Fill()) {
    progress = load->progress / 90.0f;
    SetFill(LoaderStep(fill, load->progress));
    co_await WaitRealSeconds(0.022);
  }
  co_await WaitSeconds(1);
  CallToNextScene();
}

Routine LoadingHandeler_CB1Custom::HandOverOnceLoaded() {
  // Also waits while there is no load yet, so it may be started before PreLoadScene has set
  // sceneToLoad.
  co_await WaitUntil([this] { return sceneToLoad && sceneToLoad->progress >= 0.9f; });
  LetSceneIn();
}

void LoadingHandeler_CB1Custom::LetSceneIn() {
  if (sceneToLoad) sceneToLoad->allowSceneActivation = true;
}

void LoadingHandeler_CB1Custom::LoadNextScene() { StartRoutine(DeleteExtraAsset()); }
void LoadingHandeler_CB1Custom::CallToNextScene() { StartRoutine(DeleteExtraAsset()); }

Routine LoadingHandeler_CB1Custom::DeleteExtraAsset() {
  // Our pictures and sounds are cached by name and freed with the process:
  // there is nothing to collect, so handing over is letting the scene in.
  LetSceneIn();
  co_await NextFrame();
}

}  // namespace bb
