// Shows an interstitial advert each time its panel is shown (never on the splash).
#pragma once

#include "game/ads/AdsManager.h"

namespace bb {

class AdsCaller_CB : public Component {
 public:
  Adspref AdsType = Adspref::Menu;
  bool isSplash = false;

  void OnEnable() override;
};

}  // namespace bb
