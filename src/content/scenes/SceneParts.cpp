#include "content/scenes/SceneParts.h"

#include "content/UiKit.h"
#include "game/app/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/save/SaveWarning.h"
#include "platform/AudioSource.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
  GameObject* o = e.CreateObject(name, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  return s;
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

SceneCore BuildSceneCore(Engine& e) {
  SceneCore core;
  core.camera = e.CreateObject("Main Camera");
  core.camera->tag = "MainCamera";
  core.camera->localPosition = {0, 3, -15};
  auto* cam = core.camera->AddComponent<Camera>();
  cam->fieldOfView = 50;
  core.camera->AddComponent<SmoothFollow2D>();

  GameObject* sm = e.CreateObject("Sound_Manager");
  sm->AddComponent<AudioSource>();
  sm->AddComponent<Sound_Effect>()->Click_Sound = {"click"};

  GameObject* gmObject = e.CreateObject("GameManager");
  gmObject->tag = "GameManager";
  core.manager = gmObject->AddComponent<GameManager>();
  core.coinSound = AddSound(e, gmObject, "CoinSound", "coin");
  core.manager->coinSound = core.coinSound;
  core.manager->crowd = AddSound(e, gmObject, "Crowd", "cheer");
  return core;
}

}  // namespace bb
