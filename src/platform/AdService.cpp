#include "platform/AdService.h"

#include <algorithm>

namespace bb {

void LocalAdService::Rewarded(const std::string& placement, std::function<void()> reward, double now) {
  requests_.push_back({AdRequest::Rewarded, placement});
  if (!online || !reward) return;
  pending_.push_back({now + watchSeconds, std::move(reward)});
}

void LocalAdService::Banner(bool show) {
  banner_ = show;
  requests_.push_back({show ? AdRequest::ShowBanner : AdRequest::HideBanner, {}});
}

void LocalAdService::Tick(double now) {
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
