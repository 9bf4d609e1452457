// The level screen: enables the first level button, offers the advert caller
// unless the map was opened as a try, starts the tapped level after the
// loading pause and goes back to the map screen.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Button;
class SettingsStore;

class Level_Selection : public Component {
 public:
  static inline Ref<Level_Selection> instance;

  std::vector<Ref<Button>> levelButtons;
  std::vector<Ref<GameObject>> lockImages;
  Ref<GameObject> loading;
  std::vector<std::string> SceneString;
  Ref<GameObject> calAdd;
  Ref<GameObject> back;
  int unlockedLevel = 0;

  // The map whose levels the screen shows and plays: the restricted map
  // tapped last, else the stored map.
  static int ChosenMap(const SettingsStore& prefs);

  void Start() override;
  void LoadCarSelection(int a);
  void loadSceneGamePlay();
  void checkback();
  void ShowLockToast() {}
};

}  // namespace bb
