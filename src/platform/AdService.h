// A local stand-in for an advertising service: no network. It records every
// request so tests can look at them, and "plays" a rewarded advert by waiting
// a moment of real time before granting the reward.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bb {

struct AdRequest {
  enum Kind { Interstitial, Rewarded, ShowBanner, HideBanner, OpenLink } kind;
  std::string placement;  // or the link for OpenLink
};

class LocalAdService {
 public:
  // Whether the device counts as online (rewarded adverts need it).
  bool online = true;
  // Real seconds a rewarded advert takes to watch.
  double watchSeconds = 1.5;

  void Interstitial(const std::string& placement) { requests_.push_back({AdRequest::Interstitial, placement}); }
  // The reward is granted once, by Tick, after the watch time; offline, never.
  void Rewarded(const std::string& placement, std::function<void()> reward, double nowRealSeconds);
  void Banner(bool show);
  void Link(const std::string& url) { requests_.push_back({AdRequest::OpenLink, url}); }
  // Grants rewards whose watch has ended.
  void Tick(double nowRealSeconds);

  bool bannerShown() const { return banner_; }
  bool watching() const { return !pending_.empty(); }
  const std::vector<AdRequest>& requests() const { return requests_; }
  int Count(AdRequest::Kind kind, const std::string& placement = {}) const;
  void ClearRecord() { requests_.clear(); }

 private:
  struct Pending {
    double dueAt;
    std::function<void()> reward;
  };
  std::vector<AdRequest> requests_;
  std::vector<Pending> pending_;
  bool banner_ = false;
};

}  // namespace bb
