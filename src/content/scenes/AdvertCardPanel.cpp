// The advert card of the local advertising stand-in: a bright little scene
// with a rocking car and pulsing balloons, a bar that runs over the watch
// time, then a big close button. Drawn by the game; nothing is fetched.
#include "content/CarCatalogue.h"
#include "content/scenes/RewardPanels.h"
#include "game/ads/AdvertCard.h"
#include "platform/Animation.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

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
