// The balloon game's result: the best count ever (stored as "Score"), this
// game's count and its coins, with the new-best or your-score banner.
#pragma once

#include "platform/Component.h"

namespace bb {

class Text;

class Baloon_Score : public Component {
 public:
  static inline Ref<Baloon_Score> instance;

  Ref<Text> HighScore, BestScore, CurrentScore, CoinsScore;
  Ref<GameObject> bestObj, currentObj, HighScoreobj;

  void Start() override;
  void OnCheckLevelFailed();
};

}  // namespace bb
