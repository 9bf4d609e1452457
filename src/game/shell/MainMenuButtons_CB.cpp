/*
 * Shows the privacy notice at start until its stored flag is set, and lets the release of the back
 * key open one panel or close the open one. Both use ispanel: Start and Update set it, ClosePanel
 * clears it, and Update reads it to choose between closing and opening.
 */
#include "game/shell/MainMenuButtons_CB.h"

#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void MainMenuButtons_CB::Start() {
  if (Prefs().GetInt(keys::privacy, 0) == 0) {
    SetShown(GDPRPanel, true);
    ispanel = true;
  }
}

void MainMenuButtons_CB::Update() {
  if (!engine().input().BackKeyUp()) return;
  if (ispanel) {
    ClosePanel();
    // Returning here keeps one press from closing a panel and opening the next.
    return;
  }
  ispanel = true;
  // A stored rateus of 0 brings up RateUs; any other value brings up ExistPanel.
  SetShown(Prefs().GetInt(keys::rateus, 0) != 0 ? ExistPanel : RateUs, true);
}

void MainMenuButtons_CB::ClosePanel() {
  SetShown(RateUs, false);
  SetShown(ExistPanel, false);
  ispanel = false;
}

void MainMenuButtons_CB::CloseGDPRPanel() {
  Prefs().SetInt(keys::privacy, 1);
  SetShown(GDPRPanel, false);
}

void MainMenuButtons_CB::ExitApplication() { engine().Quit(); }

void MainMenuButtons_CB::MoreGames() {
  if (AdsManager::Instance) engine().OpenURL(AdsManager::Instance->MoreGames());
}

void MainMenuButtons_CB::RateUsLink() {
  if (AdsManager::Instance) engine().OpenURL(AdsManager::Instance->RateUsLink());
}

void MainMenuButtons_CB::PrivacyPolicyLink() {
  if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

}  // namespace bb
