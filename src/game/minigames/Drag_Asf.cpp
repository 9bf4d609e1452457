/*
 * Update polls the touches through Utility: a touch begun on the handle's collider sets check, a
 * held one moves the handle and pushes handMove, and its end clears check and puts the handle
 * back. The first-play hint runs alongside: a grab hides the first hint and sets Phase1, and the
 * release that follows switches the joystick off and button-1 on.
 */
#include "game/minigames/Drag_Asf.h"

#include <algorithm>

#include "game/minigames/Utility.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {

template <class T>
void Enable(Engine& e, const char* name, bool on) {
  if (GameObject* o = e.FindIncludingInactive(name))
    if (auto* c = o->GetComponent<T>()) c->SetEnabled(on);
}

}  // namespace

void Drag_Asf::Update() {
  Engine& e = engine();
  // The ended touch must still be listed in its last frame, or the release below would not run.
  if (e.input().touchCount() == 0) return;
  const bool tutorial = Prefs().GetInt(keys::StartToturial, 0) == 0;
  GameObject* self = gameObject();

  if (Utility::isClicked_2D(e, GetComponent<BoxCollider2D>())) {
    const Vec2 touch = Utility::getPositionVector2(e);
    const Vec3 p = self->position();
    // Keeps the distance between finger and handle: grabbed at x = 1.2 with the handle at 1.0, the
    // offset is -0.2, so a touch at 1.5 puts it at 1.3.
    offset = {p.x - touch.x, p.y + moveAway - touch.y};
    check = true;
    Initial_posoition = p;
    SetShown(indicator, false);
    if (tutorial)
      if (GameObject* hint = e.Find("Indicatore1")) {
        hint->SetActive(false);
        Enable<SpriteRenderer>(e, "black", false);
        Phase1 = true;
      }
  }

  if (check) {
    const Vec2 touch = Utility::getPositionVector2(e);
    Vec3 p = self->position();
    p.x = std::clamp(touch.x + offset.x, -2.2f, 2.2f);
    self->SetPosition(p);
    // At 60 frames a second this is about 0.027, some 1.6 units a second.
    const float step = 0.01f + time().deltaTime;
    const float x = self->localPosition.x;
    // The side is judged in the parent's space, with 3.15 as the middle, whereas the clamp above
    // works in world space. At exactly 3.15 neither branch runs.
    if (x < 3.15f) {
      if (rotate) rotate->localEulerAngles.z = 30;
      // The limit is tested before the step, so the hand can end up to one step beyond it.
      if (handMove && handMove->position().x >= -0.71f) {
        Vec3 h = handMove->position();
        handMove->SetPosition({h.x - step, h.y, p.z});
      }
      PlayClawMachineSound();
      PlayHandleSound();
    } else if (x > 3.15f) {
      if (rotate) rotate->localEulerAngles.z = -30;
      if (handMove && handMove->position().x <= 4.71f) {
        Vec3 h = handMove->position();
        handMove->SetPosition({h.x + step, h.y, p.z});
      }
      PlayClawMachineSound();
      PlayHandleSound();
    }
  }

  const auto phase = Utility::getTouched_Phase2D(e, 0);
  if (check && phase && *phase == TouchPhase::Ended) {
    check = false;
    if (rotate) rotate->localEulerAngles.z = 0;
    self->SetPosition(Initial_posoition);
    StopClawMachineSound();
    // Phase1 is set only when the first hint was showing at the grab, so a release without it
    // leaves the scene's controls alone.
    if (tutorial && Phase1) {
      Enable<SpriteRenderer>(e, "black", true);
      Enable<SpriteRenderer>(e, "HandleMask1", true);
      Enable<SpriteRenderer>(e, "HandleIndicator11", true);
      Phase1 = false;
      Enable<BoxCollider2D>(e, "joystick", false);
      Enable<Button>(e, "button-1", true);
      Enable<BoxCollider2D>(e, "button-1", true);
      Enable<Button>(e, "handle1", false);
    }
  }
}

// Runs on each frame of a drag, so a sound already playing is left to go on instead of starting
// over.
void Drag_Asf::PlayClawMachineSound() {
  if (GameObject* o = engine().FindIncludingInactive("ClawMachineLeftRight"))
    if (auto* s = o->GetComponent<AudioSource>(); s && !s->isPlaying()) s->Play();
}

void Drag_Asf::StopClawMachineSound() {
  if (GameObject* o = engine().FindIncludingInactive("ClawMachineLeftRight"))
    if (auto* s = o->GetComponent<AudioSource>(); s && s->isPlaying()) s->Stop();
}

void Drag_Asf::PlayHandleSound() {
  if (!_PlayHndlSnd) return;
  if (GameObject* o = engine().FindIncludingInactive("HandleSnd"))
    if (auto* s = o->GetComponent<AudioSource>()) s->PlayOneShot(s->clip);
}

}  // namespace bb
