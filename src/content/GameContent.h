// Everything the scene author made: scenes, templates, resources, sounds.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Picture.h"

namespace bb {

class AudioDevice;
class Engine;
class SoundBank;

// Registers every scene (in build order) and every resource of the game, and
// tells the engine the pictures' sizes. Returns the source of the pictures
// for the renderer, drawn at the scale it asks for: a picture drawn to learn
// its size (at the scale last asked for) is handed over, not drawn again.
ScaledPictureSource RegisterGame(Engine& engine);
// Synthesises the game's clips, loads them into the device (if any) and
// returns the bank that names them; the engine is told to use both.
std::unique_ptr<SoundBank> LoadSounds(Engine& engine, AudioDevice* device);
// The game's pictures by name (drawn on first use by the renderer), at
// `scale` times their size.
Picture GamePicture(const std::string& name, float scale = 1);

}  // namespace bb
