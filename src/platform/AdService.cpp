#include "platform/AdService.h"

#include <algorithm>

namespace bb {

void LocalAdService::Interstitial(const std::string& placement, double) {
  requests_.push_back({AdRequest::Interstitial, placement});
  if (ShowsCards()) owed_ = placement;
}

void LocalAdService::Break(double now) {
  if (!owed_ || !ShowsCards() || card_ || cardThisRace_ || now < quietStartSeconds) return;
  if (lastCardAt_ && now - *lastCardAt_ < interstitialGapSeconds) return;
  card_ = AdCard{false, *owed_, now};
  owed_.reset();
  lastCardAt_ = now;
  cardThisRace_ = true;
}

void LocalAdService::Rewarded(const std::string& placement, std::function<void()> reward, double now) {
  requests_.push_back({AdRequest::Rewarded, placement});
  if (!online || !reward) return;
  if (cardsOff) {
    pending_.push_back({now, std::move(reward)});
    return;
  }
  pending_.push_back({now + watchSeconds, std::move(reward)});
  if (ShowsCards()) {
    // The child asked for this one: it takes the place of an interstitial card.
    card_ = AdCard{true, placement, now};
    lastCardAt_ = now;
  }
}

void LocalAdService::Banner(bool show) {
  banner_ = show;
  requests_.push_back({show ? AdRequest::ShowBanner : AdRequest::HideBanner, {}});
}

bool LocalAdService::CanCloseCard(double now) const { return card_ && now - card_->shownAt >= watchSeconds; }

bool LocalAdService::CloseCard(double now) {
  if (!CanCloseCard(now)) return false;
  card_.reset();
  return true;
}

void LocalAdService::Tick(double now) {
  // A rewarded card on screen holds its reward back until it is closed; the
  // grown-up switch turned on meanwhile lets it go.
  if (card_ && cardsOff) {
    card_.reset();
    for (auto& p : pending_) p.dueAt = std::min(p.dueAt, now);
  }
  if (card_ && card_->rewarded) return;
  // Take the due rewards out first: a reward may ask for another advert.
  std::vector<std::function<void()>> due;
  for (auto& p : pending_)
    if (now >= p.dueAt) due.push_back(std::move(p.reward));
  std::erase_if(pending_, [](const Pending& p) { return !p.reward; });
  for (auto& f : due) f();
}

int LocalAdService::Count(AdRequest::Kind kind, const std::string& placement) const {
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const AdRequest& r) {
    return r.kind == kind && (placement.empty() || r.placement == placement);
  }));
}

}  // namespace bb
