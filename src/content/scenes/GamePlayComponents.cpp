/*
 * Glue components that carry race state to the screen and input back to the race. Most poll shared
 * singletons, static counters or stored settings, since the objects they watch may appear later or
 * change without notice. References are mostly checked before use, so a builder may leave parts
 * unset. Steps that must wait for a panel, a frame or an interval run as routines.
 */
#include "content/scenes/GamePlayComponents.h"

#include <algorithm>
#include <string>

#include "content/art/ArtLibrary.h"
#include "game/driving/BubbleClick.h"
#include "game/driving/CarController.h"
#include "game/driving/CarInput.h"
#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/driving/Pause.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/driving/Star_Controller.h"
#include "game/race/Connected_Player.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/shell/ParentalGate.h"
#include "game/tracks/MapUnlock_Division.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

void MatchCards::Update() {
  const int numbers[3] = {Prefs().GetInt(keys::player, 0), Connected_Player::nameCountai1, Connected_Player::nameCountai2};
  for (std::size_t i = 0; i < names.size() && i < 3; ++i)
    if (names[i]) names[i]->text = "Player" + std::to_string(numbers[i]);
  const int flagIndex[2] = {Connected_Player::flag_CountValue1, Connected_Player::flag_CountValue2};
  // The player has no flag, so flags[i] belongs with names[i + 1]. An index outside flagSprites
  // leaves the picture as it was.
  for (std::size_t i = 0; i < flags.size() && i < 2; ++i)
    if (flags[i] && flagIndex[i] >= 0 && flagIndex[i] < static_cast<int>(flagSprites.size()))
      flags[i]->sprite = flagSprites[static_cast<std::size_t>(flagIndex[i])];
}

// Tries again each frame until a positive distance is known, then places the line once; a later
// change of carDistance is not followed.
void FinishLineMarker::Update() {
  if (placed_ || !Switch_GamePlay::instance || Switch_GamePlay::instance->carDistance <= 0) return;
  placed_ = true;
  float x = static_cast<float>(Switch_GamePlay::instance->carDistance);
  gameObject()->SetPosition({x, 0, 0});
  if (flag) {
    // The ray runs from y = 200 down to -200 just past the line. Where it meets no ground, the
    // flag stands as if the ground were at 0.
    RaycastHit2D hit = engine().physics().Raycast({x + 1.5f, 200}, {0, -1}, 400);
    float y = hit.collider ? hit.point.y : 0.0f;
    flag->SetPosition({x + 1.5f, y + 1.6f, 0.2f});
  }
}

// StarCount is read once here, so it must be final before this object first wakes. With a count of
// 2, the first two entries of wonStars are revealed.
void ResultsFlow::Awake() {
  // Only the stars won are revealed, one by one.
  if (!stars) return;
  stars->Star.clear();
  for (int i = 0; i < Rank_Count::StarCount && i < static_cast<int>(wonStars.size()); ++i)
    stars->Star.push_back(wonStars[static_cast<std::size_t>(i)]);
}

void ResultsFlow::OnEnable() {
  SetShown(sameRace, Rank_Count::isPlayer && Rank_Count::StarCount < 3);
  StartRoutine(OfferRating());
}

Routine ResultsFlow::OfferRating() {
  // Without a results button the wait ends at once.
  co_await WaitUntil([this] { return !resultsButton || resultsButton->activeInHierarchy(); });
  co_await WaitSeconds(0.6);
  if (LevelComplete_Controller::instance) LevelComplete_Controller::instance->OnCheckRateLevelComplete();
}

void SameRaceHint::OnEnable() {
  // The race not won is this map's: retry plays it again, and so will the career.
  const Switch_GamePlay* race = Switch_GamePlay::instance.get();
  // MapCount counts from 0 and map keys from 1, so MapCount 2 asks for key 3. With no race holding
  // a track, the stored map is used; an empty key keeps the old icon.
  const char* key = MapKey(race && race->ob ? race->MapCount + 1 : Prefs().GetInt(keys::SelectedMap, 1));
  if (mapIcon && key[0] != 0) mapIcon->sprite = std::string("MapIcon_") + key;
}

void ShowWhenRaceStarts::Update() {
  // If something hides the target during the race, the next update shows it again.
  if (!target || target->activeSelf()) return;
  if (MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace) target->SetActive(true);
}

void IdleHint::Update() {
  Input& in = engine().input();
  // A car that drives itself needs no pointing at the gas.
  const auto* input = GetComponent<CarInput>();
  const bool drivesItself = input && input->easy == CarInput::Easy::DrivesItself;
  const bool racing = MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace && gasPedal &&
                      gasPedal->activeInHierarchy() && !drivesItself;
  const bool busy = in.touchCount() > 0 || in.GetAxis("Horizontal") != 0 || in.GetKey(InputKey::Space);
  if (!racing || busy) {
    // Any input starts the count afresh: with idleSeconds at 4, a touch after 3.9 seconds means
    // another full 4 to wait.
    idle_ = 0;
    Show(false);
    return;
  }
  idle_ += time().deltaTime;
  if (idle_ >= idleSeconds) Show(true);
}

void IdleHint::Show(bool on) {
  // Called every frame, so it acts on a change alone. As shown_ begins false, the hand must be
  // built hidden and the pulse disabled, or the first Show(false) would leave them on.
  if (on == shown_) return;
  shown_ = on;
  SetShown(hand, on);
  if (gasPedal)
    if (auto* pulse = gasPedal->GetComponent<SimpleAnimation>()) pulse->SetEnabled(on);
}

// The order of the checks is the priority: gate, pop-ups, finish or pre-race, pause menu, race.
// Each press does one thing at most.
void RaceBackKey::Update() {
  if (!engine().input().BackKeyDown()) return;
  if (gate && gate->isOpen()) {
    gate->Cancel();
    return;
  }
  for (auto& b : closes)
    if (b && b->isActiveAndEnabled() && b->interactable) {
      b->Click();
      return;
    }
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
  bool finished = false;
  for (const auto& o : afterFinish) finished = finished || shown(o);
  // Tested ahead of the pause cases, so the key goes home even if the race controls are still
  // showing.
  if (finished || shown(preRace)) {
    // The time scale goes back to 1 first, so a halted clock is not carried into the next scene.
    engine().SetTimeScale(1);
    engine().LoadScene(0);
  } else if (pause && shown(pauseMenu)) {
    pause->Resume();
  } else if (pause && shown(raceUi)) {
    pause->Pausing();
  }
}

void DeveloperPanelToggle::Update() {
  Input& in = engine().input();
  // Enter counts on the frame it goes down, so holding it does not flicker the panel; a second
  // press hides it again.
  if (panel && in.GetKey(InputKey::Up) && in.GetKey(InputKey::Down) && in.GetKeyDown(InputKey::Enter))
    panel->SetActive(!panel->activeSelf());
}

void NextMapIcon::OnEnable() {
  const char* key = MapKey(Prefs().GetInt(keys::SelectedMap, 1));
  if (icon && key[0] != 0) icon->sprite = std::string("MapIcon_") + key;
}

void OpenedMapIcon::OnEnable() {
  // "NewMap" is the index of the highest open map; the career writes it up to 9.
  int opened = std::clamp(Prefs().GetInt(keys::NewMap, 0) + 1, 1, kMapCount);
  if (icon) icon->sprite = std::string("MapIcon_") + MapKey(opened);
}

// Runs late so that changes made in this frame's updates are copied in the same frame. It copies
// activeSelf, so rows keep their own state even while the source panel itself is hidden.
void DivisionMirror::LateUpdate() {
  if (!source) return;
  const MapUnlock_Division& d = *source;
  if (icon && d.mapIcon)
    if (auto* shown = d.mapIcon->GetComponent<Image>()) icon->sprite = shown->sprite;
  // The order matters: markers[0] follows division3Level and markers[3] follows division6Level.
  const std::vector<Ref<GameObject>>* lit[4] = {&d.division3Level, &d.division4Level, &d.division5Level, &d.division6Level};
  for (std::size_t r = 0; r < rows.size() && r < d.level_Divided.size(); ++r)
    if (rows[r] && d.level_Divided[r]) rows[r]->SetActive(d.level_Divided[r]->activeSelf());
  for (std::size_t r = 0; r < markers.size() && r < 4; ++r)
    for (std::size_t m = 0; m < markers[r].size() && m < lit[r]->size(); ++m)
      if (markers[r][m] && (*lit[r])[m]) markers[r][m]->SetActive((*lit[r])[m]->activeSelf());
}

Routine TestDriveStarter::Begin() {
  // Done once without a retry, so the controller must have set its instance before this Start
  // runs.
  if (MultiPlayer_Controller::instance) MultiPlayer_Controller::instance->isRace = true;
  if (BubbleLoad::instance) BubbleLoad::instance->OnCheckUiObjecteEnable();
  // After the gameplay manager has taken its (absent) track's distance.
  co_await EndOfFrame();
  co_await NextFrame();
  if (GameObject* gm = engine().FindWithTag("GameManager"))
    if (auto* m = gm->GetComponent<GameManager>()) m->targetDistance = targetDistance;
}

void WalletLabel::Start() {
  // Read once; later payments do not change this label.
  if (auto* t = GetComponent<Text>()) t->text = CoinLabel(Prefs().GetInt(keys::Coins, 0));
}

namespace {
TemplateRef PopBurst() {
  static const TemplateRef burst = MakeTemplate("BubblePop", [](GameObject& root) {
    auto* p = root.AddComponent<ParticleSystem>();
    p->loop = false;
    p->duration = 0.1f;
    p->rateOverTime = 0;
    p->burstCount = 18;
    p->startSpeed = 4;
    p->startLifetime = 0.6f;
    p->spread = 360;
    auto* pop = root.AddComponent<AudioSource>();
    pop->clip = "pop";
    pop->playOnAwake = true;
    // Outlasts the burst: 0.1 of emission plus 0.6 of particle life ends at 0.7, before the 1.2 is
    // up.
    root.engine().Destroy(&root, 1.2);
  });
  return burst;
}

TemplateRef TapBubble() {
  static const TemplateRef bubble = MakeTemplate("TapBubble", [](GameObject& root) {
    auto* s = root.AddComponent<SpriteRenderer>();
    s->sprite = "Bubble";
    s->size = {2.2f, 2.2f};
    s->sortingLayer = "Front";
    auto* c = root.AddComponent<CircleCollider2D>();
    c->radius = 1.2f;  // generous, for small fingers
    c->isTrigger = true;
    root.AddComponent<BubbleClick>()->hit = PopBurst();
    // Required: the spawner sets drift on this component without checking that it exists.
    root.AddComponent<Rise>();
  });
  return bubble;
}
}  // namespace

void Rise::Update() {
  gameObject()->localPosition.y += speed * time().deltaTime;
  gameObject()->localPosition.x += drift * time().deltaTime;
}

Routine TapBubbleSpawner::Spawn() {
  for (;;) {
    // Waiting at the top keeps the skipped rounds from spinning, and puts the first bubble at
    // least one full interval after the start.
    co_await WaitSeconds(everySeconds);
    bool racing = MultiPlayer_Controller::instance && MultiPlayer_Controller::instance->isRace;
    GameObject* car = engine().FindWithTag("Car");
    if (!racing || !car || SmoothFollow2D::isGameOver) continue;
    Vec3 p = car->position();
    // Just inside the view ahead, drifting along so that it stays in sight a while.
    GameObject* b = engine().Instantiate(TapBubble(), {p.x + random().Range(15.0f, 18.0f), p.y + random().Range(2.5f, 4.5f), -0.5f});
    auto* driver = car->GetComponent<CarController>();
    // Fixed at spawning: a speed of 10 gives a drift of 7, so the car slowly catches up. The floor
    // of 0 keeps a car rolling backwards from pulling the bubble back with it.
    if (b && driver) b->GetComponent<Rise>()->drift = std::max(0.0f, driver->speed) * 0.7f;
  }
}

}  // namespace bb
