#include "game/driving/BoxCollissio.h"

#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"

namespace bb {

void BoxCollissio::OnCollisionEnter(const Collision2D& collision) {
  const float v = collision.relativeSpeed;
  if (v <= 10) return;
  if (v <= 15) {
    SetShown(ScratchSprite, true);
    if (IsCrackSound && Crack) Crack->Play();
    IsCrackSound = false;
    return;
  }
  if (bursting_) return;  // one burst at a time; the crate is already going
  StartRoutine(Burst());
}

Routine BoxCollissio::Burst() {
  bursting_ = true;
  // The burst faces the camera: a rotation of -90 degrees about x, which is
  // no turn at all in the plane of the scene.
  temp = engine().CreateObject("CrateBurst");
  Vec3 at = gameObject()->position();
  temp->SetPosition(at);
  engine().Instantiate(explossionParticles, at, 0);
  if (spriteRenderer) spriteRenderer->SetEnabled(false);
  if (boxCollider) boxCollider->SetEnabled(false);
  if (IsBlastSound && BoxBlast) BoxBlast->Play();
  IsBlastSound = false;
  co_await WaitSeconds(1);
  if (temp) engine().Destroy(temp.get());
  temp = nullptr;
  if (spriteRenderer) spriteRenderer->SetEnabled(true);
  if (boxCollider) boxCollider->SetEnabled(true);
  bursting_ = false;
  gameObject()->SetActive(false);
}

}  // namespace bb
