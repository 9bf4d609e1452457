// Scene settings of an interstitial-advert unlock; no behaviour of its own.
#pragma once

#include "platform/Component.h"

namespace bb {

enum class InterstitialAdType { TempUnlock, PermanentUnlock };

class DestroyableInterstitialAdCaller_CB : public Component {
 public:
  InterstitialAdType interstitialAdType = InterstitialAdType::TempUnlock;
  bool oneToOne = false;
};

}  // namespace bb
