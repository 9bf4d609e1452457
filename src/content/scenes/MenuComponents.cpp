/*
 * Runs the small timed and per-frame behaviours of the menu screens. Some set a timer or tween
 * when they start or are enabled and finish in its callback; the others follow another object's
 * state in LateUpdate, after the frame's Updates. A callback that touches a component holds a Ref
 * and tests it first, since the component may be gone by then.
 */
#include "content/scenes/MenuComponents.h"

#include <algorithm>

#include "game/shell/WheelRot.h"
#include "platform/Engine.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

void SplashHandOver::Start() {
  // A finger in any phase but Began was down before this screen, so Update must pass over its id.
  for (const Touch& t : engine().input().touches())
    if (t.phase != TouchPhase::Began) earlier_.push_back(t.id);
  Ref<SplashHandOver> self = this;
  Invoke([self] { if (self) self->Go(); }, seconds, "HandOver");
}

void SplashHandOver::Update() {
  // Any finger new to this screen, in whatever phase it is seen first.
  for (const Touch& t : engine().input().touches())
    if (std::find(earlier_.begin(), earlier_.end(), t.id) == earlier_.end()) Go();
}

void SplashHandOver::Go() {
  // Timer and press both end here, and a held finger calls this each frame; the test makes repeats
  // harmless.
  if (next && !next->activeSelf()) next->SetActive(true);
}

void MiniCarDriveIn::OnEnable() {
  if (!car || !car->Body) return;
  GameObject& body = *car->Body;
  Vec3 p = body.position();
  body.SetPosition({fromX, p.y, p.z});
  car->StartWheel();
  Ref<WheelRot> c = car;
  DoMove(body, {toX, p.y, p.z}, seconds).SetEase(Ease::OutCubic).OnComplete([c] {
    if (!c) return;
    c->StopWheel();
    c->Shake();
  });
}

void FollowCarX::LateUpdate() {
  GameObject* car = engine().FindWithTag("Car");
  if (!car) return;
  GameObject& cam = *gameObject();
  cam.localPosition.x = car->position().x + ahead;
  engine().DrawWith(&cam, car, {1, 0});  // drawn between physics steps with the car, along x
}

void PriceTagView::LateUpdate() {
  auto* image = GetComponent<Image>();
  bool owned = image && image->sprite == purchased;
  SetShown(price, !owned);
}

void ButtonFollowsLock::LateUpdate() {
  if (auto* b = GetComponent<Button>(); b && lock && !lock->activeSelf()) b->interactable = true;
}

void LoadSceneAfter::Start() {
  std::string name = scene;
  Engine* e = &engine();
  Invoke([e, name] { e->LoadScene(name); }, seconds, "LoadScene");
}

}  // namespace bb
