// The race's controls and gauges: big pedals at the bottom corners, the jump
// and horn buttons, the speed gauge, the distance bar, coins, pause and the
// sound and vibration toggles.
#include "content/UiKit.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SceneHelpers.h"
#include "game/driving/CarInput.h"
#include "game/driving/SpeedMeter_Controller.h"
#include "game/tracks/Active_Level.h"

namespace bb {

using ui::At;

Hud BuildHud(Engine& e, GameObject* canvas) {
  Hud h;
  h.root = ui::Fill(e, canvas, "GameplayUi");

  // Coins, top left.
  GameObject* coinBox = ui::Group(e, h.root, "CoinBox", At(0, 1, 190, -80, 300, 110));
  ui::Picture(e, coinBox, "CoinIcon", "Icon_Coin", At(0, 0.5f, 55, 0, 110, 110));
  h.coins = ui::Label(e, coinBox, "CoinText", "0", At(0, 0.5f, 200, 0, 180, 90), 64, Color::Hex(0xffe066), TextAlign::Left);
  h.coins->gameObject()->AddComponent<WalletLabel>();
  h.runCoins = ui::Label(e, coinBox, "RunCoinText", "0", At(0, 0.5f, 200, -80, 180, 60), 44, Color::White(), TextAlign::Left);
  h.runCoins->gameObject()->AddComponent<HideWhenZero>();

  // Distance bar with the finish flag, top centre.
  GameObject* track = ui::Group(e, h.root, "DistanceBox", At(0.5f, 1, 0, -70, 900, 70));
  h.distanceBar = ui::Bar(e, track, "DistanceBar", At(0.5f, 0.5f, 0, 0, 820, 46));
  ui::Picture(e, track, "FinishIcon", "Finish_Flag", At(1, 0.5f, 10, 10, 90, 90));
  h.distance = ui::Label(e, track, "DistanceText", "0", At(0, 0.5f, -70, 0, 140, 70), 52);
  h.target = ui::Label(e, track, "TargetText", "0", At(1, 0.5f, 110, -40, 140, 50), 38);
  h.controls.push_back(track);

  // Pause and the toggles, top right.
  h.pauseButton = ui::PictureButton(e, h.root, "PauseButton", "Icon_Pause", At(1, 1, -90, -90, 140, 140))->gameObject();
  h.soundOn = ui::PictureButton(e, h.root, "SoundOn", "Icon_SoundOn", At(1, 1, -250, -90, 120, 120))->gameObject();
  h.soundOff = ui::PictureButton(e, h.root, "SoundOff", "Icon_SoundOff", At(1, 1, -250, -90, 120, 120))->gameObject();
  h.soundOff->SetActive(false);
  h.vibrationOn = ui::PictureButton(e, h.root, "VibrationOn", "Icon_VibrationOn", At(1, 1, -390, -90, 120, 120))->gameObject();
  h.vibrationOff = ui::PictureButton(e, h.root, "VibrationOff", "Icon_VibrationOff", At(1, 1, -390, -90, 120, 120))->gameObject();
  h.vibrationOff->SetActive(false);

  // Pedals in the bottom corners, where thumbs rest.
  GameObject* pedals = ui::Group(e, h.root, "Pedals", At(0.5f, 0, 0, 0, 1920, 10));
  h.pedals = pedals->AddComponent<CarInput>();
  Ref<CarInput> input = h.pedals;
  h.brake = ui::HoldButton(e, h.root, "BrakePedal", "Pedal_Brake", At(0, 0, 170, 210, 250, 330),
                           [input] { if (input) input->Brake(); }, [input] { if (input) input->ReleaseGasBrake(); })
                ->gameObject();
  h.gas = ui::HoldButton(e, h.root, "GasPedal", "Pedal_Gas", At(1, 0, -170, 210, 250, 330),
                         [input] { if (input) input->Gas(); }, [input] { if (input) input->ReleaseGasBrake(); })
              ->gameObject();
  h.jump = ui::PictureButton(e, h.root, "Jump", "Icon_Jump", At(1, 0, -450, 150, 200, 200));
  h.horn = ui::HoldButton(e, h.root, "Horn", "Icon_Horn", At(0, 0, 440, 140, 170, 170),
                          [] { if (Active_Level::instance) Active_Level::instance->PlayHorn(); },
                          [] { if (Active_Level::instance) Active_Level::instance->StopHorn(); })
               ->gameObject();
  h.pedals->gasPedal = h.gas;
  h.pedals->brakePedal = h.brake;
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
