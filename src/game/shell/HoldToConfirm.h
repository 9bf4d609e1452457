// A button that acts only after being held down for `holdSeconds` (a ring
// fills meanwhile), for what cannot be undone by a tap: letting go early
// does nothing.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace bb {

class Image;

class HoldToConfirm : public Component {
 public:
  float holdSeconds = 3;
  Ref<Image> progress;  // filled from 0 to 1 while held
  std::function<void()> onConfirm;

  void SetHeld(bool down);
  float heldFor() const { return heldFor_; }
  void OnDisable() override;
  void Update() override;

 private:
  void Show();
  bool held_ = false;
  bool done_ = false;  // once per hold
  float heldFor_ = 0;
};

}  // namespace bb
