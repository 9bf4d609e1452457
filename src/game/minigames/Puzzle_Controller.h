// The car puzzle: three cars drawn at random from a pool, each with its
// silhouette in a random slot; hearts lost on wrong drops, stars and coins
// for the finished board.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class AudioSource;
class SpriteRenderer;

class Puzzle_Controller : public Component {
 public:
  static inline Ref<Puzzle_Controller> instance;

  std::vector<std::string> shadow, car;                   // parallel: shadow[k] is the silhouette of car[k]
  std::vector<Ref<SpriteRenderer>> shadow_Image, car_Image;  // silhouette slots and draggable car slots
  int carAmount = 0;
  bool gotNewCar = false, alreadyAssigned = false, gotEmpty = false;
  std::vector<Ref<GameObject>> Heart;
  int heartCount = 0;
  Ref<GameObject> Gameover, levelComplete;
  int LevelCompleteCount = 0;
  Ref<AudioSource> correct, wrong;
  std::vector<Ref<GameObject>> Star;
  int StarCount = 3;
  int tempRand = 0;
  // Picture pixels per world unit of a slot at its native size.
  float pixelsPerUnit = 64;

  void Start() override;
  void OnCheckRandom();
  void AssignPlaceToCar(int carNum, int curIndex);
  void OnClickRestart();
  void OnStarLoad();
  Routine LoadStar();
};

}  // namespace bb
