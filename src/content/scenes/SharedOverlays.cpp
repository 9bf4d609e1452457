#include "content/scenes/SharedOverlays.h"

#include <string>

#include "content/CarCatalogue.h"
#include "content/UiKit.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdvertCard.h"
#include "game/rewards/PopupTurn.h"
#include "game/save/SaveWarning.h"
#include "game/shell/ParentalGate.h"
#include "game/shell/ScreenTime.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

ParentalGate* BuildParentalGate(Engine& e, GameObject* canvas) {
  GameObject* root = ui::Fill(e, canvas, "ParentalGate", Color::Hex(0x102040, 0.82f));
  root->tag = kPopupTag;
  root->GetComponent<Image>()->raycastTarget = true;  // nothing behind it can be touched
  auto* gate = root->AddComponent<ParentalGate>();
  ui::Picture(e, root, "GatePanel", "Panel", ui::At(0.5f, 0.5f, 0, 0, 1600, 760))->type = ImageType::Sliced;
  Ref<ParentalGate> g = gate;
  const float xs[2] = {-520, 520};
  for (int i = 0; i < 2; ++i) {
    const std::string n = i == 0 ? "A" : "B";
    Image* ring = ui::Picture(e, root, "GateRing" + n, "Gate_Ring", ui::At(0.5f, 0.5f, xs[i], 0, 380, 380));
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->raycastTarget = false;
    auto* spot = ui::HoldButton(e, root, "GateSpot" + n, "Gate_Spot", ui::At(0.5f, 0.5f, xs[i], 0, 300, 300),
                                [g, i] { if (g) g->SetHeld(i, true); }, [g, i] { if (g) g->SetHeld(i, false); });
    (i == 0 ? gate->spotA : gate->spotB) = spot->gameObject();
    (i == 0 ? gate->progressA : gate->progressB) = ring;
  }
  ui::PictureButton(e, root, "GateClose", "Icon_Close", ui::At(0.5f, 0.5f, 700, 290, 160, 160),
                    [g] { if (g) g->Cancel(); });
  root->SetActive(false);
  return gate;
}

GameObject* AddSaveWarning(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "SaveWarning", 1000);
  // Top middle, small and out of the way of every button; taps pass through.
  Image* icon = ui::Picture(e, canvas, "SaveWarningIcon", "Icon_SaveWarning", ui::At(0.5f, 1, 0, -46, 72, 72));
  icon->raycastTarget = false;
  icon->gameObject()->SetActive(false);
  canvas->AddComponent<SaveWarning>()->icon = icon->gameObject();
  e.DontDestroyOnLoad(canvas);
  return canvas;
}

// The rest picture of the grown-ups' screen-time limit, over every screen:
// a little car asleep under the moon, z's floating up, a lullaby, and no
// word at all. Only a grown-up's button in the corner, through the
// parental gate, leads on: to 15 more minutes or to the end of the limit
// for today.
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

// The advert card of the local advertising stand-in: a bright little scene
// with a rocking car and pulsing balloons, a bar that runs over the watch
// time, then a big close button. Drawn by the game; nothing is fetched.
namespace {
void Rock(GameObject* o, AnimationKind kind, float amount, float speed) {
  auto* a = o->AddComponent<SimpleAnimation>();
  a->kind = kind;
  a->amount = amount;
  a->speed = speed;
  a->unscaledTime = true;  // the card also plays over a paused race
}
}  // namespace

GameObject* AddAdvertCard(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "AdvertCard", 950);
  auto* card = canvas->AddComponent<AdvertCard>();
  GameObject* backdrop = ui::Fill(e, canvas, "AdvertBackdrop", Color{0.06f, 0.05f, 0.14f, 0.78f});
  card->card = backdrop;

  Image* panel = ui::Picture(e, backdrop, "AdvertPanel", "Panel", At(0.5f, 0.5f, 0, 0, 1240, 800));
  panel->preserveAspect = false;
  panel->type = ImageType::Sliced;
  Image* scene = ui::Picture(e, panel->gameObject(), "AdvertScenery", "Advert_Scene", At(0.5f, 0.5f, 0, 40, 1120, 630));
  scene->preserveAspect = false;
  GameObject* sceneObject = scene->gameObject();
  const auto& cars = Cars();
  const float carX[] = {-300, 40, 360};
  const int carIndex[] = {5, 30, 61};
  for (int i = 0; i < 3; ++i) {
    Image* car = WholeCarPicture(e, sceneObject, "AdvertCar" + std::to_string(i), At(0.5f, 0, carX[i], 110, 300, 150));
    car->sprite = cars[static_cast<std::size_t>(carIndex[i])].picture;
    Rock(car->gameObject(), AnimationKind::Swing, 4, 1.4f + 0.3f * static_cast<float>(i));
  }
  for (int i = 0; i < 4; ++i) {
    Image* b = ui::Picture(e, sceneObject, "AdvertBalloon" + std::to_string(i), "Balloon_" + std::to_string(i),
                           At(0.5f, 1, -420.0f + 280.0f * static_cast<float>(i), -150, 120, 160));
    Rock(b->gameObject(), AnimationKind::Pulse, 0.08f, 0.8f + 0.2f * static_cast<float>(i));
  }

  // The watch bar: a child sees the card will end.
  Image* barBack = ui::Picture(e, panel->gameObject(), "AdvertWatch", "Bar_Back", At(0.5f, 0, 0, 50, 900, 44));
  barBack->preserveAspect = false;
  Image* bar = ui::Picture(e, barBack->gameObject(), "AdvertWatchFill", "Bar_Fill", At(0.5f, 0.5f, 0, 0, 900, 44));
  bar->preserveAspect = false;
  bar->type = ImageType::Filled;
  bar->fillAmount = 0;
  card->watchBar = bar;

  // A gift on the card of an advert that pays something.
  Image* gift = ui::Picture(e, panel->gameObject(), "AdvertReward", "Icon_Gift", At(0, 1, 40, -40, 170, 170));
  Rock(gift->gameObject(), AnimationKind::Pulse, 0.1f, 1.2f);
  card->rewardMark = gift->gameObject();

  Button* close = ui::PictureButton(e, panel->gameObject(), "AdvertClose", "Icon_Close", At(1, 1, -30, -30, 230, 230),
                                    [card] { card->Close(); });
  auto* pop = close->gameObject()->AddComponent<TweenAnimation>();
  pop->from = {0.3f, 0.3f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.4f;
  pop->unscaled = true;
  close->gameObject()->SetActive(false);
  card->closeButton = close->gameObject();

  backdrop->SetActive(false);
  e.DontDestroyOnLoad(canvas);
  return canvas;
}

}  // namespace bb
