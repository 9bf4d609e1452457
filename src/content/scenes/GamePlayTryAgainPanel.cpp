#include "content/scenes/GamePlayTryAgainPanel.h"

#include <cmath>
#include <string>

#include "content/UiKit.h"
#include "content/scenes/GamePlayUi.h"
#include "game/driving/GameManager.h"
#include "game/wallet/Coin_Update.h"
#include "game/wallet/CoinsGenerator.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

void LoadHome(Engine& engine) {
  engine.SetTimeScale(1);
  if (engine.SceneIndex("Main_Page") >= 0)
    engine.LoadScene("Main_Page");
  else
    engine.LoadScene(0);
}

TryAgain BuildTryAgain(Engine& e, GameObject* canvas) {
  TryAgain t;
  t.root = Popup(e, canvas, "TryAgain", {1100, 720});
  GameObject* root = PanelOf(t.root);
  // How far: a flag and the distance.
  ui::Picture(e, root, "TryAgainFlag", "Finish_Flag", At(0.5f, 0.5f, -150, 220, 150, 150));
  t.distance = ui::Label(e, root, "TryAgainDistance", "0", At(0.5f, 0.5f, 90, 220, 320, 120), 96, Color::White());
  // Out of fuel: the empty can says why the car stopped.
  Image* can = ui::Picture(e, root, "TryAgainEmptyTank", "Fuel", At(0.5f, 0.5f, -380, 220, 140, 140));
  can->color = Color::Hex(0xff6b5b);
  can->raycastTarget = false;
  t.emptyTank = can->gameObject();
  t.emptyTank->SetActive(false);
  // The run's coins, now in the wallet.
  ui::Picture(e, root, "TryAgainCoin", "Icon_Coin", At(0.5f, 0.5f, -150, 60, 110, 110));
  t.coins = ui::Label(e, root, "TryAgainCoins", "0", At(0.5f, 0.5f, 90, 60, 320, 100), 76, Color::Hex(0xffe066));
  // Buttons: a big pulsing retry, and home.
  t.retry = ui::PictureButton(e, root, "TryAgainRetry", "Icon_Retry", At(0.5f, 0.5f, 140, -190, 260, 260))->gameObject();
  auto* pulse = t.retry->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::Pulse;
  pulse->unscaledTime = true;
  t.home = ui::PictureButton(e, root, "TryAgainHome", "Icon_Home", At(0.5f, 0.5f, -220, -190, 220, 220))->gameObject();
  t.root->SetActive(false);
  return t;
}

void TryAgainOnCrash::Update() {
  if (open_) return;
  GameObject* gm = engine().FindWithTag("GameManager");
  auto* manager = gm ? gm->GetComponent<GameManager>() : nullptr;
  // The crash routine has frozen the game with the car still on its roof, or
  // the fuel-finish routine with the car stood still on an empty tank.
  if (!manager || !(manager->isDead || manager->fuelFinished) || manager->IsFinish || time().timeScale != 0) return;
  Open(*manager);
}

void TryAgainOnCrash::Open(GameManager& manager) {
  open_ = true;
  if (GameManager::IsEndless) manager.LoadOutOfFuelData();
  const int run = PayRunCoins(Prefs(), true);
  if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
  if (distance) distance->text = std::to_string(manager.DistanceCount);
  if (coins) coins->text = std::to_string(run);
  SetShown(emptyTank, manager.fuelFinished && !manager.isDead);
  SetShown(pauseMenu, false);
  SetShown(panel, true);
}

}  // namespace bb
