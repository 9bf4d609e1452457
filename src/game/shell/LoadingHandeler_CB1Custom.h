// The loading screen's scene loader: loads its target in the background with
// activation held back, fills the bar by at most 1/90 a step, waits a second
// and lets the new scene take over. It also writes the start-up defaults.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"

namespace bb {

class Image;
struct AsyncLoad;

enum class SceneUnlocking1 { FromSceneString = 0, FromSceneIndex = 1 };

class LoadingHandeler_CB1Custom : public Component {
 public:
  SceneUnlocking1 sceneUnloking = SceneUnlocking1::FromSceneIndex;
  int sceneIndex = 0;
  std::string sceneName;
  Ref<Image> slider;
  std::shared_ptr<AsyncLoad> sceneToLoad;
  float progress = 0;

  void Start() override { StartRoutine(StartSteps()); }
  // Public: the loading car's press starts it too (on its own object). While a
  // load is pending, a second run ends at once.
  Routine PreLoadScene();
  // A press on the loading screen: the target takes over as soon as it has
  // loaded, with no wait for the bar (run on the pressed object).
  Routine HandOverOnceLoaded();
  void LoadNextScene();
  void CallToNextScene();

 private:
  // The bar's fill (kept here too, so a loader without a bar still finishes).
  float Fill() const;
  void SetFill(float f);
  float fill_ = 0;
  Routine StartSteps();
  Routine DeleteExtraAsset();
  void LetSceneIn();
};

// One step of a loader's bar: adds load progress / 90 to the fill, kept in 0..1.
float LoaderStep(float fill, float loadProgress);
// Begins the background load of a loader's target, activation held back.
std::shared_ptr<AsyncLoad> BeginHeldLoad(Engine& engine, bool byIndex, int index, const std::string& name);

}  // namespace bb
