// The map screen's locks: removes those of the maps the career has opened
// and shows the banner advert.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Map_View : public Component {
 public:
  std::vector<Ref<GameObject>> Lock;
  std::vector<Ref<GameObject>> currentMap;  // the map pictures
  std::vector<std::string> newMap;          // each map's unlocked picture
  Ref<GameObject> mapConetent;
  Ref<GameObject> Loading;

  void Start() override { StartRoutine(StartUp()); }
  void OnCheckLoading();

 private:
  Routine StartUp();
};

}  // namespace bb
