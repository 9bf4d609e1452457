// A harness with the whole game registered, for playing screens as a child would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "game/save/StartupDefaults.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/Ui.h"

namespace bb {

struct GameHarness : Harness {
  std::unique_ptr<SoundBank> sounds;
  // With a settings file the store is read from it and written back to it.
  explicit GameHarness(std::uint32_t seed = 7, const std::filesystem::path& settingsFile = {})
      : Harness(Options(seed, settingsFile)) {
    sounds = LoadSounds(engine(), nullptr);
    RegisterGame(engine());
    ApplyStartupDefaults(engine().prefs());
  }
  static EngineOptions Options(std::uint32_t seed, const std::filesystem::path& settingsFile = {}) {
    EngineOptions o;
    o.seed = seed;
    o.settingsFile = settingsFile;
    return o;
  }
};

// The advert card (AddAdvertCard) that a tap just asked for, watched to its
// end and closed; false when it did not come.
inline bool WatchTheAdvertCard(Harness& h) {
  h.Frames(2);
  if (!h.IsShown("AdvertBackdrop")) return false;
  h.Seconds(5.2);
  if (!h.Tap("AdvertClose")) return false;
  h.Frames(2);
  return true;
}

// A finger put down where an object is (or will be: hidden objects count),
// held until the finger goes out of scope.
struct FingerAt {
  Harness& h;
  long long id;
  Vec2 at;
  bool down = false;
  FingerAt(Harness& harness, const std::string& name, long long fingerId = 9001) : h(harness), id(fingerId) {
    GameObject* o = h.Find(name);
    if (!o || !h.ScreenPoint(*o, at)) return;
    h.engine().input().QueuePointer({RawPointer::Down, id, at});
    h.Frames(1);
    down = true;
  }
  ~FingerAt() {
    if (!down) return;
    h.engine().input().QueuePointer({RawPointer::Up, id, at});
    h.Frames(1);
  }
};

}  // namespace bb
