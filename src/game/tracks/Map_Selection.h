// The map screen: styles and enables the nine map buttons, handles a tap on a
// map (a play, a try, or one of the three restricted maps), shows the
// congratulation pop-up and loads the next scene: the level screen in the
// career, the map's endless drive in endless mode.
#pragma once

#include <string>
#include <vector>

#include "game/tracks/MapSetDistance_Controller.h"
#include "platform/Component.h"

namespace bb {

class Button;
class Image;
class Text;

class Map_Selection : public Component {
 public:
  static inline Ref<Map_Selection> instance;
  // The map last tapped; kept across the scene change for the endless record.
  static inline int getDistanceValue = 1;

  std::vector<Ref<GameObject>> playbtn;
  std::vector<Ref<Button>> playbtn1;
  std::vector<Ref<GameObject>> trybtn;
  Ref<GameObject> mapContent;
  int tempTry = 0;
  Ref<GameObject> ForestPop, candypop, iccreampop;
  std::vector<std::string> SceneString;
  Ref<GameObject> Loading;
  Ref<GameObject> CongrtsPop;
  Ref<Image> SpriteRendererMap;
  Ref<Text> NameText;
  std::vector<std::string> MapSprite;
  std::string Green, yellow;
  Ref<GameObject> Back;

  void Start() override;
  void LoadMapSelection(int a);
  void OnCheckTryFunction(int a);
  void OnTempTry();
  void OnClickRestrictMap(int a);
  void checkback();
  void LoadSceneSelected();
  void DisableMapAnimate();
  void AutoHideCongrats();
  void OnCheckMapUnlock();
  void OnCheckEndlessMode();
  void OnClickCongratulationScreen();
  void OnCheckSprteSwipe();

 private:
  void ShowPlay(std::size_t i, bool play);
};

}  // namespace bb
