#include "game/rewards/PopupTurn.h"

#include <algorithm>

#include "game/ads/AdsManager.h"
#include "platform/Engine.h"

namespace bb {

bool PopupTurnFree(Engine& engine) {
  const auto& touches = engine.input().touches();
  if (std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.phase != TouchPhase::Ended; }))
    return false;
  // A child tapping quickly through the screens has the next tap on its way:
  // a pop-up that came up now would catch it.
  if (const auto pressed = engine.input().lastPressTicks();
      pressed && engine.time().realTicks - *pressed < SecondsToTicks(kQuietAfterPress))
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
  waiting_ = nullptr;
  popup->SetActive(true);
}

}  // namespace bb
