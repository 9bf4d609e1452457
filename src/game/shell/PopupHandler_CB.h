// The rating reminder: shown on every third start of its scene until the
// player has rated.
#pragma once

#include <string>

#include "game/rewards/PopupTurn.h"
#include "platform/Component.h"

namespace bb {

class PopupHandler_CB : public Component {
 public:
  int ratePopupCount = 0;
  bool showingRatePopup = false;
  Ref<GameObject> rateUsPopUp;
  // The store page is this prefix followed by the app's identifier (phones only).
  std::string storePagePrefix = "https://store.example.org/apps/details?id=";
  std::string appIdentifier = "org.example.beepbeeproad";
  bool onPhone = false;  // a desktop build opens the advertising service's rating link

  void Start() override;
  void Update() override;
  void RateUs();

 private:
  PopupTurn turn_;
};

}  // namespace bb
