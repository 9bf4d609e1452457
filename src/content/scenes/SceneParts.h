// Pieces every driving scene has: the camera, the click-sound object and the
// gameplay manager with its sounds.
#pragma once

#include <string>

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

// The save-warning picture over every screen (kept across scene loads),
// shown only while progress cannot be saved.
GameObject* AddSaveWarning(Engine& e);

// A sound source on a new child object.
AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop = false);

}  // namespace bb
