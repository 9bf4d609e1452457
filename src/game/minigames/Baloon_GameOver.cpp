#include "game/minigames/Baloon_GameOver.h"

#include "game/minigames/Baloon_Handler.h"
#include "game/minigames/Baloon_Score.h"
#include "platform/Collider2D.h"
#include "platform/TweenShortcuts.h"

namespace bb {

void Baloon_GameOver::OnTriggerEnter(Collider2D& other) {
  if (other.gameObject()->tag != "Player") return;
  Baloon_Handler* h = Baloon_Handler::instance.get();
  // Only the first balloon ends the game: a second one within the 0.3 s
  // before the line hides would score the game twice.
  if (h && !h->isBaloon) return;
  SetShown(GameOver, true);
  if (h) h->isBaloon = false;
  if (GameOverbg) {
    GameOverbg->SetActive(true);
    DoScale(*GameOverbg, 1.0f, 1);
  }
  Invoke([this] { OncheckLevel(); }, 0.3, "OncheckLevel");
}

void Baloon_GameOver::OncheckLevel() {
  if (Baloon_Score::instance) Baloon_Score::instance->OnCheckLevelFailed();
  gameObject()->SetActive(false);
}

}  // namespace bb
