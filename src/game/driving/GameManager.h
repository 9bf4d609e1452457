// The gameplay manager of a driving scene: the run's distance readout, coins
// picked up, the jump button, the level-finish and the crash sequences.
#pragma once

#include "game/tracks/DriveMode.h"
#include "platform/Component.h"

namespace bb {

class AudioSource;
class Button;
class Slider;
class Text;

class GameManager : public Component {
 public:
  static inline bool& IsEndless = DriveMode::endless;  // the game-wide mode switch

  Ref<Text> DistanceTXT;
  Ref<Text> CoinTXT;
  Ref<Slider> DitanceSlider;
  Ref<GameObject> player;
  bool Started = false;
  int Coins = 0;
  Ref<AudioSource> coinSound;
  int targetDistance = 0;
  Ref<Button> Jump;
  bool IsFinish = false;
  Color groundColor = Color::Hex(0xc8a57a);
  Ref<AudioSource> crowd;
  float DistanceTemp = 0;
  int DistanceCount = 0;
  bool isCrowd = true;
  bool isBrake = true;
  bool isDead = false;
  Ref<GameObject> nextLevelButton;
  bool fuelFinished = false;

  void AddCoin(int value);
  void AddFuel(int value);
  void LevelFinishCheckPoint();
  void StartDead();
  void StartFuelFinish();
  void LoadOutOfFuelData();
  void brakeSoundPlay();
  void crowdPlay();

  void Start() override;

 private:
  Routine StartRoutineSteps();
  Routine ScoreUpdater();
  Routine Dead();
  Routine DeadFuel();
  float PlayerX() const;
  void StoreBestDistance();
};

// The endless record of a map ("DistanceCount" + map) and the best over all
// maps ("BigDistance"), each only ever raised.
class SettingsStore;
void StoreEndlessRecord(SettingsStore& prefs, int map, int distance);

}  // namespace bb
