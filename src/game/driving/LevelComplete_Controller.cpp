#include "game/driving/LevelComplete_Controller.h"

#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
constexpr const char* kStorePage = "https://beepbeeproad.example.org/store";
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void LevelComplete_Controller::Start() { StartRoutine(StartSteps()); }

Routine LevelComplete_Controller::StartSteps() {
  instance = this;
  if (GameObject* gm = engine().Find("GameManager")) gameManager = gm->GetComponent<GameManager>();
  OnCheckStopBtn();
  co_await WaitSeconds(1);
  if (GameManager::IsEndless) Show(coinObj, true);
}

void LevelComplete_Controller::Update() {
  targetTime += time().deltaTime;
  Sec = RoundToEven(targetTime);
}

void LevelComplete_Controller::OnCheckStopBtn() {
  for (auto& b : ComleteBtn) Show(b, false);
}

void LevelComplete_Controller::OnCheckPlayBtn() {
  for (auto& b : ComleteBtn) Show(b, true);
  Show(next, false);
  if (WatchVideoAddCoin.size() >= 2) Show(WatchVideoAddCoin[random().Range(0, 4) == 1 ? 0 : 1], true);
  if (Prefs().GetInt(keys::RandomLevel, 0) == 1) Show(LevelDivide, false);
  Ref<GameObject> nextRef = next;
  Invoke([nextRef] { Show(nextRef, true); }, 3, "ShowNext");
  Prefs().SetInt(keys::CarSelection, Prefs().GetInt(keys::CarSelection, 0) + 1);
}

void LevelComplete_Controller::OnCheckRateLevelComplete() {
  if (rateUsId % 2 == 0) Show(rateUs, true);
  Prefs().SetInt(keys::LevelComplete, 1);
}

void LevelComplete_Controller::RateUsLoad() { engine().OpenURL(kStorePage); }

}  // namespace bb
