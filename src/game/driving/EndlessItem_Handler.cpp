/*
 * Resets a pickup whenever it is enabled, which Joint_Terrian brings about by hiding and showing
 * it again.
 */
#include "game/driving/EndlessItem_Handler.h"

#include "game/driving/ScoreItem.h"
#include "platform/Sprite.h"

namespace bb {

void EndlessItem_Handler::OnEnable() {
  auto* item = GetComponent<ScoreItem>();
  if (item) item->canCompute = false;
  sprite = GetComponent<SpriteRenderer>();
  if (item) gameObject()->localPosition = item->ItemPos;
  if (sprite) sprite->color = Color{1, 1, 1, 1};
}

}  // namespace bb
