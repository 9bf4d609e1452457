/*
 * Writes the chosen layer and order to the renderer on every update, so a change made directly on
 * the renderer does not last.
 */
#include "game/effects/SetSortingLayer.h"

#include "platform/Sprite.h"

namespace bb {

void SetSortingLayer::Start() {
  // A renderer assigned beforehand is kept; the object's own is the fallback.
  if (!MyRenderer) MyRenderer = GetComponent<SpriteRenderer>();
}

void SetSortingLayer::Update() {
  if (!MyRenderer) return;
  MyRenderer->sortingLayer = MySortingLayer;
  MyRenderer->sortingOrder = MySortingOrderInLayer;
}

}  // namespace bb
