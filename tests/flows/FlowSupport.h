// A harness with the whole game registered, for playing screens as a child would.
#pragma once

#include <memory>

#include "content/GameContent.h"
#include "game/app/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"

namespace bb {

struct GameHarness : Harness {
  std::unique_ptr<SoundBank> sounds;
  explicit GameHarness(std::uint32_t seed = 7) : Harness(Options(seed)) {
    sounds = LoadSounds(engine(), nullptr);
    RegisterGame(engine());
    ApplyStartupDefaults(engine().prefs());
  }
  static EngineOptions Options(std::uint32_t seed) {
    EngineOptions o;
    o.seed = seed;
    return o;
  }
};

}  // namespace bb
