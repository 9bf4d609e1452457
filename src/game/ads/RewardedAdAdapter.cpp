#include "game/ads/RewardedAdAdapter.h"

#include "game/ads/AdsManager.h"

namespace bb {

void RewardedAdAdapter::CallRewardedAd() {
  if (!AdsManager::Instance) return;
  Ref<RewardedAdAdapter> self = this;
  AdsManager::Instance->ShowRewarded(
      [self] {
        // The screen may have gone while the advert played.
        if (!self) return;
        auto handlers = self->OnRewardComplete;
        for (auto& f : handlers)
          if (f) f();
      },
      PlacementName);
}

}  // namespace bb
