// A name tag above a car: the player's marker or a rival's flag, the name
// and the crown.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class SpriteRenderer;
class Text;

class Race_Manager : public Component {
 public:
  static inline int sortlayer = 0;  // every tag set-up of the app's run

  Ref<SpriteRenderer> flag;
  std::vector<std::string> flag_Sprite;
  Ref<GameObject> Crown;
  Ref<GameObject> playerPoint;
  Ref<Text> nameText;
  int flag_Count = 0;

  void CrownEnable();
  void CrownDisable();
  void Start() override;
};

}  // namespace bb
