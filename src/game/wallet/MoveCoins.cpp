/*
 * Holds a coin still for two seconds, then reports to the generator as it sets off and moves it
 * towards the target each frame until it is destroyed a second later.
 */
#include "game/wallet/MoveCoins.h"

#include <cmath>

#include "game/wallet/CoinsGenerator.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void MoveCoins::Start() { StartRoutine(WaitingToMove()); }

Routine MoveCoins::WaitingToMove() {
  co_await WaitSeconds(2);
  startMove = true;
  if (audioPlay) audioPlay->Play();
  if (CoinsGenerator* g = CoinsGenerator::instance.get()) {
    if (g->doubleCoin)
      g->OnCheckDoubleCoin();
    else
      g->OnCheckLoadCoinCount();
  }
  engine().Destroy(gameObject(), 1);
}

void MoveCoins::Update() {
  if (!startMove || !target) return;
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  Vec2 to = ComputeUiFrame(*target).Center() - ComputeUiFrame(*gameObject()).Center();
  float left = std::sqrt(to.x * to.x + to.y * to.y);
  // At speed 10, a 0.02 second frame moves the coin 10 * 100 * 0.02 = 20 layout pixels.
  float step = speed * kCanvasUnit * time().deltaTime;
  // Landing exactly here prevents overshoot and keeps the division below away from zero.
  if (left <= step || left <= 0) {
    rect->anchoredPosition = rect->anchoredPosition + to;
    return;
  }
  rect->anchoredPosition = rect->anchoredPosition + to * (step / left);
}

}  // namespace bb
