// Everything the scene author made: scenes, templates, resources, sounds.
#pragma once

#include <memory>
#include <string>

#include "platform/Picture.h"

namespace bb {

class AudioDevice;
class Engine;
class SoundBank;

// Registers every scene (in build order) and every resource of the game.
void RegisterGame(Engine& engine);
// Synthesises the game's clips, loads them into the device (if any) and
// returns the bank that names them; the engine is told to use both.
std::unique_ptr<SoundBank> LoadSounds(Engine& engine, AudioDevice* device);
// The game's pictures by name (drawn on first use by the renderer).
Picture GamePicture(const std::string& name);

}  // namespace bb
