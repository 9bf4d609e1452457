#include "game/wallet/CoinAdd_Controller.h"

#include <string>

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

int TrackCoinScore(bool endless) { return endless ? 10 : 20; }

void CoinAdd_Controller::OnTriggerEnter(Collider2D&) {
  // Several fixtures of one car touch in the same step: the first one takes it.
  if (!gameObject()->activeInHierarchy()) return;
  if (!OnStart) {
    BubbleLoad* display = BubbleLoad::instance.get();
    if (display && display->coinAudio) display->coinAudio->Play();
    tempInt = AddToStored(Prefs(), keys::Coinstemp, score);
    if (display && display->cointText1) display->cointText1->text = std::to_string(tempInt);
    SetShown(extraCoin, false);
  }
  gameObject()->SetActive(false);
}

}  // namespace bb
