// The race's controls and gauges: big pedals at the bottom corners, the jump
// and horn buttons, the speed gauge, the distance bar, coins, pause and the
// sound and vibration toggles.
#include "content/UiKit.h"
#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedButtons.h"
#include "game/driving/CarInput.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "game/effects/NotYetAnswer.h"
#include "game/tracks/Active_Level.h"
#include "platform/Animation.h"

namespace bb {

using ui::At;

void ShowWalletByTheCoin(const Hud& hud) {
  hud.coins->gameObject()->SetActive(true);
  hud.runCoins->gameObject()->SetActive(false);
}

Hud BuildHud(Engine& e, GameObject* canvas) {
  Hud h;
  h.root = ui::Fill(e, canvas, "GameplayUi");

  // Coins, top left: one figure by the coin, the coins of this run, which
  // count up as the car picks them up and are paid into the wallet at the
  // end. The wallet's own readout sits in the same place, hidden, for a drive
  // whose coins pay into the wallet at once (ShowWalletByTheCoin). Hidden
  // with the gauges at the finish, where the run's count goes back to 0 and
  // the results show the coins instead.
  GameObject* coinBox = ui::Group(e, h.root, "CoinBox", At(0, 1, 190, -80, 300, 110));
  ui::Picture(e, coinBox, "CoinIcon", "Icon_Coin", At(0, 0.5f, 55, 0, 110, 110));
  h.coins = ui::Label(e, coinBox, "CoinText", "0", At(0, 0.5f, 200, 0, 180, 90), 64, Color::Hex(0xffe066), TextAlign::Left);
  h.coins->gameObject()->AddComponent<WalletLabel>();
  h.coins->gameObject()->SetActive(false);
  h.runCoins = ui::Label(e, coinBox, "RunCoinText", "0", At(0, 0.5f, 200, 0, 180, 90), 64, Color::Hex(0xffe066),
                         TextAlign::Left);
  h.controls.push_back(coinBox);

  // Distance bar with the finish flag, top centre.
  GameObject* track = ui::Group(e, h.root, "DistanceBox", At(0.5f, 1, -120, -70, 760, 70));
  h.distanceBar = ui::Bar(e, track, "DistanceBar", At(0.5f, 0.5f, 0, 0, 700, 46));
  ui::Picture(e, track, "FinishIcon", "Finish_Flag", At(1, 0.5f, 10, 10, 90, 90));
  h.distance = ui::Label(e, track, "DistanceText", "0", At(0, 0.5f, -70, 0, 140, 70), 52);
  h.target = ui::Label(e, track, "TargetText", "0", At(1, 0.5f, 110, -40, 140, 50), 38);
  h.controls.push_back(track);

  // Pause and the toggles, top right.
  h.pauseButton = ui::PictureButton(e, h.root, "PauseButton", "Icon_Pause", At(1, 1, -100, -100, 160, 160))->gameObject();
  h.soundOn = ui::PictureButton(e, h.root, "SoundOn", "Icon_SoundOn", At(1, 1, -270, -100, 150, 150))->gameObject();
  h.soundOff = ui::PictureButton(e, h.root, "SoundOff", "Icon_SoundOff", At(1, 1, -270, -100, 150, 150))->gameObject();
  h.soundOff->SetActive(false);
  h.vibrationOn = ui::PictureButton(e, h.root, "VibrationOn", "Icon_VibrationOn", At(1, 1, -435, -100, 150, 150))->gameObject();
  h.vibrationOff = ui::PictureButton(e, h.root, "VibrationOff", "Icon_VibrationOff", At(1, 1, -435, -100, 150, 150))->gameObject();
  h.vibrationOff->SetActive(false);

  // Pedals in the bottom corners, where thumbs rest.
  GameObject* pedals = ui::Group(e, h.root, "Pedals", At(0.5f, 0, 0, 0, 1920, 10));
  h.pedals = pedals->AddComponent<CarInput>();
  Ref<CarInput> input = h.pedals;
  h.brake = ui::HoldButton(e, h.root, "BrakePedal", "Pedal_Brake", At(0, 0, 175, 210, 260, 340),
                           [input] { if (input) input->Brake(); }, [input] { if (input) input->ReleaseGasBrake(); })
                ->gameObject();
  h.gas = ui::HoldButton(e, h.root, "GasPedal", "Pedal_Gas", At(1, 0, -175, 210, 260, 340),
                         [input] { if (input) input->Gas(); }, [input] { if (input) input->ReleaseGasBrake(); })
              ->gameObject();
  h.jump = ui::PictureButton(e, h.root, "Jump", "Icon_Jump", At(1, 0, -460, 150, 230, 230));
  // Resting a moment after each jump: pressed then, it says not yet.
  AnswerNotYet(e, h.jump->gameObject())->unlessUsable = h.jump;
  h.horn = ui::HoldButton(e, h.root, "Horn", "Icon_Horn", At(0, 0, 445, 140, 170, 170),
                          [] { if (Active_Level::instance) Active_Level::instance->PlayHorn(); },
                          [] { if (Active_Level::instance) Active_Level::instance->StopHorn(); })
               ->gameObject();
  h.pedals->gasPedal = h.gas;
  h.pedals->brakePedal = h.brake;

  // The hint for a child who has not found the gas yet: the pedal pulses
  // and a hand points at it.
  auto* gasPulse = h.gas->AddComponent<SimpleAnimation>();
  gasPulse->kind = AnimationKind::Pulse;
  gasPulse->amount = 0.12f;
  gasPulse->speed = 1.5f;
  gasPulse->SetEnabled(false);
  // Above and left of the pedal, turned so that the finger points down at it.
  Image* hand = ui::Picture(e, h.root, "HintHand", "Hand_Pointer", At(1, 0, -360, 440, 170, 170));
  hand->raycastTarget = false;
  hand->gameObject()->SetRotationZ(180);
  auto* bob = hand->gameObject()->AddComponent<SimpleAnimation>();
  bob->kind = AnimationKind::Bob;
  bob->amount = 18;
  bob->speed = 1.5f;
  hand->gameObject()->SetActive(false);
  auto* hint = pedals->AddComponent<IdleHint>();
  hint->gasPedal = h.gas;
  hint->hand = hand->gameObject();
  h.controls.insert(h.controls.end(), {h.brake, h.gas, h.jump->gameObject(), h.horn});

  // Speed gauge, bottom centre.
  GameObject* gauge = ui::Picture(e, h.root, "Gauge", "Gauge", At(0.5f, 0, 0, 150, 280, 280))->gameObject();
  h.needle = ui::Picture(e, gauge, "Needle", "Gauge_Needle", At(0.5f, 0.5f, 0, 0, 280, 280))->gameObject();
  h.gauge = gauge->AddComponent<SpeedMeter_Controller>();
  h.gauge->needleTransform = h.needle;
  h.pedals->SpeedMeter_Controller = h.gauge;
  h.controls.push_back(gauge);

  // Countdown picture, centre, shown by the race.
  h.countdown = ui::Picture(e, canvas, "Number", "Count_3", At(0.5f, 0.5f, 0, 60, 460, 460));
  h.countdown->gameObject()->SetActive(false);
  return h;
}

}  // namespace bb
