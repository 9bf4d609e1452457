// The generators behind Synthesize(): each returns a float wave before mastering.
#pragma once

#include <string_view>

#include "content/sound/Dsp.h"

namespace bb::sound {

// Tones.cpp
Wave Engine();
Wave Click();
Wave Coin();
Wave Beep();
Wave BeepEnd();
Wave Horn();
Wave Boing();
Wave Purchase();
Wave Fanfare();

// Noises.cpp
Wave Brake();
Wave Cheer();
Wave Pop();
Wave Crack();
Wave Blast();
Wave Whoosh();
Wave CarArrive();

// Music.cpp: an empty wave for an unknown name.
Wave Music(std::string_view name);

// One cycle of the engine hum at pitch 1 (56 Hz with half-order harmonics), shared by
// the engine loop and the arriving car.
Table EngineCycle();
constexpr double kEngineCycleHz = 28;

}  // namespace bb::sound
