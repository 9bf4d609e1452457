#include "game/driving/Stone_Handler.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Rigidbody2D.h"

namespace bb {

void Stone_Handler::Start() {
  audio = GetComponent<AudioSource>();
  rigidBody2D = GetComponent<Rigidbody2D>();
  isrigidTrue = true;
  if (rigidBody2D) rigidBody2D->MoveRotation(45);
}

void Stone_Handler::Update() {
  if (isrigidTrue && rigidBody2D) rigidBody2D->MoveRotation(rigidBody2D->rotation() + 2);
}

void Stone_Handler::OnCollisionEnter(const Collision2D&) {
  if (!isrigidTrue) return;  // only the first impact
  if (audio) audio->Play();
  isrigidTrue = false;
  if (rigidBody2D) rigidBody2D->MoveRotation(Zvalue);
  // The component goes, the stone stays in the world as a physics body.
  Invoke([this] { engine().Destroy(this); }, 1.5, "RemoveHandler");
}

}  // namespace bb
