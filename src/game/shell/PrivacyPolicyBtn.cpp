/*
 * Passes a press on to AdsManager, or does nothing without an instance.
 */
#include "game/shell/PrivacyPolicyBtn.h"

#include "game/ads/AdsManager.h"

namespace bb {

void PrivacyPolicyBtn::VisitWebsite() {
  if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

}  // namespace bb
