// The first screen: the logo on a sunny sky, then the race.
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/SceneHelpers.h"
#include "game/app/AdsManager.h"
#include "platform/Animation.h"
#include "platform/Sprite.h"

namespace bb {

void BuildSplash(Engine& e) {
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -15};
  cam->AddComponent<Camera>()->background = Color::Hex(0x8fd8ff);
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ui::Picture(e, canvas, "Sky", "BG_City_Sky", ui::At(0.5f, 0.5f, 0, 0, 1920, 1080))->preserveAspect = false;
  Image* logo = ui::Picture(e, canvas, "Logo", "Logo", ui::At(0.5f, 0.5f, 0, 60, 1000, 500));
  auto* pulse = logo->gameObject()->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::PopIn;
  pulse->speed = 1.5f;
  e.CreateObject("Next")->AddComponent<LoadSceneAfter>()->scene = "GamePlay";
}

}  // namespace bb
