#include "game/driving/Pause.h"

#include "game/app/AdsManager.h"
#include "game/app/Sound_Effect.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Pause::Start() {
  engine().SetTimeScale(1);
  Prefs().SetInt(keys::LevelComplete, 0);
}

void Pause::SetCarVolume(float v) {
  if (GameObject* car = engine().FindWithTag("Car"))
    if (auto* s = car->GetComponent<AudioSource>()) s->SetVolume(v);
}

void Pause::Click() {
  if (Sound_Effect::instance) Sound_Effect::instance->Click_SoundPlay();
}

void Pause::Pausing() {
  if (Prefs().GetInt(keys::LevelComplete, 0) == 0 && AdsManager::Instance)
    AdsManager::Instance->ShowInterstitial("LevelComplete");
  if (MultiPlayer_Controller::instance) MultiPlayer_Controller::instance->isRace = false;
  SetCarVolume(0);
  Click();
  engine().SetTimeScale(0.1f);
  if (PauseMen) PauseMen->SetActive(true);
}

void Pause::Resume() {
  engine().SetTimeScale(1);
  SetCarVolume(1);
  Click();
  if (MultiPlayer_Controller::instance) MultiPlayer_Controller::instance->isRace = true;
  if (PauseMen) PauseMen->SetActive(false);
}

void Pause::Retry() {
  Click();
  engine().SetTimeScale(1);
  engine().LoadScene(engine().ActiveSceneName());
}

void Pause::Exit() { Retry(); }

}  // namespace bb
