/*
 * Sets up and runs a race from spawning to the crown. OnEnable creates the player's car; an
 * endless drive is live from that moment, while a race waits for StartGame, which leads through
 * StartRace to LoadAiCars. That routine spawns the rivals, counts down, lets them drive and sets
 * isRace, then hands over to LoadCrown, which keeps marking the leader until the finish. The name
 * tags stored on the way are what the crown step and the finish line use later.
 */
#include "game/race/MultiPlayer_Controller.h"

#include <cstdio>

#include "game/audio/StartSound_Controller.h"
#include "game/driving/CarController.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/race/Race_Manager.h"
#include "game/save/Keys.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// The controller sits on the car's first child, not on its root; a missing car, child or component
// gives null.
CarController* BodyOf(GameObject* car) {
  GameObject* body = car ? car->GetChild(0) : nullptr;
  return body ? body->GetComponent<CarController>() : nullptr;
}

// The copy is parented to the body so that it travels with the car, and the local position set
// below replaces the spawn position.
Race_Manager* AttachTag(Engine& e, const TemplateRef& tag, GameObject* body, Vec3 local) {
  if (!tag || !body) return nullptr;
  GameObject* copy = e.Instantiate(tag, body->position(), 0, body);
  if (!copy) return nullptr;
  copy->localPosition = local;
  copy->localScale = {2, 2, 2};
  return copy->GetComponent<Race_Manager>();
}
}  // namespace

void MultiPlayer_Controller::OnEnable() {
  if (PlayBtn)
    if (auto* b = PlayBtn->GetComponent<Button>()) b->interactable = true;
  SetCarIndex();
}

void MultiPlayer_Controller::SetCarIndex() {
  Prefs().SetInt(keys::isLoadGamePlay, 0);
  Setcount = 0;
  isRace = false;
  instance = this;
  current = this;
  int index = Prefs().GetInt(keys::SelectedCar, 0);
  if (index < 0 || index >= static_cast<int>(cars.size())) {
    // Only the garage writes this key; an index it never wrote means a damaged save.
    std::fprintf(stderr, "[race] stored car %d is not in the garage; driving car 0\n", index);
    index = 0;
  }
  // An empty list also arrives here with index 0, so this check must stay ahead of the lookup.
  if (cars.empty()) return;
  GameObject* car = engine().Instantiate(cars[static_cast<std::size_t>(index)], gameObject()->position(), gameObject()->rotationZ());
  playerCar = BodyOf(car);
  // An endless drive gets no name tag and needs no countdown, so it is marked as running here.
  if (GameManager::IsEndless) {
    if (playerCar) playerCar->waitPower();
    isRace = true;
    return;
  }
  if (BubbleLoad::instance) BubbleLoad::instance->OnCheckUiObjecteDisable();
  GameObject* body = playerCar ? playerCar->gameObject() : nullptr;
  Race_Manager* tag = nullptr;
  if (body && racing_Set) {
    GameObject* copy = engine().Instantiate(racing_Set, body->position(), 0, body);
    if (playerCar) playerCar->waitPower();
    if (copy) {
      copy->localPosition = {0, 20, 0};
      copy->localScale = {2, 2, 2};
      tag = copy->GetComponent<Race_Manager>();
    }
  } else if (playerCar) {
    playerCar->waitPower();
  }
  playerManage = tag;
}

void MultiPlayer_Controller::StartGame() {
  if (PlayBtn)
    if (auto* b = PlayBtn->GetComponent<Button>()) b->interactable = false;
  if (MainMenuUi)
    if (auto* a = MainMenuUi->GetComponent<SimpleAnimation>()) a->SetEnabled(true);
  // The delay gives the menu animation time to play before StartRace hides the menu.
  Invoke([this] { StartRace(); }, 1, "StartRace");
}

void MultiPlayer_Controller::StartRace() {
  if (gameplayUi) gameplayUi->SetActive(true);
  if (MainMenuUi) MainMenuUi->SetActive(false);
  StartRoutine(LoadAiCars());
}

// Spawns a random car from the list and returns its controller, passing its name tag back through
// manage. With an empty list or a failed spawn it returns null and leaves manage as it was.
Ref<CarController> MultiPlayer_Controller::CreateRival(const std::vector<TemplateRef>& from, float offsetX, const char* bodyTag,
                                                     const char* triggerTag, float rivalMaxSpeed, Ref<Race_Manager>& manage) {
  if (from.empty()) return nullptr;
  Vec3 p = gameObject()->position();
  const TemplateRef& pick = from[static_cast<std::size_t>(random().Index(static_cast<int>(from.size())))];
  GameObject* car = engine().Instantiate(pick, p, gameObject()->rotationZ());
  if (!car) return nullptr;
  car->SetPosition({p.x + offsetX, p.y, 0});
  GameObject* body = car->GetChild(0);
  CarController* c = BodyOf(car);
  if (body) body->tag = bodyTag;
  if (c) {
    // The rival stands still under its own control until LoadAiCars turns isAI on at the end of
    // the countdown.
    c->isAI = false;
    c->maxSpeed = rivalMaxSpeed;
  }
  // Rank_Count tells the rivals apart by this tag, so the collector must remain the fourth child
  // of the body.
  if (GameObject* collector = body ? body->GetChild(3) : nullptr) collector->tag = triggerTag;
  manage = AttachTag(engine(), racing_Set, body, {-8, 20, 0});
  if (carComing) carComing->Play();
  return c;
}

Routine MultiPlayer_Controller::LoadAiCars() {
  // Every beat of the arrival and the countdown is timed from the routine's
  // start on the game clock, so long frames never stretch the countdown or
  // let it drift against the rivals' start.
  const double start = time().time();
  double beat = 0;
  // Takes an offset from the start, not a pause: the beats add up to 1.5 and 3 for the rivals,
  // 4.5, 6, 7.5 and 9 for the pictures, and 10 for the go. The tiny margin keeps rounding from
  // delaying a beat by a frame.
  auto until = [this, start](double at) { return WaitUntil([this, start, at] { return time().time() >= start + at - 1e-9; }); };
  co_await until(beat += 1.5);
  enemy1 = CreateRival(aiCars, 7, "Car1", "CoinTrigger1", 15, enemy1Manage);
  co_await until(beat += 1.5);
  enemy2 = CreateRival(aiCars2, 15, "Car2", "CoinTrigger2", 17, enemy2Manage);
  if (GameManager::IsEndless) {
    isRace = true;
    co_return;
  }
  auto countdown = [this](int picture, bool last) {
    if (auto* s = StartSound_Controller::instance.get()) {
      if (last) {
        s->OnCheckBeepSoundEnd();
      } else {
        s->OnCheckStartSoundPlay();
        s->OnCheckMergePlaySound();
      }
    }
    // A picture number past the list leaves the previous picture showing.
    if (Number && picture < static_cast<int>(number_Sprite.size())) Number->sprite = number_Sprite[static_cast<std::size_t>(picture)];
  };
  co_await until(beat += 1.5);
  SmoothFollow2D::isStart = true;
  if (Number) Number->gameObject()->SetActive(true);
  countdown(0, false);
  co_await until(beat += 1.5);
  countdown(1, false);
  co_await until(beat += 1.5);
  countdown(2, false);
  co_await until(beat += 1.5);
  countdown(3, true);
  co_await until(beat += 1);
  if (Number) Number->gameObject()->SetActive(false);
  if (enemy1) enemy1->isAI = true;
  if (enemy2) enemy2->isAI = true;
  if (enemy2) {
    if (enemy2->EngineSoundS) enemy2->EngineSoundS->SetVolume(0);
    enemy2->waitPower();
    // From stored level 3 on, the second rival's top speed rises from 17 to 25.
    if (Prefs().GetInt(keys::SelectedLevel, 0) >= 3) enemy2->maxSpeed = 25;
  }
  if (enemy1) {
    if (enemy1->EngineSoundS) enemy1->EngineSoundS->SetVolume(0);
    enemy1->waitPower();
  }
  isRace = true;
  if (BubbleLoad::instance) BubbleLoad::instance->OnCheckUiObjecteEnable();
  co_await WaitSeconds(1);
  StartRoutine(LoadCrown());
}

// Gives the crown to the car with the greatest x, then starts itself again for the next check. A
// missing car counts as x 0.
Routine MultiPlayer_Controller::LoadCrown() {
  co_await WaitSeconds(0.5);
  auto x = [](const Ref<CarController>& c) { return c ? c->gameObject()->position().x : 0.0f; };
  float a = playerCount = x(playerCar);
  float c = enemy1Count = x(enemy1);
  // Mind the letters: b is enemy2 and c is enemy1.
  float b = enemy2Count = x(enemy2);
  auto crown = [](const Ref<Race_Manager>& m, bool on) {
    if (!m) return;
    if (on)
      m->CrownEnable();
    else
      m->CrownDisable();
  };
  // The comparisons are strict, so a tie for the lead, such as 10, 10 and 5, matches no branch and
  // the crowns stay as they were.
  if (b < a && a > c) {
    crown(playerManage, true);
    crown(enemy1Manage, false);
    crown(enemy2Manage, false);
  } else if (a < c && b < c) {
    crown(playerManage, false);
    crown(enemy1Manage, true);
    crown(enemy2Manage, false);
  } else if (b > a && b > c) {
    crown(playerManage, false);
    crown(enemy1Manage, false);
    crown(enemy2Manage, true);
  }
  GameObject* gm = engine().FindWithTag("GameManager");
  auto* manager = gm ? gm->GetComponent<GameManager>() : nullptr;
  // The repetition ends once the race is finished, or when no GameManager is found.
  if (manager && !manager->IsFinish) StartRoutine(LoadCrown());
}

}  // namespace bb
