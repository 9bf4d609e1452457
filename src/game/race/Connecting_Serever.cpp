#include "game/race/Connecting_Serever.h"

#include "game/driving/GameManager.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void Connecting_Serever::Start() {
  if (GameManager::IsEndless) {
    if (endless) endless->SetActive(true);
  } else if (racing) {
    racing->SetActive(true);
  }
}

void Connecting_Serever::Update() {
  // Unclamped, as the bar's own fill takes care of values past 1.
  if (fill && fill->fillAmount <= 1) fill->fillAmount += 0.15f * time().deltaTime;
}

}  // namespace bb
