// The division progress panel: how far the player is in the current group
// of career races, with the icon of the map that opened it.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class MapUnlock_Division : public Component {
 public:
  static inline Ref<MapUnlock_Division> instance;

  Ref<GameObject> mapIcon;
  Ref<GameObject> mapIconPopUp;
  std::vector<std::string> mapIconSprite;  // icon per map, index map - 1
  std::vector<Ref<GameObject>> level_Divided;  // the 3-, 4-, 5- and 6-marker panels
  std::vector<Ref<GameObject>> division3Level, division4Level, division5Level, division6Level;

  void OnCheckLevelClear();
  void OnCheckLevelDivisionLoad();
  void OnCheckMapIConChange();
  void OnCheckLevelDivision1() { Light(division3Level); }
  void OnCheckLevelDivision2() { Light(division4Level); }
  void OnCheckLevelDivision3() { Light(division5Level); }
  void OnCheckLevelDivision4() { Light(division6Level); }
  void OnCheckLevelClearValue();

  void Start() override;

 private:
  void Light(std::vector<Ref<GameObject>>& markers);
};

}  // namespace bb
