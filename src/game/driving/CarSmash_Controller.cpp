/*
 * Swaps an intact car for its smashed one when the player's collector enters the trigger, then has
 * Restore swap them back after 3 s. IsSmokeCheck and the box collider are both off in between, so
 * one smash runs at a time.
 */
#include "game/driving/CarSmash_Controller.h"

#include "game/driving/Joint_Terrian.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"

namespace bb {

void VibrateUnlessOff(Engine& engine) {
  // A missing setting reads as 0, which counts as vibration on.
  if (engine.prefs().GetInt(keys::Vibration, 0) == 0) engine.Vibrate();
}

void CarSmash_Controller::ShowCar(std::size_t i, bool shown) {
  // An index past the end is ignored, so a list without a smashed car still works.
  if (i < Car.size()) SetShown(Car[i], shown);
}

void CarSmash_Controller::SetBox(bool on) {
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}

void CarSmash_Controller::OnTriggerEnter(Collider2D& other) {
  if (!IsPlayerCollector(other) || !IsSmokeCheck) return;
  SetBox(false);
  IsSmokeCheck = false;
  ShowCar(0, false);
  ShowCar(1, true);
  VibrateUnlessOff(engine());
  if (Smoke) Smoke->Play();
  if (CrackSound) CrackSound->Play();
  StartRoutine(Restore());
}

Routine CarSmash_Controller::Restore() {
  co_await WaitSeconds(3);
  ShowCar(1, false);
  ShowCar(0, true);
  SetBox(true);
  IsSmokeCheck = true;
  SetShown(CarFinish, false);
}

}  // namespace bb
