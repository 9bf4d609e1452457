// Pictures as textures: drawn from the source on first use at the window's
// scale, drawn again for another window size or where shown larger, the
// particles' dot, and forgetting them all after the renderer is made again.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/SceneRenderer.h"

namespace bb {

float SceneRenderer::TextureScaleFor(float layoutScale) {
  if (!std::isfinite(layoutScale)) return 1;
  return std::clamp(std::ceil(layoutScale * 16 - 1e-3f) / 16, 0.25f, 1.0f);
}

Picture SceneRenderer::FromSource(const std::string& picture, float scale) {
  Picture p;
  try {
    if (pictureSource_) p = pictureSource_(picture, scale);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "[render] drawing picture \"%s\" failed: %s\n", picture.c_str(), e.what());
    p = Picture{};
  }
  if (p.pixels.size() != static_cast<std::size_t>(std::max(p.width, 0)) * static_cast<std::size_t>(std::max(p.height, 0)))
    p = Picture{};
  return p;
}

int SceneRenderer::TextureFor(const std::string& picture) {
  auto it = textures_.find(picture);
  if (it != textures_.end() && (it->second.id < 0 || it->second.window == textureScale_)) return it->second.id;
  const Picture p = FromSource(picture, textureScale_);
  if (it != textures_.end()) {  // drawn for another window size: the same texture, drawn again
    if (!p.Empty()) renderer_.UpdateTexture(it->second.id, p);
    it->second.window = it->second.scale = textureScale_;
    return it->second.id;
  }
  int id = -1;
  if (p.Empty())
    std::fprintf(stderr, "[render] no picture named \"%s\": not drawn\n", picture.c_str());
  else
    id = renderer_.AddTexture(p);
  Loaded& loaded = textures_.emplace(picture, Loaded{id, textureScale_, textureScale_}).first->second;
  if (id >= 0) {
    if (loadedById_.size() <= static_cast<std::size_t>(id)) loadedById_.resize(static_cast<std::size_t>(id) + 1);
    loadedById_[static_cast<std::size_t>(id)] = &loaded;
  }
  return id;
}

void SceneRenderer::SharpenMagnified() {
  for (const Command& c : commands_) {
    if (c.texture < 0 || static_cast<std::size_t>(c.texture) >= loadedById_.size()) continue;
    if (c.kind != Command::Quad && c.kind != Command::Filled) continue;  // pieces (tiles, slices) keep their scale
    Loaded* loaded = loadedById_[static_cast<std::size_t>(c.texture)];
    if (!loaded || loaded->scale >= 1) continue;
    const Vec2 own = renderer_.TextureSize(c.texture);
    if (!(own.x > 0) || !(own.y > 0)) continue;
    const float shown = std::max(std::fabs(c.size.x) / own.x, std::fabs(c.size.y) / own.y) * frame_.scale;
    if (!(shown > loaded->scale * 1.02f)) continue;
    // Rounded up to a sixteenth like the window's scale, never past the size it is made for.
    const float scale = std::min(1.0f, std::ceil(shown * 16) / 16);
    for (const auto& [name, entry] : textures_)
      if (&entry == loaded) {
        const Picture p = FromSource(name, scale);
        if (!p.Empty()) renderer_.UpdateTexture(c.texture, p);
        break;
      }
    loaded->scale = scale;
  }
}

void SceneRenderer::ForgetTextures() {
  textures_.clear();
  loadedById_.clear();
  dotTexture_ = -2;
  Invalidate();
}

int SceneRenderer::DotTexture() {
  if (dotTexture_ != -2) return dotTexture_;
  // A white disc with a soft rim; particles tint it.
  constexpr int kSize = 32;
  Picture p{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize)};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
      const float alpha = Clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f);
      const auto a = static_cast<std::uint32_t>(std::lround(alpha * 255));
      p.pixels[static_cast<std::size_t>(y * kSize + x)] = (a << 24) | 0x00FFFFFFu;
    }
  dotTexture_ = renderer_.AddTexture(p);
  return dotTexture_;
}

}  // namespace bb
