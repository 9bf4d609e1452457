// Makes up the match: the player's number (kept for good) and a fresh number
// and flag for each rival every time it is shown.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Image;
class Text;

class Connected_Player : public Component {
 public:
  static inline int flag_CountValue1 = 0;
  static inline int flag_CountValue2 = 0;
  static inline int nameCountplayer = 0;
  static inline int nameCountai1 = 0;
  static inline int nameCountai2 = 0;

  std::vector<Ref<Image>> flag;
  std::vector<std::string> flag_Sprite;
  std::vector<Ref<Text>> playerName;
  std::vector<Ref<GameObject>> playerconnected;

  void LoadPlayerData();
  void OnEnable() override { LoadPlayerData(); }
};

}  // namespace bb
