/*
 * Builds the buttons screens share by pairing a visible picture button with a component that does
 * the work. For back and home, that component sits on a separate logic object made without a
 * parent, and the button's handler reaches it through a Ref tested at each press. The "not yet"
 * answer is attached to the target itself.
 */
#include "content/scenes/SharedButtons.h"

#include "content/UiKit.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedSounds.h"
#include "game/effects/NotYetAnswer.h"
#include "game/navigation/BackHome.h"
#include "game/navigation/Back_ToMainPage.h"
#include "platform/AudioSource.h"
#include "platform/Ui.h"

namespace bb {

Button* ScreenBackButton(Engine& e, GameObject* canvas, const std::string& scene, bool adPlay) {
  GameObject* o = e.CreateObject("BackButtonLogic");
  auto* back = o->AddComponent<Back_ToMainPage>();
  back->SceneString = scene;
  back->adPlay = adPlay;
  Ref<Back_ToMainPage> b = back;
  Button* button = ui::PictureButton(e, canvas, "BackButton", "Icon_Back", ui::At(0, 1, 110, -110, 170, 170),
                                     [b] { if (b) b->OnClickBackToHome(); });
  // Presence of this component on the button's object is what ties the button to the back key;
  // HomeButton adds none.
  button->gameObject()->AddComponent<ClickOnBackKey>();
  return button;
}

Button* HomeButton(Engine& e, GameObject* canvas) {
  GameObject* o = e.CreateObject("HomeButtonLogic");
  Ref<BackHome> home = o->AddComponent<BackHome>();
  // With the same anchor and size as the back button, x 300 against 110 leaves a gap of 300 - 110
  // - 170 = 20.
  return ui::PictureButton(e, canvas, "HomeButton", "Icon_Home", ui::At(0, 1, 300, -110, 170, 170),
                           [home] { if (home) home->LoadHome(); });
}

GameObject* BackButton(Engine& e, GameObject* canvas, const std::string& scene) {
  return ScreenBackButton(e, canvas, scene)->gameObject();
}

// Callers may refine the returned component afterwards, as AnswerWithoutAdvert does with
// `unlessUsable`.
NotYetAnswer* AnswerNotYet(Engine& e, GameObject* target, GameObject* wobble, GameObject* why) {
  if (auto* image = target->GetComponent<Image>()) image->raycastTarget = true;
  auto* answer = target->AddComponent<NotYetAnswer>();
  answer->wobble = wobble;
  answer->why = why;
  answer->sound = AddSound(e, target, target->name + "_NotYet", "boing");
  return answer;
}

}  // namespace bb
