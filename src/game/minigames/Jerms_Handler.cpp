#include "game/minigames/Jerms_Handler.h"

#include "platform/Rigidbody2D.h"

namespace bb {

void Jerms_Handler::Start() {
  Isjerms = true;
  rigidBody2D = GetComponent<Rigidbody2D>();
  if (rigidBody2D) rigidBody2D->MoveRotation(45);
}

void Jerms_Handler::Update() {
  // Two degrees a frame, as the original machine turns them.
  if (Isjerms && rigidBody2D) rigidBody2D->MoveRotation(rigidBody2D->rotation() + 2);
}

}  // namespace bb
