/*
 * Resets the round's counters and runs a spawn routine that starts itself again after each pass. A
 * pass waits half a second, then picks a point, a look and a coin marker at random; the chosen
 * look stays in baloonId for the new balloon to read. Clearing isBaloon ends the chain.
 */
#include "game/minigames/Baloon_Handler.h"

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {

void Baloon_Handler::Start() {
  // The tally rises only when the flag is not yet set, so replays are not counted while it stays
  // 1.
  if (Prefs().GetInt(keys::setplayBaloon, 0) == 0) {
    AddToStored(Prefs(), keys::palyall, 1);
    Prefs().SetInt(keys::setplayBaloon, 1);
  }
  EarnCoin = 0;
  maxPop = 0;
  isBaloon = true;
  instance = this;
  StartRoutine(OnCheckBaloon());
}

Routine Baloon_Handler::OnCheckBaloon() {
  co_await WaitSeconds(0.5);
  if (!Point.empty()) {
    const Ref<GameObject>& at = Point[static_cast<std::size_t>(random().Index(static_cast<int>(Point.size())))];
    if (at && Baloon) {
      GameObject* b = engine().Instantiate(Baloon, at->position(), at->rotationZ());
      if (!Balonsprite.empty()) {
        baloonId = random().Index(static_cast<int>(Balonsprite.size()));
        if (auto* s = b->GetComponent<SpriteRenderer>()) s->sprite = Balonsprite[static_cast<std::size_t>(baloonId)];
      }
      if (GameObject* marker = b->GetChild(0)) {
        marker->SetActive(false);
        if (random().Range(0, 4) >= 3) marker->SetActive(true);  // two balloons in five carry a coin
      }
    }
  }
  // A pass already waiting when the flag clears can still spawn one balloon before the chain
  // stops.
  if (isBaloon) StartRoutine(OnCheckBaloon());
}

void Baloon_Handler::CoinPlayMethod() {
  if (coinPLay) coinPLay->Play();
}

}  // namespace bb
