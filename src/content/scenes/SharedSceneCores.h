// The objects a screen of each kind starts with: a driving screen's camera
// and gameplay manager, a menu screen's camera, music and sky, a mini-game's
// camera and sounds.
#pragma once

#include "platform/Engine.h"

namespace bb {

class AudioSource;
class GameManager;

struct SceneCore {
  GameObject* camera = nullptr;
  GameManager* manager = nullptr;
  AudioSource* coinSound = nullptr;
};
SceneCore BuildSceneCore(Engine& e);

// Pieces every menu screen has: the camera, the click-sound object, the
// menu music, the advert door and the sky of map `skyMap` behind the
// screen's canvas (returned).
GameObject* BuildMenuCore(Engine& e, int skyMap);

// Camera looking at a 25 x 14 world view round the origin, "Sound_Manager" and the menu music.
GameObject* BuildMiniGameCore(Engine& e, Color sky);

}  // namespace bb
