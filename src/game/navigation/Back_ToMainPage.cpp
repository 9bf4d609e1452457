/*
 * Loads the scene named in SceneString, either on a click or after the delay in SceneWait.
 */
#include "game/navigation/Back_ToMainPage.h"

#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Back_ToMainPage::OnClickBackToHome() {
  // The time scale is set on the engine, not on this screen, so it is put back before leaving.
  engine().SetTimeScale(1);
  engine().LoadSceneAsync(SceneString);
  PlayClickSound(engine());
  // The advert comes after the load has started: it never holds the way back.
  if (adPlay && Prefs().GetInt(keys::Adcounter, 0) >= 3 && Prefs().GetInt(keys::watcAdd, 0) == 0 && AdsManager::Instance)
    AdsManager::Instance->ShowInterstitial(AdsprefName(Adspref::GameEnd));
}

void Back_ToMainPage::SceneWait() {
  // The callback tests this Ref when it fires instead of trusting a raw pointer.
  Ref<Back_ToMainPage> self = this;
  Invoke([self] { if (self) self->wait(); }, 5, "wait");
}

void Back_ToMainPage::wait() { engine().LoadSceneAsync(SceneString); }
void Back_ToMainPage::load_wait() { engine().LoadSceneAsync(SceneString); }

}  // namespace bb
