// A scene loader with a percentage label and a tap-to-continue stage: once
// the bar is full it waits 3 s, offers the tap, and goes on by itself 10 s
// later. It hides the banner advert while it loads and shows it when it
// hands over. Screens show it on their loading overlay.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"

namespace bb {

class Button;
class Image;
class Text;
struct AsyncLoad;

enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

class LoadingHandeler_CB : public Component {
 public:
  bool IsForCrossPromotion = false;
  SceneUnlocking sceneUnloking = SceneUnlocking::FromSceneIndex;
  int sceneIndex = 0;
  std::string sceneName;
  Ref<Image> slider;
  Ref<Text> sliderText;
  Ref<Text> tapToContinue;  // nothing reads or writes it
  Ref<GameObject> loadingGameObject;
  Ref<GameObject> TapToContinueGameObject;
  Ref<Button> loadingButton;
  std::shared_ptr<AsyncLoad> sceneToLoad;
  float progress = 0;

  void Start() override;
  Routine PreLoadScene();
  void LoadNextScene();
  void CallToNextScene();

 private:
  // The bar's fill (kept here too, so a loader without a bar still finishes).
  float Fill() const;
  void SetFill(float f);
  float fill_ = 0;
  void HandOver();
  Routine DeleteExtraAsset();
};

}  // namespace bb
