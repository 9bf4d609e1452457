#include "game/driving/Toll_Controller.h"

#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Toll_Controller::OnCheckSoundOnFunction() {
  SetShown(Soundon, false);
  SetShown(Soundoff, true);
  engine().SetMasterVolume(0);
}

void Toll_Controller::OnCheckSoundOffFunction() {
  SetShown(Soundon, true);
  SetShown(Soundoff, false);
  engine().SetMasterVolume(1);
}

void Toll_Controller::OncheckVibertOnFunction() {
  SetShown(vibarton, false);
  SetShown(vibartoff, true);
  Prefs().SetInt(keys::Vibration, 0);
}

void Toll_Controller::OncheckVibertOffFunction() {
  SetShown(vibarton, true);
  SetShown(vibartoff, false);
  Prefs().SetInt(keys::Vibration, 1);
  engine().Vibrate();
}

}  // namespace bb
