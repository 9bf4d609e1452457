/*
 * Passes the game's advert calls to `service`, along with the real time since start-up. Awake and
 * Ensure keep Instance on a single object that outlives scene loads. The switch that turns cards
 * off is copied from the settings in Update and again before each interstitial, break or rewarded
 * request, so a change counts at once.
 */
#include "game/ads/AdsManager.h"

#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
constexpr const char* kRateLink = "https://beepbeeproad.example.org/rate";
constexpr const char* kMoreGamesLink = "https://beepbeeproad.example.org/more-games";
constexpr const char* kPrivacyLink = "https://beepbeeproad.example.org/privacy";
}  // namespace

std::string AdsprefName(Adspref p) {
  switch (p) {
    case Adspref::Menu: return "Menu";
    case Adspref::Selection: return "Selection";
    case Adspref::GameEnd: return "GameEnd";
    case Adspref::GamePause: return "GamePause";
    case Adspref::JustStatic: return "JustStatic";
    case Adspref::Ingame: return "Ingame";
  }
  // Reached only by a value outside the enum, such as one cast from a number.
  return "Menu";
}

void AdsManager::Awake() {
  // Instance may already be this object, because Ensure can set it before Awake runs; only a
  // different one makes this a duplicate.
  if (Instance && Instance.get() != this) {
    engine().Destroy(gameObject());  // one runs already
    return;
  }
  Instance = this;
  engine().DontDestroyOnLoad(gameObject());
}

void AdsManager::Update() {
  // The grown-up switch, kept in the settings store.
  service.cardsOff = Prefs().GetInt(keys::AdvertCardsOff) == 1;
  service.Tick(time().realtimeSinceStartup());
}

void AdsManager::ShowInterstitial(const std::string& placement) {
  service.cardsOff = Prefs().GetInt(keys::AdvertCardsOff) == 1;
  service.Interstitial(placement, time().realtimeSinceStartup());
}

void AdsManager::AtBreak() {
  service.cardsOff = Prefs().GetInt(keys::AdvertCardsOff) == 1;
  service.Break(time().realtimeSinceStartup());
}

void AdsManager::ShowRewarded(std::function<void()> reward, const std::string& placement) {
  // The callback runs at most once: the service drops it after granting it.
  service.cardsOff = Prefs().GetInt(keys::AdvertCardsOff) == 1;
  service.Rewarded(placement, std::move(reward), time().realtimeSinceStartup());
}

void AdsManager::ShowBanner() { service.Banner(true); }
void AdsManager::HideBanner() { service.Banner(false); }
std::string AdsManager::RateUsLink() const { return kRateLink; }
std::string AdsManager::MoreGames() const { return kMoreGamesLink; }

void AdsManager::VisitPrivacyPolicy() {
  // The service hears of the link only when OpenURL reports success.
  if (engine().OpenURL(kPrivacyLink)) service.Link(kPrivacyLink);
}

AdsManager& AdsManager::Ensure(Engine& engine) {
  if (Instance) return *Instance;
  GameObject* o = engine.CreateObject("AdsManager");
  auto* ads = o->AddComponent<AdsManager>();
  // Inside a scene build Awake waits for the build's end; the instance is needed now.
  Instance = ads;
  // Awake may not have run yet, so the object is marked here to survive the next scene load.
  engine.DontDestroyOnLoad(o);
  return *ads;
}

}  // namespace bb
