// The game's one door to the advertising service. Its running object
// survives scene loads and is reachable through Instance from the first scene on.
#pragma once

#include <functional>
#include <string>

#include "platform/AdService.h"
#include "platform/Component.h"

namespace bb {

enum class Adspref { Menu = 0, Selection = 1, GameEnd = 2, GamePause = 3, JustStatic = 4, Ingame = 5 };
// The placement name of a member: its name as text (GameEnd -> "GameEnd").
std::string AdsprefName(Adspref p);

class AdsManager : public Component {
 public:
  static inline Ref<AdsManager> Instance;

  // Returns at once; nothing waits for or reacts to it. Its card waits for
  // the next break in the play (AtBreak).
  void ShowInterstitial(const std::string& placement);
  // A race is over: the moment an owed interstitial card may come.
  void AtBreak();
  // A race begins: it may have one card.
  void RaceStart() { service.RaceStart(); }
  // Calls `reward` once when the advert has been watched, never otherwise.
  void ShowRewarded(std::function<void()> reward, const std::string& placement);
  void ShowBanner();
  void HideBanner();
  std::string RateUsLink() const;
  std::string MoreGames() const;
  void VisitPrivacyPolicy();
  bool IsOnline() const { return service.online; }

  LocalAdService service;

  void Awake() override;
  void Update() override;

  // Makes sure the running object exists (every scene calls this first).
  static AdsManager& Ensure(Engine& engine);
};

}  // namespace bb
