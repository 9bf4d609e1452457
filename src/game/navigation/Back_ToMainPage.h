// A screen's back button: the game runs at full speed again and the named
// scene loads; leaving may show an interstitial advert afterwards.
#pragma once

#include <string>

#include "platform/Component.h"

namespace bb {

class Back_ToMainPage : public Component {
 public:
  static inline Ref<Back_ToMainPage> instance;

  std::string SceneString;
  bool adPlay = false;

  void Start() override { instance = this; }
  void OnClickBackToHome();
  void SceneWait();
  // Hooks other screens call when they open a panel or leave; they change nothing.
  void OnDisableBtn() {}
  void OnEnableBtn() {}

 private:
  void wait();
  void load_wait();
};

}  // namespace bb
