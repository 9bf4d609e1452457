// A coin flip-book: shows its frames in turn, 0.15 s each, for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Image;

class Flying_POp : public Component {
 public:
  Ref<Image> CoinFlying;
  std::vector<std::string> CoinSprite;

  void Start() override;

 private:
  Routine LoadAnimation();
};

}  // namespace bb
