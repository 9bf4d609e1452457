/*
 * Runs the main page's buttons and back key, nearly all of them answering with a click sound.
 * Start resets the marks of an earlier game and launches Load_PopUp, which hides an accepted
 * privacy notice and later swaps the moving More image for a still one. Acceptance is kept in the
 * store, so it holds for later visits.
 */
#include "game/shell/Main_Page.h"

#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/save/Keys.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

void Main_Page::Start() {
  instance = this;
  Prefs().SetInt(keys::GamePlayNext, 0);
  // IsEndless is static, so without this an earlier endless choice would carry over.
  GameManager::IsEndless = false;
  StartRoutine(Load_PopUp());
}

Routine Main_Page::Load_PopUp() {
  if (Prefs().GetInt(keys::PrivacyPolicy, 0) == 1) SetShown(privacy_policy, false);
  co_await WaitSeconds(7.2);
  // Checked after the wait, as the image may have gone in those 7.2 seconds.
  if (!More) co_return;
  if (auto* animation = More->GetComponent<SimpleAnimation>()) animation->SetEnabled(false);
  More->sprite = MoreSprite;
}

void Main_Page::Update() {
  if (engine().canQuit() && engine().input().BackKeyDown()) SetShown(Exit, true);
}

void Main_Page::ClickSound() { PlayClickSound(engine()); }

void Main_Page::OnClickPlayBtn() {
  engine().LoadSceneAsync(SceneString);
  ClickSound();
}

void Main_Page::OnClickMore_Game() {
  if (AdsManager::Instance) engine().OpenURL(AdsManager::Instance->MoreGames());
  ClickSound();
}

void Main_Page::OnClickRate_Us() {
  if (AdsManager::Instance) engine().OpenURL(AdsManager::Instance->RateUsLink());
  ClickSound();
}

void Main_Page::Vist_Web() {
  if (AdsManager::Instance) AdsManager::Instance->VisitPrivacyPolicy();
  // Opening the policy also counts as acceptance for the next Start; the notice on screen stays up
  // until OnclickAccept.
  Prefs().SetInt(keys::PrivacyPolicy, 1);
  ClickSound();
}

void Main_Page::OnclickAccept() {
  SetShown(privacy_policy, false);
  Prefs().SetInt(keys::PrivacyPolicy, 1);
  ClickSound();
}

void Main_Page::privacy_policyFunction() {
  SetShown(privacy_policy, true);
  ClickSound();
}

void Main_Page::OnclickLater() {
  SetShown(Rate_us, false);
  ClickSound();
}

void Main_Page::OnClickNo() {
  SetShown(Exit, false);
  ClickSound();
}

void Main_Page::OnClickyes() { engine().Quit(); }

}  // namespace bb
