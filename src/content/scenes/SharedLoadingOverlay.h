// The loading overlay of the menu screens: the player's car drives along a
// road while a bar fills, then the next screen loads.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace bb {

class Image;
class Slider;

// The loading overlay of the menu screens: while shown, a car drives along
// its road as the bar fills over `seconds`; with a scene named, that scene is
// loaded once the bar is full.
class LoadingOverlayView : public Component {
 public:
  Ref<GameObject> car;
  Ref<Image> carPicture;  // shows the car chosen for play
  Ref<Slider> bar;
  float roadFrom = -600, roadTo = 600;  // the car's x along the road
  float roadY = -100;
  double seconds = 2.5;
  std::string scene;
  void OnEnable() override;
  void Update() override;

 private:
  double shownFor_ = 0;
  bool loading_ = false;
};

// The loading overlay of the menu screens (hidden until shown): the player's
// car drives along a road while a bar fills over `seconds`; with a scene
// named, it is loaded once the bar is full.
GameObject* BuildLoadingOverlay(Engine& e, GameObject* canvas, const std::string& name, double seconds,
                                const std::string& scene = {});

}  // namespace bb
