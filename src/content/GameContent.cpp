#include "content/GameContent.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "content/Scenes.h"
#include "content/art/ArtLibrary.h"
#include "content/sound/Synth.h"
#include "platform/AudioDevice.h"
#include "platform/AudioSource.h"
#include "platform/Compat.h"
#include "platform/Engine.h"

namespace bb {

namespace {

// The clips, made one after another on a worker thread while the game starts.
// The first use of a clip takes it: ready, being made (wait for it), or not
// started yet (made at once on the caller's thread). Stops early if the bank goes first.
class ClipMaker {
 public:
  explicit ClipMaker(std::vector<std::string> names)
      : names_(std::move(names)), clips_(names_.size()), claimed_(names_.size()) {
    for (auto& p : clips_) ready_.push_back(p.get_future().share());
    if (kWorkerThreads)
      worker_ = std::thread([this] {
        for (std::size_t i = 0; i < names_.size() && !stop_; ++i) Make(i);
      });
  }
  ~ClipMaker() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
  }
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  const Pcm& Take(std::size_t i) {
    Make(i);
    return ready_[i].get();
  }

 private:
  void Make(std::size_t i) {
    if (!claimed_[i].exchange(true)) clips_[i].set_value(Synthesize(names_[i]));
  }
  std::vector<std::string> names_;
  std::vector<std::promise<Pcm>> clips_;
  std::vector<std::atomic<bool>> claimed_;
  std::vector<std::shared_future<Pcm>> ready_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace

std::unique_ptr<SoundBank> LoadSounds(Engine& engine, AudioDevice* device) {
  auto bank = std::make_unique<SoundBank>();
  const std::vector<std::string>& names = ClipNames();
  auto maker = std::make_shared<ClipMaker>(names);
  for (std::size_t i = 0; i < names.size(); ++i)
    bank->AddPending(names[i], [maker, i, device]() -> std::pair<int, double> {
      const Pcm& pcm = maker->Take(i);
      double seconds = pcm.sampleRate > 0 ? static_cast<double>(pcm.samples.size()) / pcm.sampleRate : 0;
      return {device ? device->AddClip(pcm) : -1, seconds};
    });
  engine.SetAudio(device, bank.get());
  return bank;
}

namespace {
// The needle's picture points up; the gauge reads from the start of its dial
// (120 degrees anticlockwise), so the needle is turned to rest there.
Picture Turned(const Picture& p, float degrees) {
  Picture out = p;
  std::fill(out.pixels.begin(), out.pixels.end(), 0u);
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

Picture GamePicture(const std::string& name, float scale) {
  if (name == "Gauge_Needle") return Turned(DrawArt(name, scale), 120);
  return DrawArt(name, scale);
}

namespace {
// Pictures drawn on first use: sizes (logical, whatever the scale) are kept;
// a picture drawn only to learn its size is drawn at the scale the renderer
// last asked for and waits here until the renderer takes it.
class PictureCache {
 public:
  Vec2 Size(const std::string& name) {
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
    Picture p = GamePicture(name, scale_);
    const Vec2 size = Remember(name, p);
    waiting_.emplace(name, Waiting{std::move(p), scale_});
    return size;
  }
  Picture Take(const std::string& name, float scale) {
    scale_ = scale;
    if (auto it = waiting_.find(name); it != waiting_.end()) {
      Waiting w = std::move(it->second);
      waiting_.erase(it);
      if (w.scale == scale) return std::move(w.picture);
    }
    Picture p = GamePicture(name, scale);
    Remember(name, p);
    return p;
  }

 private:
  struct Waiting {
    Picture picture;
    float scale = 1;
  };
  Vec2 Remember(const std::string& name, const Picture& p) {
    const Vec2 size{static_cast<float>(p.LogicalWidth()), static_cast<float>(p.LogicalHeight())};
    sizes_[name] = size;
    return size;
  }
  float scale_ = 1;
  std::unordered_map<std::string, Vec2> sizes_;
  std::unordered_map<std::string, Waiting> waiting_;
};
}  // namespace

ScaledPictureSource RegisterGame(Engine& engine) {
  auto cache = std::make_shared<PictureCache>();
  engine.pictureSize = [cache](const std::string& name) { return cache->Size(name); };
  RegisterScenes(engine);
  return [cache](const std::string& name, float scale) { return cache->Take(name, scale); };
}

}  // namespace bb
