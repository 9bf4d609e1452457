// The rest picture of the grown-ups' screen-time limit, over every screen:
// a little car asleep under the moon, z's floating up, a lullaby, and no
// word at all. Only a grown-up's button in the corner, through the
// parental gate, leads on: to 15 more minutes or to the end of the limit
// for today.
#include "content/UiKit.h"
#include "content/scenes/SceneHelpers.h"
#include "content/scenes/SceneParts.h"
#include "game/rewards/PopupTurn.h"
#include "game/shell/ParentalGate.h"
#include "game/shell/ScreenTime.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"

namespace bb {

using ui::At;

GameObject* AddRestCover(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "RestCover", 990);
  auto* rest = canvas->AddComponent<ScreenTime>();
  Ref<ScreenTime> r = rest;

  GameObject* cover = ui::Fill(e, canvas, "RestPicture", Color::Hex(0x0E1740));
  cover->tag = kPopupTag;  // no offer comes over it
  cover->GetComponent<Image>()->raycastTarget = true;  // nothing behind it can be touched
  Image* scene = ui::Picture(e, cover, "RestScene", "Rest_Scene", At(0.5f, 0.5f, 0, 0, 1920, 1080));
  scene->preserveAspect = false;
  scene->raycastTarget = false;
  const float zs[3][3] = {{190, 40, 80}, {270, 150, 105}, {360, 270, 130}};
  for (int i = 0; i < 3; ++i) {
    Image* z = ui::Picture(e, cover, "RestZ" + std::to_string(i), "Rest_Z", At(0.5f, 0.5f, zs[i][0], zs[i][1], zs[i][2], zs[i][2]));
    z->raycastTarget = false;
    auto* bob = z->gameObject()->AddComponent<SimpleAnimation>();
    bob->kind = AnimationKind::Bob;
    bob->amount = 14;
    bob->speed = 0.5f + 0.15f * static_cast<float>(i);
    bob->unscaledTime = true;
  }

  // For grown-ups: the gate, then a choice in words.
  ui::PictureButton(e, cover, "RestGrownUps", "Icon_GrownUps", At(1, 0, -130, 130, 170, 170), [r] {
    if (r) r->AskGrownUp();
  });
  GameObject* choices = ui::Fill(e, cover, "RestChoices", Color::Hex(0x102040, 0.7f));
  choices->GetComponent<Image>()->raycastTarget = true;
  ui::Picture(e, choices, "RestChoicesPanel", "Panel", At(0.5f, 0.5f, 0, 0, 1400, 640))->type = ImageType::Sliced;
  ui::WordButton(e, choices, "RestMoreMinutes", "15 more minutes", At(0.5f, 0.5f, -320, -20, 560, 220), 56, "Button_Green",
                 [r] { if (r) r->MoreMinutes(); });
  ui::WordButton(e, choices, "RestUntilTomorrow", "Until tomorrow", At(0.5f, 0.5f, 320, -20, 560, 220), 56, "Button_Blue",
                 [r] { if (r) r->UntilTomorrow(); });
  GameObject* close = ui::PictureButton(e, choices, "RestChoicesClose", "Icon_Close", At(0.5f, 0.5f, 610, 230, 160, 160),
                                        [choices] { choices->SetActive(false); })->gameObject();
  choices->SetActive(false);

  rest->cover = cover;
  rest->choices = choices;
  rest->music = AddSound(e, canvas, "RestMusic", "music_rest", true);
  rest->gate = BuildParentalGate(e, canvas);

  // The back key: closes the gate or the choices, else asks for the gate. The rest stays.
  auto* back = cover->AddComponent<BackKeyTaps>();
  back->takesKey = true;
  for (GameObject* o : {rest->gate->gameObject()->FindChild("GateClose"), close, cover->FindChild("RestGrownUps")})
    if (o) back->buttons.push_back(o->GetComponent<Button>());

  cover->SetActive(false);
  e.DontDestroyOnLoad(canvas);
  return canvas;
}

}  // namespace bb
