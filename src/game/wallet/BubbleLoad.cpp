#include "game/wallet/BubbleLoad.h"

#include <string>

#include "game/save/Keys.h"
#include "game/tracks/Switch_GamePlay.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void BubbleLoad::Awake() { instance = this; }

void BubbleLoad::OnEnable() {
  if (cointText1) cointText1->text.assign(1, '0');  // assign(): g++ 12 warns wrongly on a literal here
  Prefs().SetInt(keys::Coinstemp, 0);
}

void BubbleLoad::Start() {
  coinCount = Prefs().GetInt(keys::Coins, 0);
  BubbleCount = 0;
  Iswin = true;
  if (Switch_GamePlay::instance) Switch_GamePlay::instance->tempCoinAdd = 0;
  if (cointText1) cointText1->text.assign(1, '0');  // assign(): g++ 12 warns wrongly on a literal here
}

void BubbleLoad::ShowRunCoins() {
  Iswin = false;
  if (cointText) cointText->text = std::to_string(Prefs().GetInt(keys::Coinstemp, 0));
  if (cointText1) cointText1->text.assign(1, '0');  // assign(): g++ 12 warns wrongly on a literal here
}

Routine BubbleLoad::pointLoadBubble() {
  OnCheckUiObjecteDisable();
  if (Iswin) {
    co_await WaitSeconds(0.1);
    ShowRunCoins();
  }
  if (BubbleCount >= 10) ShowRunCoins();
}

void BubbleLoad::OnCheckUiObjecteDisable() {
  for (auto& o : UiObject)
    if (o) o->SetActive(false);
}

void BubbleLoad::OnCheckUiObjecteEnable() {
  for (auto& o : UiObject)
    if (o) o->SetActive(true);
}

}  // namespace bb
