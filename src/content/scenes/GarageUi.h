// The garage's pieces around its car list.
#pragma once

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

class Car_Selection;

// The top row: back button, wallet, twinkles and the swipe hint.
struct GarageUi {
  Button* back = nullptr;
};
GarageUi BuildGarageTop(Engine& e, GameObject* canvas, Car_Selection* garage);

// The pop-ups, the purchase effects and the loading overlay.
struct GaragePopups {
  Button* notEnoughClose = nullptr;
  Button* unlockCoinsClose = nullptr;
};
GaragePopups BuildGaragePopups(Engine& e, GameObject* canvas, Car_Selection* garage);

}  // namespace bb
