// The results screen of a run: times it, offers the rating prompt on every
// second finish, and reveals the results buttons and a coin offer.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class GameManager;
class Image;
class Text;

class LevelComplete_Controller : public Component {
 public:
  static inline Ref<LevelComplete_Controller> instance;
  static inline int rateUsId = 0;  // finishes of the player in this run of the app

  std::vector<Ref<Text>> playerName;
  std::vector<Ref<Text>> playerTime;
  std::vector<Ref<Image>> playerflage;
  float targetTime = 0;
  int Sec = 0;
  std::vector<Ref<GameObject>> PlayerEffect;
  Ref<GameObject> coinObj;
  Ref<GameObject> rateUs;
  std::vector<Ref<GameObject>> ComleteBtn;
  Ref<GameManager> gameManager;
  std::vector<Ref<GameObject>> WatchVideoAddCoin;
  Ref<GameObject> next;
  Ref<GameObject> LevelDivide;

  void OnCheckPlayBtn();
  void OnCheckStopBtn();
  void OnCheckRateLevelComplete();
  void RateUsLoad();
  // Shows the next button, except after a trial race (a map played on trial
  // is one race: it has no next).
  void ShowNext();

  void Start() override;
  void Update() override;

 private:
  Routine StartSteps();
};

}  // namespace bb
