/*
 * Turns the polled visibility of panels into one AtBreak call per showing.
 */
#include "game/ads/AdvertBreak.h"

#include "game/ads/AdsManager.h"

namespace bb {

void AdvertBreak::Start() {
  if (AdsManager::Instance) AdsManager::Instance->RaceStart();
}

void AdvertBreak::Update() {
  // New entries count as hidden, so a panel already showing triggers a break.
  shown_.resize(breaks.size(), false);
  for (std::size_t i = 0; i < breaks.size(); ++i) {
    const bool now = breaks[i] && breaks[i]->activeInHierarchy();
    if (now && !shown_[i] && AdsManager::Instance) AdsManager::Instance->AtBreak();
    shown_[i] = now;
  }
}

}  // namespace bb
