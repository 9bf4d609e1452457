#include "game/driving/CarInput.h"

#include "game/driving/CarController.h"
#include "game/driving/RaceState.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "game/driving/StartPoint1.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void CarInput::Start() {
  const int stored = Prefs().GetInt(keys::EasyDrive);
  easy = stored == 1 ? Easy::HoldAnywhere : stored == 2 ? Easy::DrivesItself : Easy::Off;
  StartRoutine(FindCar());
}

Routine CarInput::FindCar() {
  isSpeedUp = false;
  isSpeedDown = false;
  co_await WaitSeconds(0.3);
  if (engine().ActiveSceneName() == "Main_Page") {
    carController = StartPoint1::instance ? StartPoint1::instance->playerCar : nullptr;
  } else {
    carController = RaceState::current ? RaceState::current->playerCar : nullptr;
  }
}

bool CarInput::RaceOn() const { return RaceState::current && RaceState::current->isRace; }

void CarInput::Gas() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = 1;
  carController->speed = 1;
  isSpeedUp = true;
  applied_ = Pedal::Gas;
}

void CarInput::Brake() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = -1;
  carController->speed = -1;
  isSpeedDown = true;
  applied_ = Pedal::Brake;
}

void CarInput::ReleaseGasBrake() {
  if (!RaceOn() || !carController) return;
  carController->HoriTemp = 0;
  isSpeedUp = false;
  applied_ = Pedal::None;
}

void CarInput::LetGo() {
  if (carController) {
    carController->HoriTemp = 0;
    carController->keyboardAxis = 0;
  }
  isSpeedUp = false;
  applied_ = Pedal::None;
}

namespace {
// Whether a layout point lies on a picture of the pedal (or its children):
// only then can a hit test end on the pedal, so a finger elsewhere costs no
// hit test.
bool OverPedal(const GameObject& pedal, Vec2 layoutPos) {
  const Vec2 p = LayoutToCanvas(layoutPos);
  for (Graphic* g : pedal.GetComponentsInChildren<Graphic>())
    if (g->raycastTarget && g->isActiveAndEnabled() && ComputeUiFrame(*g->gameObject()).Contains(p)) return true;
  return false;
}
}  // namespace

// A finger counts on a pedal while the pedal is the topmost thing under it,
// however it got there: pressed on it, or down before the pedal appeared.
// One hit test per finger answers for both pedals.
CarInput::Held CarInput::FingersOn() const {
  Held held;
  GameObject* gas = gasPedal && gasPedal->activeInHierarchy() ? gasPedal.get() : nullptr;
  GameObject* brake = brakePedal && brakePedal->activeInHierarchy() ? brakePedal.get() : nullptr;
  if (!gas && !brake) return held;
  for (const Touch& t : engine().input().touches()) {
    if (t.phase == TouchPhase::Ended) continue;
    if (!(gas && OverPedal(*gas, t.position)) && !(brake && OverPedal(*brake, t.position))) continue;
    for (GameObject* o = UiHitTest(engine(), t.position); o; o = o->parent()) {
      if (o == gas) held.gas = true;
      if (o == brake) held.brake = true;
    }
  }
  return held;
}

// "Hold anywhere": a finger on the lower half of the screen that is on no
// button (or on the gas pedal itself).
bool CarInput::FingerOnLowerHalf() const {
  for (const Touch& t : engine().input().touches()) {
    if (t.phase == TouchPhase::Ended || t.position.y < 540) continue;
    bool onButton = false;
    for (GameObject* o = UiHitTest(engine(), t.position); o && !onButton; o = o->parent()) {
      if (o == gasPedal.get()) break;
      for (const auto& c : o->components())
        if (c->enabled() && c->HandlesPointer()) onButton = true;
    }
    if (!onButton) return true;
  }
  return false;
}

CarInput::Pedal CarInput::Wanted() const {
  const float axis = engine().input().GetAxis("Horizontal");
  const Held fingers = FingersOn();
  const bool brake = fingers.brake || axis < 0;
  const bool gas = fingers.gas || axis > 0 || (easy == Easy::DrivesItself && !brake) ||
                   (easy == Easy::HoldAnywhere && !brake && FingerOnLowerHalf());
  if (gas && brake) return applied_ == Pedal::None ? Pedal::Gas : applied_;
  return gas ? Pedal::Gas : brake ? Pedal::Brake : Pedal::None;
}

// Brings the car in line with what is held, on a change only, so a pedal
// held when the gate opens drives at once and one let go behind a closed
// gate stays let go.
void CarInput::Follow() {
  const bool open = RaceOn() && carController;
  if (carController) carController->keyboardAxis = open ? engine().input().GetAxis("Horizontal") : 0;
  if (!open) {
    if (applied_ != Pedal::None) LetGo();
    return;
  }
  const Pedal want = Wanted();
  if (want == applied_) return;
  if (want == Pedal::Gas)
    Gas();
  else if (want == Pedal::Brake)
    Brake();
  else
    ReleaseGasBrake();
}

void CarInput::FixedUpdate() {
  if (engine().ActiveSceneName() == "Main_Page") return;
  Follow();
  if (!SpeedMeter_Controller) return;
  auto& gauge = *SpeedMeter_Controller;
  if (isSpeedUp)
    gauge.SpeedUp();
  else if (gauge.NeedleQuaternionZ() < 0)
    gauge.SpeedRelease();
  if (isSpeedDown && gauge.NeedleQuaternionZ() < 0) gauge.SpeedDown();
}

}  // namespace bb
