#include "game/minigames/Baloon_Pressed.h"

#include <string>

#include "game/minigames/Baloon_Handler.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/wallet/Coin_Update.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void Baloon_Pressed::Start() {
  if (Baloon_Handler* h = Baloon_Handler::instance.get()) {
    // baloonId must still hold this balloon's look, so this has to run before the next spawn picks
    // another. An id past the colour list keeps the default colour.
    const int id = h->baloonId;
    if (id >= 0 && id < static_cast<int>(h->baloonColor.size())) saveColor = h->baloonColor[static_cast<std::size_t>(id)];
  }
  Invoke([this] { ObjectDestroy(); }, 4, "ObjectDestroy");
}

void Baloon_Pressed::ObjectDestroy() { engine().Destroy(gameObject()); }

void Baloon_Pressed::Pressed() {
  // Two fingers on one balloon in the same frame pop it once.
  if (gameObject()->pendingDestroy()) return;
  Baloon_Handler* h = Baloon_Handler::instance.get();
  // Once the game is over its result stands: a balloon still up counts
  // neither in the score nor in the wallet.
  if (h && !h->isBaloon) return;
  GameObject* self = gameObject();
  if (h) {
    h->maxPop += 1;
    if (h->Score) h->Score->text = std::to_string(h->maxPop);
  }
  if (GameObject* burst = engine().Instantiate(hit, self->position(), self->rotationZ())) {
    if (auto* p = burst->GetComponentInChildren<ParticleSystem>()) {
      p->startColor = saveColor;
      p->Play();
    }
  }
  if (h && h->baloonBlast) h->baloonBlast->Play();
  if (coinObject && coinObject->activeSelf()) {
    if (h) h->EarnCoin += 1;
    Prefs().SetInt(keys::Coins, AddToWallet(Prefs().GetInt(keys::Coins, 0), 1));
    if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
    engine().Instantiate(coinPart, self->position(), self->rotationZ());
    if (h) h->CoinPlayMethod();
  }
  engine().Destroy(self);
}

}  // namespace bb
