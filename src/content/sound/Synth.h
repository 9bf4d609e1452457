// The game's sounds, synthesised at start-up (mono, 44.1 kHz).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/AudioDevice.h"

namespace bb {

// The clip called `name`; an empty Pcm for an unknown name. The same name always gives
// the same samples.
Pcm Synthesize(std::string_view name);
// Every name Synthesize knows.
const std::vector<std::string>& ClipNames();
// True for clips made to loop ("engine", "horn" and the music): their end joins their start.
bool ClipLoops(std::string_view name);

}  // namespace bb
