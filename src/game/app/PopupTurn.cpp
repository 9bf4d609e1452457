/*
 * Shows a popup once no finger is down, no ad is being watched and no tagged popup is found; one
 * slot holds the waiting popup, so a later Want replaces it.
 */
#include "game/app/PopupTurn.h"

#include <algorithm>

#include "game/app/AdsManager.h"
#include "platform/Engine.h"

namespace bb {

bool PopupTurnFree(Engine& engine) {
  const auto& touches = engine.input().touches();
  if (std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; }))
    return false;
  if (AdsManager::Instance && AdsManager::Instance->service.watching()) return false;
  return engine.FindWithTag(kPopupTag) == nullptr;
}

void PopupTurn::Want(GameObject* popup) {
  if (!popup) return;
  waiting_ = popup;
  Poll(popup->engine());
}

void PopupTurn::Poll(Engine& engine) {
  if (!waiting_ || !PopupTurnFree(engine)) return;
  GameObject* popup = waiting_.get();
  // Emptied before the activation, so that a Want made during it is kept.
  waiting_ = nullptr;
  popup->SetActive(true);
}

}  // namespace bb
