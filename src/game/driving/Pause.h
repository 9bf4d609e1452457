// The pause button and menu: resume, retry, exit.
#pragma once

#include "platform/Component.h"

namespace bb {

class Pause : public Component {
 public:
  Ref<GameObject> PauseMen;

  void Pausing();
  void Resume();
  void Retry();
  void Exit();
  void Start() override;

 private:
  void SetCarVolume(float v);
  void Click();
};

}  // namespace bb
