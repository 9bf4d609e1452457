#include "game/ads/AdvertCard.h"

#include <algorithm>

#include "game/ads/AdsManager.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void AdvertCard::Close() {
  if (AdsManager::Instance) AdsManager::Instance->service.CloseCard(time().realtimeSinceStartup());
}

void AdvertCard::Update() {
  AdsManager* ads = AdsManager::Instance.get();
  if (!ads) return;
  LocalAdService& service = ads->service;
  service.drawsCards = true;
  // While the card is up the back key is its own: it closes the card once
  // the close button is there, and never reaches the screen below.
  if (service.card() && engine().input().BackKeyDown()) {
    Close();
    engine().input().ConsumeBackKey();
  }
  const auto& shown = service.card();
  SetShown(card, shown.has_value());
  if (!shown) return;
  const double now = time().realtimeSinceStartup();
  SetShown(closeButton, service.CanCloseCard(now));
  SetShown(rewardMark, shown->rewarded);
  if (watchBar && service.watchSeconds > 0)
    watchBar->fillAmount = static_cast<float>(std::clamp((now - shown->shownAt) / service.watchSeconds, 0.0, 1.0));
}

void AdvertCard::OnDestroy() {
  // Nothing draws the cards any more: rewards come after the watch alone.
  if (AdsManager::Instance) AdsManager::Instance->service.drawsCards = false;
}

}  // namespace bb
