/*
 * Follows the pointer's x while dragged, with a sound that runs until release, and gives up
 * dragging once the end is reached. Both pointer handlers first ask Reacts(). Collisions are
 * handled apart from this and only swap two sprites.
 */
#include "game/effects/Marker_Script_f.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

namespace {
// Switches just the renderer, so the object itself stays active.
void SetSpriteOn(const Ref<GameObject>& object, bool on) {
  if (!object) return;
  if (auto* s = object->GetComponent<SpriteRenderer>()) s->SetEnabled(on);
}
}  // namespace

AudioSource* Marker_Script_f::Sound() const {
  GameObject* o = engine().Find("");
  return o ? o->GetComponent<AudioSource>() : nullptr;
}

void Marker_Script_f::OnEnable() {
  enablescr = true;
  SetShown(Current_Packet, true);
  SetShown(Next_Packet, true);
}

void Marker_Script_f::Start() { initialPos = gameObject()->position(); }

void Marker_Script_f::OnDrag(const PointerEvent& e) {
  if (!Reacts()) return;
  // Drag events come repeatedly; the isPlaying test keeps them from restarting the sound.
  if (AudioSource* s = Sound(); s && !s->isPlaying()) s->Play();
  Camera* camera = MainCamera(engine());
  if (!camera) return;
  GameObject& o = *gameObject();
  const Vec3 here = o.position();
  const float touchX = camera->LayoutToWorld(e.position, distance).x + offset.x;
  // std::clamp needs its lower bound no greater than its upper one. For an object already at x 3,
  // hi becomes 3 and it stays put.
  const float hi = std::max(here.x, kEndX);
  // The present x is the lower bound, so a pointer moving left has no effect.
  o.SetPosition({std::clamp(touchX, here.x, hi), here.y, 0});
  // Destroys this component, not the object, so the marker remains but can no longer be dragged.
  if (o.localPosition.x >= kEndX) engine().Destroy(this);
}

void Marker_Script_f::OnPointerUp(const PointerEvent&) {
  if (!Reacts()) return;
  if (AudioSource* s = Sound()) s->Stop();
}

void Marker_Script_f::OnCollisionEnter(const Collision2D&) {
  SetSpriteOn(Marker_icon, false);
  SetSpriteOn(Marker, true);
}

}  // namespace bb
