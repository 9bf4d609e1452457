// The level screen's locks: removes those of the levels the career has
// reached and shows the banner advert.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Level_View : public Component {
 public:
  std::vector<Ref<GameObject>> lockDisable;
  Ref<GameObject> Loading;

  void Start() override { StartRoutine(StartUp()); }
  void OnCheckLoading();

 private:
  Routine StartUp();
};

}  // namespace bb
