// The balloon pop: a balloon every half second at a random spawn point, some
// carrying a coin; the running game is reachable through `instance`.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class AudioSource;
class Text;

class Baloon_Handler : public Component {
 public:
  static inline Ref<Baloon_Handler> instance;

  TemplateRef Baloon;                   // sprite, Baloon_Pressed, first child the coin marker
  std::vector<std::string> Balonsprite;  // looks
  std::vector<Color> baloonColor;        // burst colour of each look
  std::vector<Ref<GameObject>> Point;    // spawn points
  int baloonId = 0;
  bool isBaloon = false;
  int maxPop = 0;
  Ref<Text> Score;
  int EarnCoin = 0;
  Ref<AudioSource> baloonBlast, coinPLay;

  void Start() override;
  Routine OnCheckBaloon();
  void CoinPlayMethod();
};

}  // namespace bb
