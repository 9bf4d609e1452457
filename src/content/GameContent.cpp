#include "content/GameContent.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "content/Scenes.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/Synth.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace bb {

std::unique_ptr<SoundBank> LoadSounds(Engine& engine, AudioDevice* device) {
  auto bank = std::make_unique<SoundBank>();
  for (const std::string& name : ClipNames()) {
    Pcm pcm = Synthesize(name);
    double seconds = pcm.sampleRate > 0 ? static_cast<double>(pcm.samples.size()) / pcm.sampleRate : 0;
    int id = device ? device->AddClip(pcm) : -1;
    bank->Add(name, id, seconds);
  }
  engine.SetAudio(device, bank.get());
  return bank;
}

namespace {
// The needle's picture points up; the gauge reads from the start of its dial
// (120 degrees anticlockwise), so the needle is turned to rest there.
Picture Turned(const Picture& p, float degrees) {
  Picture out{p.width, p.height, std::vector<std::uint32_t>(p.pixels.size(), 0)};
  float a = degrees * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  float cx = static_cast<float>(p.width) / 2, cy = static_cast<float>(p.height) / 2;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      int sx = static_cast<int>(std::floor(cx + c * dx - s * dy));
      int sy = static_cast<int>(std::floor(cy + s * dx + c * dy));
      if (sx >= 0 && sy >= 0 && sx < p.width && sy < p.height)
        out.pixels[static_cast<std::size_t>(y * p.width + x)] = p.At(sx, sy);
    }
  return out;
}
}  // namespace

Picture GamePicture(const std::string& name) {
  if (name == "Gauge_Needle") return Turned(DrawArt(name), 120);
  return DrawArt(name);
}

void RegisterGame(Engine& engine) {
  // Picture sizes for "native size" come from the art itself; drawn once and remembered.
  engine.pictureSize = [cache = std::make_shared<std::unordered_map<std::string, Vec2>>()](const std::string& name) {
    auto it = cache->find(name);
    if (it != cache->end()) return it->second;
    Picture p = DrawArt(name);
    Vec2 size{static_cast<float>(p.width), static_cast<float>(p.height)};
    (*cache)[name] = size;
    return size;
  };
  RegisterScenes(engine);
}

}  // namespace bb
