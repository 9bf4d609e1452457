/*
 * Runs one drive from start-up to its end. A start routine finds the car, waits five seconds and
 * then launches a loop that turns the car's x position into the distance readout. Pickups, the
 * level finish, the crash and the empty tank come in as calls from outside, and the last two
 * freeze the game after a delay. DistanceTemp and DistanceCount are shared beyond this class: the
 * fuel gauge drains by the first, the endless record is stored from the second.
 */
#include "game/driving/GameManager.h"

#include <cmath>
#include <string>

#include "game/driving/CarController.h"
#include "game/driving/FuelGauge_Controller.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/tracks/Active_Level.h"
#include "game/tracks/Map_Selection.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void GameManager::Start() { StartRoutine(StartRoutineSteps()); }

Routine GameManager::StartRoutineSteps() {
  if (DistanceTXT) DistanceTXT->text.assign(1, '0');  // assign(): g++ 12 warns wrongly on a literal here
  IsFinish = false;
  engine().time().targetFrameRate = 60;
  Coins = Prefs().GetInt(keys::Coins, 0);
  // The car is looked up once the frame has ended, so one that is set up during that frame can
  // still be found.
  co_await EndOfFrame();
  player = engine().FindWithTag("Car");
  Started = true;
  if (Switch_GamePlay::instance) targetDistance = Switch_GamePlay::instance->carDistance;
  co_await WaitSeconds(5);
  if (player)
    if (auto* car = player->GetComponent<CarController>(); car && car->wheelParticle)
      car->wheelParticle->startColor = groundColor;
  // Counting begins only after the wait above, so DistanceTemp stays 0 until then. The fuel gauge
  // then takes the road covered meanwhile in one step: 45 units at 1/900 each cost 0.05 of a tank.
  StartRoutine(ScoreUpdater());
}

Routine GameManager::ScoreUpdater() {
  while (!SmoothFollow2D::isGameOver) {
    if (Started && player) {
      float x = player->position().x;
      // Only the furthest point counts. At x 12.7 the text shows 12; rolling back to 11.9 changes
      // nothing, and neither does a start left of 0.
      if (x >= DistanceTemp) {
        if (DistanceTXT) DistanceTXT->text = std::to_string(static_cast<int>(std::floor(x)));
        DistanceTemp = x;
        if (DitanceSlider) DitanceSlider->SetValue(x);
      }
      DistanceCount = static_cast<int>(DistanceTemp);
    }
    co_await WaitSeconds(0.01);
  }
}

void GameManager::AddCoin(int value) {
  if (coinSound) coinSound->Play();
  Coins = AddToWallet(Coins, value);
  if (CoinTXT) CoinTXT->text = CoinLabel(Coins);
  // Saved at every pickup, so the coins are kept however the run ends.
  Prefs().SetInt(keys::Coins, Coins);
}

void GameManager::AddFuel(int value) {
  if (coinSound) coinSound->Play();
  // The endless drive's gauge, where the scene has one.
  if (auto* gauge = GetComponent<FuelGauge_Controller>()) gauge->Refill(value);
}

// Before the start routine has set player, the car is found by its tag; with no car at all the
// position is 0.
float GameManager::PlayerX() const {
  if (player) return player->position().x;
  GameObject* car = engine().FindWithTag("Car");
  return car ? car->position().x : 0.0f;
}

void GameManager::StoreBestDistance() {
  // Rounds up where the readout rounds down: a car at 41.2 shows 41 and stores 42.
  Prefs().SetInt(keys::BestDistance(engine().ActiveSceneIndex() - 1), static_cast<int>(std::ceil(PlayerX())));
}

void GameManager::LevelFinishCheckPoint() {
  if (IsEndless) return;
  float x = PlayerX();
  bool mainPage = engine().ActiveSceneName() == "Main_Page";
  GameObject* carObject = player ? player.get() : engine().FindWithTag("Car");
  auto* car = carObject ? carObject->GetComponent<CarController>() : nullptr;
  // Braking at the target.
  if (x >= static_cast<float>(targetDistance) && !mainPage && !IsFinish) {
    if (BubbleLoad::instance) BubbleLoad::instance->StartRoutine(BubbleLoad::instance->pointLoadBubble());
    // IsFinish is still false over the 6 units between target and finish, so repeated calls come
    // through here; isBrake lets the sound play once.
    brakeSoundPlay();
    if (car) {
      car->maxSpeed = 0;
      car->motorPower = 0;
    }
  }
  // The main page's demonstration car starts over.
  if (x >= static_cast<float>(targetDistance) + 6 && mainPage) {
    engine().LoadScene("Main_Page");
    // Without this return the demonstration car would also run the finish below and store a
    // distance.
    return;
  }
  // Finish, 6 units on.
  if (x >= static_cast<float>(targetDistance) + 6 && !IsFinish) {
    if (car && car->wheelParticle) car->wheelParticle->gameObject()->SetActive(false);
    if (car && car->smoke) car->smoke->gameObject()->SetActive(false);
    // The camera stops here: the car brakes to a stop in its view.
    if (car) car->BrakeToStop();
    // This also ends the ScoreUpdater loop, so the readout stands still from here on.
    SmoothFollow2D::isGameOver = true;
    StoreBestDistance();
    IsFinish = true;
    if (car && car->EngineSoundS) car->EngineSoundS->SetVolume(0);
    crowdPlay();
    if (Prefs().GetInt(keys::SelectedTry, 0) == 1 && nextLevelButton) nextLevelButton->SetActive(false);
  }
}

void GameManager::brakeSoundPlay() {
  if (!isBrake) return;
  isBrake = false;
  if (Active_Level::instance && Active_Level::instance->brakeSound) Active_Level::instance->brakeSound->Play();
}

void GameManager::crowdPlay() {
  if (!isCrowd) return;
  isCrowd = false;
  if (crowd) crowd->Play();
}

void GameManager::StartDead() {
  if (GameObject* carObject = engine().FindWithTag("Car"))
    if (auto* car = carObject->GetComponent<CarController>(); car && car->EngineSoundS) car->EngineSoundS->SetVolume(0);
  StartRoutine(Dead());
}

Routine GameManager::Dead() {
  co_await WaitSeconds(3);
  // Read after the wait: clearing isDead within the 3 seconds cancels the freeze. The time scale
  // then stays 0 until other code raises it, as the pause menu does.
  if (isDead) {
    StoreBestDistance();
    engine().SetTimeScale(0);
  }
}

void GameManager::StartFuelFinish() { StartRoutine(DeadFuel()); }

Routine GameManager::DeadFuel() {
  co_await WaitSeconds(3);
  if (fuelFinished) engine().SetTimeScale(0);
}

void GameManager::LoadOutOfFuelData() {
  // The map screen is gone by now; the map it started the run from outlives it.
  StoreEndlessRecord(Prefs(), Map_Selection::getDistanceValue, DistanceCount);
}

void StoreEndlessRecord(SettingsStore& prefs, int map, int distance) {
  std::string key = keys::DistanceCount(map);
  if (distance > prefs.GetInt(key, 0)) prefs.SetInt(key, distance);
  // Read back so the map's record, not just this run, is held against the best. With 300 stored, a
  // run of 250 leaves 300, which can still raise count. Calling this twice with the same distance
  // changes nothing more.
  int stored = prefs.GetInt(key, 0);
  if (stored > MapSetDistance_Controller::count) {
    MapSetDistance_Controller::count = stored;
    prefs.SetInt(keys::BigDistance, MapSetDistance_Controller::count);
  }
}

}  // namespace bb
