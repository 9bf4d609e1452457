/*
 * Passes the press on to the adverts manager, and does nothing while there is none.
 */
#include "game/app/PrivacyPolicyBtn.h"

#include "game/app/AdsManager.h"

namespace bb {

void PrivacyPolicyBtn::VisitWebsite() {
  if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

}  // namespace bb
