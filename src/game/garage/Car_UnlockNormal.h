// The category panels of the garage: when its category's flag is 1, a panel
// shows every car of the category unlocked and hides the category's tags. It
// changes only what is shown. The Normal and Classic panels share this
// implementation and differ only in the flag they read.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Button;
class Image;

class Car_UnlockCategory : public Component {
 public:
  bool isUnlockInapp = false;
  std::vector<Ref<Button>> uiButton;
  std::vector<Ref<Image>> PriceText;
  std::vector<Ref<GameObject>> lockImage;
  Ref<GameObject> TagPlayer;
  Ref<GameObject> TagPlayer1;

  void Start() override { StartRoutine(StartUp()); }
  void UpdateTemp();
  virtual const char* CategoryFlag() const = 0;

 private:
  Routine StartUp();
};

class Car_UnlockNormal final : public Car_UnlockCategory {
 public:
  const char* CategoryFlag() const override;
};

class Car_UnlockClassic final : public Car_UnlockCategory {
 public:
  const char* CategoryFlag() const override;
};

}  // namespace bb
