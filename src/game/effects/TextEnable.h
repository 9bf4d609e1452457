// A number that counts up from startVal, then settles on endVal: after
// i_wait seconds the label empties and 0.3 s later shows the end value.
#pragma once

#include "platform/Component.h"

namespace bb {

class TextEnable : public Component {
 public:
  int startVal = 0;
  int endVal = 0;
  float val = 0;
  int a = 0;
  float waitingVal = 0;
  float i_wait = 0;
  bool b_start = false;
  void OnEnable() override;
  void Update() override;

 private:
  void Show(const std::string& s);
};

}  // namespace bb
