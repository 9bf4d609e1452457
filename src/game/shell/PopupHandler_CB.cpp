#include "game/shell/PopupHandler_CB.h"

#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void PopupHandler_CB::Start() {
  showingRatePopup = false;
  if (Prefs().GetInt(keys::AppRate, 0) == 1) return;
  ratePopupCount = Prefs().GetInt(keys::ratePopupCount, 1);
  if (ratePopupCount % 3 == 0) {
    turn_.Want(rateUsPopUp.get());  // once nothing else is open and no finger is down
    showingRatePopup = true;
  }
  // A damaged count at the top of the range stays there instead of wrapping round.
  Prefs().SetInt(keys::ratePopupCount, SaturatingAdd(ratePopupCount, 1));
}

void PopupHandler_CB::Update() { turn_.Poll(engine()); }

void PopupHandler_CB::RateUs() {
  if (onPhone)
    engine().OpenURL(storePagePrefix + appIdentifier);
  else if (AdsManager::Instance)
    engine().OpenURL(AdsManager::Instance->RateUsLink());
  Prefs().SetInt(keys::AppRate, 1);
}

}  // namespace bb
