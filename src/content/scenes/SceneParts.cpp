#include "content/scenes/SceneParts.h"

#include "game/app/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "platform/AudioSource.h"
#include "platform/Sprite.h"

namespace bb {

AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
  GameObject* o = e.CreateObject(name, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  return s;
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
