// The race controller of a gameplay scene: creates the player's car and,
// once play is pressed, the two rivals, runs the countdown and the crown.
#pragma once

#include <vector>

#include "game/driving/RaceState.h"
#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class AudioSource;
class CarController;
class Image;
class Race_Manager;

class MultiPlayer_Controller : public RaceState {
 public:
  static inline Ref<MultiPlayer_Controller> instance;

  std::vector<TemplateRef> cars;
  std::vector<TemplateRef> aiCars;
  std::vector<TemplateRef> aiCars2;
  Ref<CarController> enemy1, enemy2;
  TemplateRef racing_Set;
  int Setcount = 0;
  float playerCount = 0, enemy1Count = 0, enemy2Count = 0;
  Ref<Race_Manager> playerManage, enemy1Manage, enemy2Manage;
  Ref<Image> Number;
  std::vector<std::string> number_Sprite;
  Ref<GameObject> gameplayUi, MainMenuUi;
  Ref<GameObject> PlayBtn;
  Ref<AudioSource> carComing;

  void SetCarIndex();
  void StartGame();
  void StartRace();

  void OnEnable() override;

 private:
  Routine LoadAiCars();
  Routine LoadCrown();
  Ref<CarController> CreateRival(const std::vector<TemplateRef>& from, float offsetX, const char* bodyTag,
                                 const char* triggerTag, float rivalMaxSpeed, Ref<Race_Manager>& manage);
};

}  // namespace bb
