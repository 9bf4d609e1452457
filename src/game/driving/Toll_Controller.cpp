#include "game/driving/Toll_Controller.h"

#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
void Show(const Ref<GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void Toll_Controller::OnCheckSoundOnFunction() {
  Show(Soundon, false);
  Show(Soundoff, true);
  engine().SetMasterVolume(0);
}

void Toll_Controller::OnCheckSoundOffFunction() {
  Show(Soundon, true);
  Show(Soundoff, false);
  engine().SetMasterVolume(1);
}

void Toll_Controller::OncheckVibertOnFunction() {
  Show(vibarton, false);
  Show(vibartoff, true);
  Prefs().SetInt(keys::Vibration, 0);
}

void Toll_Controller::OncheckVibertOffFunction() {
  Show(vibarton, true);
  Show(vibartoff, false);
  Prefs().SetInt(keys::Vibration, 1);
  engine().Vibrate();
}

}  // namespace bb
