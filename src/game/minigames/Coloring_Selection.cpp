/*
 * Stores the picked number, plays the click and clears the back button and achievements off the
 * screen.
 */
#include "game/minigames/Coloring_Selection.h"

#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

void Coloring_Selection::Start() {
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
}

void Coloring_Selection::OnChechColoring(int a) {
  TextureValue = a;
  if (GameObject* sm = engine().Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
  SetShown(back, false);
  // Its picture and first child are hidden while the object itself stays active; without such an
  // object nothing happens.
  if (GameObject* achievements = engine().Find("Achievements Button")) {
    if (auto* img = achievements->GetComponent<Image>()) img->SetEnabled(false);
    if (GameObject* first = achievements->GetChild(0)) first->SetActive(false);
  }
}

}  // namespace bb
