/*
 * Moves a puzzle car with the finger and decides what its contacts mean. Pointer down stores the
 * start position and the gap to the finger, dragging keeps that gap, and pointer up sends the car
 * back to the start. IsUp ties this to the triggers: contact with a silhouette of the same tag
 * fills it at any time, while leaving another one counts as a miss only after release. Matches,
 * hearts and stars are counted in the shared Puzzle_Controller.
 */
#include "game/minigames/Replace_Car.h"

#include "game/minigames/Puzzle_Controller.h"
#include "game/navigation/Back_ToMainPage.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/wallet/Coin_Update.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/TweenShortcuts.h"

namespace bb {

Vec3 Replace_Car::TouchWorld(Vec2 layout) const {
  Camera* cam = MainCamera(engine());
  if (!cam) return gameObject()->position();
  Vec3 w = cam->LayoutToWorld(layout, screenPoint.z);
  return w;
}

void Replace_Car::OnPointerDown(const PointerEvent& e) {
  IsUp = false;
  const Vec3 p = gameObject()->position(), t = TouchWorld(e.position);
  // Keeping this gap stops the car from jumping under the finger: a car at x 5 touched at x 4
  // stores 1, so a finger at x 6 puts it at x 7.
  offset = {p.x - t.x, p.y - t.y, p.z - t.z};
  is_Old_position = p;
  if (ActionDownEvent.HasSubscribers()) ActionDownEvent.Raise();
}

void Replace_Car::OnDrag(const PointerEvent& e) {
  const Vec3 t = TouchWorld(e.position);
  gameObject()->SetPosition({t.x + offset.x, t.y + offset.y, t.z + offset.z});
  ActionMoveEvent.Raise();
}

void Replace_Car::OnPointerUp(const PointerEvent&) {
  IsUp = true;
  gameObject()->SetPosition(is_Old_position);
  ActionUpEvent.Raise();
}

void Replace_Car::OnTriggerEnter(Collider2D& other) {
  GameObject* o = other.gameObject();
  if (o->tag != tag()) return;
  Puzzle_Controller* pc = Puzzle_Controller::instance.get();
  auto* mine = GetComponent<SpriteRenderer>();
  if (auto* image = o->GetComponent<SpriteRenderer>(); image && mine) {
    image->sprite = mine->sprite;
    image->size = mine->size;
  }
  // A filled silhouette drops out of the triggers, so it cannot be matched a second time.
  if (auto* box = o->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* anim = o->GetComponent<TweenAnimation>()) anim->Play();
  if (pc) {
    pc->LevelCompleteCount += 1;
    // The test is for equality, so the third match alone schedules the reward.
    if (pc->LevelCompleteCount == 3) Invoke([this] { Oncomplete(); }, 3, "Oncomplete");
    if (pc->correct) pc->correct->Play();
  }
  gameObject()->SetActive(false);
}

void Replace_Car::OnTriggerExit(Collider2D& other) {
  // During the drag IsUp is false, so passing over a wrong silhouette is free; the jump back after
  // release is what gets counted.
  if (other.gameObject()->tag == tag() || !IsUp) return;
  Puzzle_Controller* pc = Puzzle_Controller::instance.get();
  if (!pc) return;
  // Never past the last heart: the board is over by then.
  if (pc->heartCount >= static_cast<int>(pc->Heart.size())) return;
  if (pc->wrong) pc->wrong->Play();
  pc->heartCount += 1;
  pc->StarCount -= 1;
  // heartCount has already been raised, so the first miss hides Heart[0].
  SetShown(pc->Heart[static_cast<std::size_t>(pc->heartCount - 1)], false);
  if (pc->heartCount == 3) {
    if (Back_ToMainPage::instance) Back_ToMainPage::instance->OnDisableBtn();
    SetShown(pc->Gameover, true);
  }
}

void Replace_Car::Oncomplete() {
  Puzzle_Controller* pc = Puzzle_Controller::instance.get();
  if (!pc) return;
  if (Back_ToMainPage::instance) Back_ToMainPage::instance->OnDisableBtn();
  SetShown(pc->levelComplete, true);
  Prefs().SetInt(keys::Coins, AddToWallet(Prefs().GetInt(keys::Coins, 0), 10));
  if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
  pc->OnStarLoad();
}

}  // namespace bb
