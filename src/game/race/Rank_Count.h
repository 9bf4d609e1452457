// The finish line: ranks the cars as they cross, fills the result rows, sets
// the player's stars and reports every crossing to the track.
#pragma once

#include "platform/Component.h"

namespace bb {

class GameManager;

class Rank_Count : public Component {
 public:
  static inline bool isPlayer = false;
  static inline int StarCount = 0;

  int rankCount = 0;
  bool isAi1 = false;
  bool isAi2 = false;
  int carCount = 0;
  int Counted = 3;
  Ref<GameManager> gameManager;

  void OnCheckStarCount();
  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
  void OnDestroy() override;

 private:
  bool playerCrossed_ = false;
  Routine Crossing(Ref<GameObject> entering);
  Routine loadAiData();
  Routine EffectLoad();
  void FillRival(int row, bool rival1, const char* time);
};

}  // namespace bb
