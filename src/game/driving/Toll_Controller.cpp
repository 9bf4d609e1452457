#include "game/driving/Toll_Controller.h"

#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace {
// "Vibration" 0 (the default) lets the hazards vibrate the device.
bool VibrationOn(SettingsStore& prefs) { return prefs.GetInt(keys::Vibration, 0) == 0; }
}  // namespace

void Toll_Controller::Start() { ShowLiveFaces(); }

// Something else may change the state behind the buttons (a settings panel,
// a scene reload keeping the master volume): the faces follow.
void Toll_Controller::LateUpdate() { ShowLiveFaces(); }

void Toll_Controller::ShowLiveFaces() {
  const bool sound = engine().masterVolume() > 0;
  SetShown(Soundon, sound);
  SetShown(Soundoff, !sound);
  const bool vibration = VibrationOn(Prefs());
  SetShown(vibarton, vibration);
  SetShown(vibartoff, !vibration);
}

// The race's speaker is the same switch as the settings panel's: stored, so
// that every later screen keeps the volume the child chose here.
void Toll_Controller::OnCheckSoundOnFunction() {
  SetShown(Soundon, false);
  SetShown(Soundoff, true);
  Prefs().SetInt(keys::ClickSound, 0);
  engine().SetMasterVolume(0);
}

void Toll_Controller::OnCheckSoundOffFunction() {
  SetShown(Soundon, true);
  SetShown(Soundoff, false);
  Prefs().SetInt(keys::ClickSound, 1);
  engine().SetMasterVolume(1);
}

// The "on" face switches vibration off: stored 1, which the hazards read as
// "do not vibrate".
void Toll_Controller::OncheckVibertOnFunction() {
  SetShown(vibarton, false);
  SetShown(vibartoff, true);
  Prefs().SetInt(keys::Vibration, 1);
}

// The "off" face switches it back on (stored 0) and gives one buzz to feel.
void Toll_Controller::OncheckVibertOffFunction() {
  SetShown(vibarton, true);
  SetShown(vibartoff, false);
  Prefs().SetInt(keys::Vibration, 0);
  engine().Vibrate();
}

}  // namespace bb
