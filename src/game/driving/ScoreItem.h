// A pickup on the track (a coin or a fuel can), collected by the player's car.
#pragma once

#include "platform/Component.h"

namespace bb {

class GameManager;

enum class ScoreType { Coin = 0, Fuel = 1 };

class ScoreItem : public Component {
 public:
  int Score = 10;
  Ref<GameManager> man;
  ScoreType type = ScoreType::Coin;
  Vec3 ItemPos;  // authored local position
  bool canCompute = true;

  void Start() override;
  void OnTriggerEnter(Collider2D& other) override;
};

}  // namespace bb
