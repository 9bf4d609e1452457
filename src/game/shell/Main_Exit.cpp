/*
 * Hides the privacy notice at start once OnAccept has stored pp as 1, and opens the exit question
 * on the back key.
 */
#include "game/shell/Main_Exit.h"

#include "game/ads/AdsManager.h"
#include "game/save/Keys.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

void Main_Exit::Start() {
  // Any value but 1 leaves the notice as the scene set it.
  if (Prefs().GetInt(keys::pp, 0) == 1) SetShown(privacyPolicy, false);
}

void Main_Exit::Update() {
  if (engine().input().BackKeyDown()) SetShown(Exit, true);
}

void Main_Exit::Rate_Us() { engine().OpenURL(storePage); }

void Main_Exit::VisitWeb() {
  if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
}

void Main_Exit::OnAccept() {
  SetShown(privacyPolicy, false);
  Prefs().SetInt(keys::pp, 1);
}

void Main_Exit::OnClickYes() { engine().Quit(); }

}  // namespace bb
