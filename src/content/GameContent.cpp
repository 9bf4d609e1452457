#include "content/GameContent.h"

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

Picture GamePicture(const std::string& name) { return DrawArt(name); }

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
