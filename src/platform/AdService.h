// A local stand-in for an advertising service: no network. It records every
// request so tests can look at them. An "advert" is a card the game draws
// itself: its close button comes after the watch time, and a rewarded
// advert's reward is granted once its card has been closed. Interstitial
// cards wait for a break in the play. Where no card is
// drawn (tests, bare engines) the reward comes when the watch time is over.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct AdRequest {
  enum Kind { Interstitial, Rewarded, ShowBanner, HideBanner, OpenLink } kind;
  std::string placement;  // or the link for OpenLink
};

// The advert card on screen.
struct AdCard {
  bool rewarded = false;
  std::string placement;
  double shownAt = 0;  // real seconds
};

class LocalAdService {
 public:
  // Whether the device counts as online (rewarded adverts need it).
  bool online = true;
  // Real seconds an advert takes to watch; its card can be closed after that.
  double watchSeconds = 5;
  // Whether the game draws advert cards (set by the card on screen).
  bool drawsCards = false;
  // The grown-up switch: no advert cards at all; rewarded offers pay at once.
  bool cardsOff = false;
  // No interstitial card this early in a run (none on launch), nor sooner
  // than this after the last card.
  double quietStartSeconds = 90;
  double interstitialGapSeconds = 180;

  // An interstitial is asked for when the child has just asked for something
  // (a pause, the way back, a level): its card never takes that place. It is
  // owed instead, and comes at the next break in the play, if it may.
  void Interstitial(const std::string& placement, double nowRealSeconds = 0);
  // A break in the play (a race just over): the owed card shows, at most one
  // per race, never in the quiet start nor within the gap after the last card.
  void Break(double nowRealSeconds);
  // A new race: it may have its one card.
  void RaceStart() { cardThisRace_ = false; }
  bool cardOwed() const { return owed_.has_value(); }
  // The reward is granted once, by Tick, after the watch time (and after the
  // card has been closed); offline, never.
  void Rewarded(const std::string& placement, std::function<void()> reward, double nowRealSeconds);
  void Banner(bool show);
  void Link(const std::string& url) { requests_.push_back({AdRequest::OpenLink, url}); }
  // Grants rewards whose watch has ended.
  void Tick(double nowRealSeconds);

  const std::optional<AdCard>& card() const { return card_; }
  bool CanCloseCard(double nowRealSeconds) const;
  // Closes the card if its close button is there; true if it closed.
  bool CloseCard(double nowRealSeconds);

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
  bool ShowsCards() const { return drawsCards && !cardsOff; }
  std::vector<AdRequest> requests_;
  std::vector<Pending> pending_;
  std::optional<AdCard> card_;
  std::optional<double> lastCardAt_;
  std::optional<std::string> owed_;  // the placement of the interstitial owed
  bool cardThisRace_ = false;
  bool banner_ = false;
};

}  // namespace bb
