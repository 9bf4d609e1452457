#include "game/driving/Pause.h"

#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/driving/CarInput.h"
#include "game/driving/GameManager.h"
#include "game/driving/RaceState.h"
#include "game/save/Keys.h"
#include "game/wallet/CoinsGenerator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Pause::Start() {
  // The previous run may have left time slowed by a pause or stopped by a crash.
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
  if (auto* race = RaceState::current.get()) {
    if (!paused_) raceWasOn_ = race->isRace;
    race->isRace = false;
  }
  if (auto* pedals = engine().FindFirst<CarInput>(true)) pedals->LetGo();
  paused_ = true;
  SetCarVolume(0);
  Click();
  engine().SetTimeScale(0.1f);
  if (PauseMen) PauseMen->SetActive(true);
}

void Pause::Resume() {
  engine().SetTimeScale(1);
  SetCarVolume(1);
  Click();
  if (RaceState::current) RaceState::current->isRace = paused_ ? raceWasOn_ : true;
  paused_ = false;
  if (PauseMen) PauseMen->SetActive(false);
}

// The countdown may reach GO behind the menu (the game runs slowly there):
// the pedals then wait for the resume.
void Pause::Update() {
  auto* race = RaceState::current.get();
  if (!paused_ || !race || !race->isRace) return;
  raceWasOn_ = true;
  race->isRace = false;
}

void Pause::Retry() {
  Click();
  engine().SetTimeScale(1);
  engine().LoadScene(engine().ActiveSceneName());
}

// Exit leaves the race: for the level screen, or after an endless drive for
// the map screen. The coins of the run come along.
void Pause::Exit() {
  Click();
  engine().SetTimeScale(1);
  PayRunCoins(Prefs(), false);
  const char* screen = GameManager::IsEndless ? "Map_Selection" : "Level_Selection";
  if (engine().SceneIndex(screen) >= 0)
    engine().LoadScene(screen);
  else
    engine().LoadScene(engine().ActiveSceneName());  // a game without that screen: a fresh run
}

}  // namespace bb
