// The loading screen: the road springs up, a little car drives in and
// brakes, the title letters drop in with a boing each, then the bar fills
// while the main page loads behind it.
#include <string>
#include <string_view>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/MenuComponents.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/ads/LoadScreenWithNativeAd_CB.h"
#include "game/effects/LoopRotate.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingHandeler_CB1Custom.h"
#include "game/shell/WheelRot.h"
#include "platform/AudioSource.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

// One world unit is one layout pixel at this distance (vertical field of view 60).
constexpr float kPixelDepth = 935.3f;

GameObject* WorldSprite(Engine& e, GameObject* parent, const std::string& name, const std::string& picture, Vec3 at,
                        Vec2 size, int order) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = at;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = picture;
  s->size = size;
  s->sortingOrder = order;
  return o;
}

}  // namespace

void BuildLoading(Engine& e) {
  e.SetPictureRate(kMenuPictureRate);
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -kPixelDepth};
  cam->AddComponent<Camera>()->background = Color::Hex(0x8FD8FF);
  AddClickSounds(e);
  e.CreateObject("Loading")->AddComponent<Loading>();

  // Clouds far behind, and the car (world, so its rumble can shake it).
  WorldSprite(e, nullptr, "Hills", "BG_Country_Far", {0, -150, 0}, {2400, 600}, -10);
  GameObject* body = WorldSprite(e, nullptr, "CarBody", "Loading_Car", {1400, -190, 0}, {512, 256}, 2);
  const Vec3 wheelAt[3] = {{-150, -100, 0}, {150, -100, 0}, {238, 10, 0}};  // rear, front, the spare
  const float wheelSize[3] = {118, 118, 84};
  GameObject* wheels[3];
  for (int i = 0; i < 3; ++i)
    wheels[i] = WorldSprite(e, body, "Wheel" + std::to_string(i), "Wheel", wheelAt[i], {wheelSize[i], wheelSize[i]}, 3);

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  Image* road = ui::Picture(e, canvas, "Road", "Road_Strip", ui::At(0.5f, 0, 0, -200, 2000, 220));
  road->preserveAspect = false;
  road->gameObject()->SetActive(false);

  // The title, word by word (a boing each), waiting above the screen.
  GameObject* title = ui::Group(e, canvas, "Title", ui::At(0.5f, 1, 0, -230, 1500, 200));
  std::vector<Ref<RectTransform>> allText;
  float x = -690;
  for (const char* word : {"Beep", "Beep", "Road"}) {
    const float width = 115.0f * static_cast<float>(std::string_view(word).size());
    const std::string name = "Word" + std::to_string(allText.size() + 1) + "_" + word;
    GameObject* group = ui::Group(e, title, name, ui::At(0.5f, 0.5f, x - 57.5f + width / 2, 900, width, 188));
    for (std::size_t i = 0; word[i] != 0; ++i) {
      const std::string letter = std::string("Letter_") + word[i];
      ui::Picture(e, group, letter, letter, ui::At(0.5f, 0.5f, 115.0f * static_cast<float>(i) + 57.5f - width / 2, 0, 150, 188));
    }
    group->SetActive(false);
    allText.emplace_back(group->GetComponent<RectTransform>());
    x += width + 50;
  }

  // The bar: its frame fades in, its fill is the loader's.
  bb::Slider* bar = ui::Bar(e, canvas, "LoadingBar", ui::At(0.5f, 0.5f, 0, 40, 900, 70));
  Image* frame = bar->GetComponent<Image>();
  frame->color.a = 0;
  Ref<Image> fill = bar->fill;
  bar->SetEnabled(false);  // the loader sets the fill itself
  fill->fillAmount = 0;
  Image* spinner = ui::Picture(e, canvas, "Spinner", "Wheel", ui::At(0.5f, 0.5f, 0, 40, 110, 110));
  spinner->gameObject()->AddComponent<LoopRotate>();

  GameObject* loaderObject = e.CreateObject("Loader", canvas);
  auto* loader = loaderObject->AddComponent<LoadingHandeler_CB1Custom>();
  loader->sceneUnloking = SceneUnlocking1::FromSceneString;
  loader->sceneName = "Main_Page";
  loader->slider = fill;
  loaderObject->SetActive(false);

  GameObject* advert = ui::Group(e, canvas, "NativeAdSlot", ui::At(1, 0, -260, 200, 400, 300));
  advert->AddComponent<LoadScreenWithNativeAd_CB>();

  GameObject* sounds = e.CreateObject("LoadingSounds");
  auto* car = body->AddComponent<WheelRot>();
  for (GameObject* w : wheels) car->AllWheels.emplace_back(w);
  car->Body = body;
  car->Road = road->GetComponent<RectTransform>();
  car->AllText = allText;
  car->Bar = frame;
  car->BoingSound = AddSound(e, sounds, "Boing", "boing");
  car->BrakeSound = AddSound(e, sounds, "Brake", "brake");
  car->EngineSound = AddSound(e, sounds, "Engine", "car_arrive");
  car->loadObj = spinner->gameObject();
  car->LoadingHandeler_CB1Custom_ = loader;
  // A touch anywhere (over everything, unseen), as the finger goes down,
  // loads the main page and lets it in as soon as it is loaded; the loader is
  // switched on with it, so its bar shows the load.
  GameObject* tap = ui::Fill(e, canvas, "LoadingTap");
  tap->AddComponent<Image>()->color = Color::Clear();
  auto* press = tap->AddComponent<PointerEvents>();
  Ref<WheelRot> carRef = car;
  Ref<GameObject> loaderRef = loaderObject;
  press->onDown.push_back([carRef, loaderRef] {
    SetShown(loaderRef, true);
    if (carRef) carRef->OnPress();
  });
  auto* driveIn = body->AddComponent<MiniCarDriveIn>();
  driveIn->car = car;
  driveIn->SetEnabled(false);
  car->minicar = driveIn;
}

}  // namespace bb
