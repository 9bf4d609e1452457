/*
 * Turns being enabled into an interstitial request under its placement name.
 */
#include "game/ads/AdsCaller_CB.h"

namespace bb {

void AdsCaller_CB::OnEnable() {
  if (isSplash || !AdsManager::Instance) return;
  AdsManager::Instance->ShowInterstitial(AdsprefName(AdsType));
}

}  // namespace bb
