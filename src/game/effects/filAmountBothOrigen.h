// An image that wipes in from one side and out towards the other, endlessly,
// while its first child's image fills once.
#pragma once

#include "platform/Component.h"

namespace bb {

class Image;

class filAmountBothOrigen : public Component {
 public:
  bool b_start = false;  // true while the image is emptying
  void OnEnable() override;
  void Update() override;

 private:
  Image* Child() const;
};

}  // namespace bb
