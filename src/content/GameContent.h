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
// for the renderer: a picture drawn to learn its size is handed over, not
// drawn again.
std::function<Picture(const std::string&)> RegisterGame(Engine& engine);
// Synthesises the game's clips, loads them into the device (if any) and
// returns the bank that names them; the engine is told to use both.
std::unique_ptr<SoundBank> LoadSounds(Engine& engine, AudioDevice* device);
// The game's pictures by name (drawn on first use by the renderer).
Picture GamePicture(const std::string& name);

}  // namespace bb
