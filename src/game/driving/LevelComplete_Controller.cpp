/*
 * Handles the results screen: the buttons are hidden when the scene starts and shown again by
 * OnCheckPlayBtn, with the next button following 3 seconds later. Meanwhile Update adds up the
 * run's time.
 */
#include "game/driving/LevelComplete_Controller.h"

#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
constexpr const char* kStorePage = "https://beepbeeproad.example.org/store";
}  // namespace

void LevelComplete_Controller::Start() { StartRoutine(StartSteps()); }

Routine LevelComplete_Controller::StartSteps() {
  instance = this;
  if (GameObject* gm = engine().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
  OnCheckStopBtn();
  co_await WaitSeconds(1);
  if (GameManager::IsEndless) SetShown(coinObj, true);
}

void LevelComplete_Controller::Update() {
  targetTime += time().deltaTime;
  Sec = RoundToEven(targetTime);
}

void LevelComplete_Controller::OnCheckStopBtn() {
  for (auto& b : ComleteBtn) SetShown(b, false);
}

void LevelComplete_Controller::OnCheckPlayBtn() {
  for (auto& b : ComleteBtn) SetShown(b, true);
  // Hidden again after the loop, in case the list holds it too; ShowNext brings it back unless
  // this is a trial race.
  SetShown(next, false);
  // One of the first two offers is picked at random, hence the size check.
  if (WatchVideoAddCoin.size() >= 2) SetShown(WatchVideoAddCoin[random().Range(0, 4) == 1 ? 0 : 1], true);
  if (Prefs().GetInt(keys::RandomLevel, 0) == 1) SetShown(LevelDivide, false);
  Invoke([this] { ShowNext(); }, 3, "ShowNext");
  AddToStored(Prefs(), keys::CarSelection, 1);
}

void LevelComplete_Controller::ShowNext() {
  if (Prefs().GetInt(keys::SelectedTry, 0) == 1) return;
  SetShown(next, true);
}

void LevelComplete_Controller::OnCheckRateLevelComplete() {
  if (rateUsId % 2 == 0) SetShown(rateUs, true);
  // While this is 1, pausing shows no interstitial; the pause menu's Start sets it back to 0.
  Prefs().SetInt(keys::LevelComplete, 1);
}

void LevelComplete_Controller::RateUsLoad() { engine().OpenURL(kStorePage); }

}  // namespace bb
