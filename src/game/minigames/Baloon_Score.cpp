/*
 * Closes a round by comparing its pops with the stored best. The counters come from the balloon
 * handler and count as zero without one; the coins are shown whether or not the best was beaten.
 */
#include "game/minigames/Baloon_Score.h"

#include <string>

#include "game/minigames/Baloon_Handler.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
void Show(const Ref<Text>& label, int value) {
  if (label) label->text = std::to_string(value);
}
}  // namespace

void Baloon_Score::Start() {
  instance = this;
  Show(HighScore, Prefs().GetInt(keys::Score, 0));
}

void Baloon_Score::OnCheckLevelFailed() {
  Baloon_Handler* h = Baloon_Handler::instance.get();
  const int popped = h ? h->maxPop : 0;
  // The comparison is strict: equalling the best, say 12 against 12, takes the other branch and
  // stores nothing.
  if (Prefs().GetInt(keys::Score, 0) < popped) {
    Prefs().SetInt(keys::Score, popped);
    Show(BestScore, popped);
    Show(CurrentScore, popped);
    SetShown(bestObj, true);
    SetShown(HighScoreobj, false);
  } else {
    SetShown(currentObj, true);
    Show(CurrentScore, popped);
    SetShown(HighScoreobj, true);
  }
  Show(CoinsScore, h ? h->EarnCoin : 0);
}

}  // namespace bb
