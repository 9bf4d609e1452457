// The run display of a gameplay scene: the run's coin labels, the coin
// sound, the in-game controls hidden at the finish and the race's win menu.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class Text;

class BubbleLoad : public Component {
 public:
  static inline Ref<BubbleLoad> instance;

  Ref<GameObject> bubble;
  int BubbleCount = 0;
  std::vector<Ref<GameObject>> UiObject;
  std::vector<Color> CheckColor;
  int ColorCount = 0;
  bool Iswin = true;
  int coinCount = 0;
  Ref<Text> cointText;
  Ref<Text> cointText1;
  Ref<GameObject> Win_menu;
  Ref<AudioSource> coinAudio;

  Routine pointLoadBubble();
  void OnCheckUiObjecteDisable();
  void OnCheckUiObjecteEnable();

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void ShowRunCoins();
};

}  // namespace bb
