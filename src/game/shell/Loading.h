// The loading screen's small helper: writes the start-up defaults.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"

namespace bb {

class Image;
struct AsyncLoad;

class Loading : public Component {
 public:
  Ref<Image> fillImage;
  std::shared_ptr<AsyncLoad> sceneToLoad;
  float progress = 0;
  std::string sceneName;
  void Start() override;
};

}  // namespace bb
