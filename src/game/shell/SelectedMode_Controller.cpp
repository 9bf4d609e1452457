/*
 * Records the chosen mode in GameManager::IsEndless, a static flag that outlasts this screen, and
 * clears it at start. A racing press loads the car choice 0.3 s later through wait2.
 */
#include "game/shell/SelectedMode_Controller.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void SelectedMode_Controller::Start() {
  if (distancetext) distancetext->text = std::to_string(Prefs().GetInt(keys::BigDistance, 0));
  GameManager::IsEndless = false;
  SetShown(gamemanager, false);
}

void SelectedMode_Controller::OnClickendlessMode() { GameManager::IsEndless = true; }

void SelectedMode_Controller::wait1() { engine().LoadSceneAsync("Car_Selection"); }

void SelectedMode_Controller::OnClickRacingMode() {
  GameManager::IsEndless = false;
  // The delayed call tests this reference, because the controller may be gone when the 0.3 s are
  // over.
  Ref<SelectedMode_Controller> self = this;
  Invoke([self] { if (self) self->wait2(); }, 0.3, "wait2");
}

void SelectedMode_Controller::wait2() { engine().LoadSceneAsync("Car_Selection"); }

void SelectedMode_Controller::OnClickMiniGameMode() {
  // The advert needs a stored Adcounter of 3 or more; 0 to 2 skip it.
  if (Prefs().GetInt(keys::Adcounter, 0) > 2 && AdsManager::Instance)
    AdsManager::Instance->ShowInterstitial(AdsprefName(Adspref::GameEnd));
  Ref<SelectedMode_Controller> self = this;
  Invoke([self] { if (self) self->wait3(); }, 0.3, "wait3");
}

}  // namespace bb
