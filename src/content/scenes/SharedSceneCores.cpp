/*
 * Three builders set up the base of a driving, menu or mini-game screen, and each returns what its
 * caller goes on to build with: the camera with the manager and coin sound, the canvas, or the
 * camera alone. The menu and mini-game builders begin with AdsManager::Ensure and add the menu
 * music; the driving one does neither.
 */
#include "content/scenes/SharedSceneCores.h"

#include "content/UiKit.h"
#include "content/scenes/SharedSkies.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "platform/AudioSource.h"
#include "platform/Sprite.h"

namespace bb {

SceneCore BuildSceneCore(Engine& e) {
  SceneCore core;
  core.camera = e.CreateObject("Main Camera");
  core.camera->tag = "MainCamera";
  core.camera->localPosition = {0, 3, -15};
  auto* cam = core.camera->AddComponent<Camera>();
  cam->fieldOfView = 50;
  core.camera->AddComponent<SmoothFollow2D>();

  AddClickSounds(e);

  GameObject* gmObject = e.CreateObject("GameManager");
  gmObject->tag = "GameManager";
  core.manager = gmObject->AddComponent<GameManager>();
  core.coinSound = AddSound(e, gmObject, "CoinSound", "coin");
  // The caller and the manager hold the same source, so a change made through either pointer
  // reaches both.
  core.manager->coinSound = core.coinSound;
  core.manager->crowd = AddSound(e, gmObject, "Crowd", "cheer");
  return core;
}

GameObject* BuildMenuCore(Engine& e, int skyMap) {
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -15};
  cam->AddComponent<Camera>()->background = Color::Hex(0x8fd8ff);
  AddClickSounds(e);
  AddMenuMusic(e);
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ScreenSky(e, canvas, "Sky", skyMap);
  return canvas;
}

GameObject* BuildMiniGameCore(Engine& e, Color sky) {
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -15};
  auto* c = cam->AddComponent<Camera>();
  // From 15 units away, 50 degrees takes in 2 * 15 * tan(25), about 14 world units from top to
  // bottom.
  c->fieldOfView = 50;
  c->background = sky;
  // Replaces the one-sound list AddClickSounds has just set.
  AddClickSounds(e)->Effect_Sound = {"boing", "pop"};
  AddMenuMusic(e);
  return cam;
}

}  // namespace bb
