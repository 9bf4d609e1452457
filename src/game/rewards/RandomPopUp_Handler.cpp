#include "game/rewards/RandomPopUp_Handler.h"

#include "game/ads/AdsManager.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/GifPlayAnimation_Controller.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void RandomPopUp_Handler::OnEnable() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  instance = this;
  OnChechRandomPopup();
}

// The chosen pop-up waits its turn: nothing else over the screen, no finger down.
void RandomPopUp_Handler::Update() { turn_.Poll(engine()); }

void RandomPopUp_Handler::OnChechRandomPopup() {
  const int v = Prefs().GetInt(keys::RandomSelected);
  switch (v) {
    case 3:
      turn_.Want(RateUs.get());
      break;
    case 4:
      // The gift box waits for the gift timer; the cycle moves on either way.
      if (GiftTimeLeft() <= 0) turn_.Want(GifBox.get());
      break;
    default:
      break;
  }
  Prefs().SetInt(keys::RandomSelected, v == 6 ? 1 : SaturatingAdd(v, 1));
}

int RandomPopUp_Handler::GiftTimeLeft() {
  // The timer the gift box starts, asked now: the stored time left is only
  // as fresh as its last tick, which may be from long ago.
  auto* boxes = GifBox ? GifBox->GetComponent<GifPlayAnimation_Controller>() : nullptr;
  auto* timer = boxes && boxes->GifTimerCall ? boxes->GifTimerCall->GetComponent<Claimed_Controller1>() : nullptr;
  return timer ? timer->SecondsLeft() : Prefs().GetInt(keys::RemainingTime);
}

void RandomPopUp_Handler::CommonCross() {
  if (Prefs().GetInt(keys::CarSelection) != 6) return;
  engine().LoadSceneAsync("Car_Selection");
  // Without the reset the next close would load the garage again.
  Prefs().SetInt(keys::CarSelection, 0);
}

}  // namespace bb
