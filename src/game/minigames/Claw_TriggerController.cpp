/*
 * Takes one germ at a time through a timed sequence of about 4.7 s: OnTriggerEnter claims the
 * claw, and Catch closes the fingers, lifts, travels to the chute, lets go and rearms. The waits
 * pace the tweens, so a longer tween needs a longer wait after it.
 */
#include "game/minigames/Claw_TriggerController.h"

#include "game/minigames/Jerms_Handler.h"
#include "game/minigames/MainClaw_Controller.h"
#include "platform/Animation.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"
#include "platform/TweenShortcuts.h"

namespace bb {

namespace {
void TurnFinger(const Ref<GameObject>& finger, float degrees) {
  if (finger) DoRotateZ(*finger, degrees, 0.5f).SetEase(Ease::Linear);
}
}  // namespace

// Kept because a catch destroys the collider, and Rearm builds the new one from these values.
void Claw_TriggerController::Awake() {
  if (auto* box = GetComponent<BoxCollider2D>()) {
    size_ = box->size;
    offset_ = box->offset;
  }
}

void Claw_TriggerController::Rearm() {
  if (GetComponent<BoxCollider2D>()) return;
  auto* box = gameObject()->AddComponent<BoxCollider2D>();
  box->size = size_;
  box->offset = offset_;
  box->isTrigger = true;
}

void Claw_TriggerController::OnTriggerEnter(Collider2D& other) {
  MainClaw_Controller* m = MainClaw_Controller::instance.get();
  if (!m || !m->isTrigger || other.gameObject()->tag != "Empty") return;
  // Taken before the routine's first wait, so that a second germ in the same
  // step finds the claw already busy.
  if (auto* box = GetComponent<BoxCollider2D>()) engine().Destroy(box);
  m->isTrigger = false;
  StartRoutine(Catch(other.gameObject()));
}

// The germ and the controller are checked again after waits, since either may be gone by then.
Routine Claw_TriggerController::Catch(Ref<GameObject> germ) {
  if (germ) {
    if (auto* j = germ->GetComponent<Jerms_Handler>()) {
      j->Isjerms = false;
      engine().Destroy(j);
    }
    if (auto* body = germ->GetComponent<Rigidbody2D>()) engine().Destroy(body);
  }
  co_await WaitSeconds(0.5);
  TurnFinger(Lefthandle, 12);
  TurnFinger(righthandle, -12);
  co_await WaitSeconds(0.5);
  if (germ) {
    germ->SetParent(gameObject());
    germ->localPosition = {0, -0.7f, 0};
  }
  co_await WaitSeconds(0.2);
  MainClaw_Controller* m = MainClaw_Controller::instance.get();
  if (m && m->Claw) DoLocalMoveY(*m->Claw, MainClaw_Controller::kHangY, 1).SetEase(Ease::Linear);
  co_await WaitSeconds(1);
  m = MainClaw_Controller::instance.get();
  if (m && m->Claw) DoLocalMoveX(*m->Claw, -1.0f, 1).SetEase(Ease::Linear);
  co_await WaitSeconds(1.5);
  TurnFinger(Lefthandle, 0);
  TurnFinger(righthandle, 0);
  // Counted before this germ joins germshandler: with two caught it is 2, the third place. Once
  // the places are used up, the germ falls by its own body instead.
  const int caught = germshandler ? germshandler->childCount() : 0;
  if (germ && germshandler && caught < static_cast<int>(prizePlaces.size())) {
    // It drops into the next free place in the chute, beside the germs
    // caught before (not onto them), and the next germ falls past it.
    if (auto* round = germ->GetComponent<Collider2D>()) round->SetEnabled(false);
    // The germ hangs on the claw until the end, so the place is turned from chute to world to claw
    // coordinates.
    const Vec3 place = germshandler->TransformPoint(prizePlaces[static_cast<std::size_t>(caught)]);
    DoLocalMove(*germ, gameObject()->InverseTransformPoint(place), 0.8f).SetEase(Ease::InQuad);
    DoScale(*germ, germ->localScale.x * prizeScale, 0.8f);
  } else if (germ) {
    germ->AddComponent<Rigidbody2D>();
  }
  co_await WaitSeconds(1);
  if (germ) {
    // Removes the body added when no place was free, so the germ stops falling once it is in the
    // chute.
    if (auto* body = germ->GetComponent<Rigidbody2D>()) engine().Destroy(body);
    germ->SetParent(germshandler.get());
    if (auto* anim = germ->GetComponent<SimpleAnimation>()) anim->SetEnabled(true);
  }
  // Ready for the next germ.
  if (MainClaw_Controller* mc = MainClaw_Controller::instance.get()) mc->ReArm();
}

}  // namespace bb
