// Textures: pictures uploaded to SDL's renderer, with what is known of each
// (opaque or not, where it shows, the size it stands for) and their memory.
#include <algorithm>
#include <cstdio>

#include "platform/RendererInternal.h"

namespace bb {

namespace {

// Uploads pictures as SDL textures and keeps, for each id, the facts that drawing needs. An id is
// an index into parallel lists in Impl: the texture, its opacity, coverage, logical size and
// current blend mode. AddTexture grows them all together, and UpdateTexture must refresh every
// entry the new picture changes. Submit reads opacity and coverage to decide whether blending can
// be skipped, so stale facts would draw wrongly.
bool Opaque(const Picture& p) {
  for (std::uint32_t px : p.pixels)
    if ((px >> 24) != 0xFFu) return false;
  return true;
}

TextureCoverage Measure(const Picture& p) {
  // The box starts inside out, so the first visible pixel sets all four sides; x1 still at -1
  // afterwards means nothing shows.
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1, solidFrom = p.height;
  bool solidSoFar = true;  // rows from the bottom up, while each is opaque all across
  for (int y = p.height - 1; y >= 0; --y) {
    bool solidRow = true;
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t a = p.At(x, y) >> 24;
      if (a != 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      solidRow = solidRow && a == 0xFFu;
    }
    // Once a row from the bottom fails, rows above it no longer count, even opaque ones.
    solidSoFar = solidSoFar && solidRow;
    if (solidSoFar) solidFrom = y;
  }
  TextureCoverage c;
  if (x1 < 0) {
    c.visible = {0, 0, 0, 0};
    return c;
  }
  const auto w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  // Widened by one texel on each side, because linear filtering spreads the edge pixels. The far
  // side adds 2 since x1 is itself a visible pixel: in a picture 8 wide, columns 2 to 5 give 0.125
  // to 0.875.
  c.visible = {std::max(0.0f, static_cast<float>(x0 - 1) / w), std::max(0.0f, static_cast<float>(y0 - 1) / h),
               std::min(1.0f, static_cast<float>(x1 + 2) / w), std::min(1.0f, static_cast<float>(y1 + 2) / h)};
  // Filtering mixes in the row above the first opaque one up to a texel below it.
  c.opaqueFromV = solidFrom == 0 ? 0 : std::min(1.0f, static_cast<float>(solidFrom + 1) / h);
  return c;
}

bool ValidPicture(const Picture& p) {
  // The upload reads width times height pixels, so a shorter list would be read past its end.
  // Widening before the product keeps it from overflowing int.
  return !p.Empty() && p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
}

Vec2 LogicalSize(const Picture& p) {
  return {static_cast<float>(p.LogicalWidth()), static_cast<float>(p.LogicalHeight())};
}

std::size_t PictureBytes(const Picture& p) {
  return static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Picture& p) {
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.width, p.height);
  if (!t) {
    std::fprintf(stderr, "[render] cannot make a %dx%d texture: %s\n", p.width, p.height, SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, p.pixels.data(), p.width * 4);
  // New textures start blended, and the callers record the same mode in textureBlend.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

}  // namespace

SDL_Texture* Renderer::Impl::Texture(int id) {
  // May still be null for a known id, if not even the clear substitute could be made.
  if (id >= 0 && static_cast<std::size_t>(id) < textures.size()) return textures[static_cast<std::size_t>(id)];
  if (!badTextureLogged) std::fprintf(stderr, "[render] unknown texture id %d (not drawn)\n", id);
  badTextureLogged = true;
  return nullptr;
}

int Renderer::AddTexture(const Picture& picture) {
  SDL_Texture* t = nullptr;
  if (ValidPicture(picture))
    t = MakeTexture(impl_->renderer, picture);
  else
    std::fprintf(stderr, "[render] bad picture %dx%d with %zu pixels: using a clear one\n", picture.width,
                 picture.height, picture.pixels.size());
  // Must come before the substitute is made: t is still null for a bad or failed picture, so the
  // clear texel is never marked opaque.
  const bool opaque = t && Opaque(picture);
  const Vec2 logical = t ? LogicalSize(picture) : Vec2{1, 1};
  if (t)
    impl_->textureBytes += PictureBytes(picture);
  else if ((t = MakeTexture(impl_->renderer, Picture{1, 1, {0u}})))
    impl_->textureBytes += 4;
  // Pushed even when null, so the lists stay the same length and the returned id matches its
  // entries.
  impl_->textures.push_back(t);
  impl_->opaque.push_back(opaque);
  impl_->logicalSize.push_back(logical);
  impl_->coverage.push_back(t && ValidPicture(picture) ? Measure(picture) : TextureCoverage{{0, 0, 0, 0}, 1});
  impl_->textureBlend.push_back(SDL_BLENDMODE_BLEND);
  ++impl_->textureGeneration;
  return static_cast<int>(impl_->textures.size() - 1);
}

void Renderer::UpdateTexture(int id, const Picture& picture) {
  SDL_Texture* old = impl_->Texture(id);
  if (!old) return;
  if (!ValidPicture(picture)) {
    std::fprintf(stderr, "[render] bad picture %dx%d for texture %d: kept the old one\n", picture.width,
                 picture.height, id);
    return;
  }
  int w = 0, h = 0;
  SDL_QueryTexture(old, nullptr, nullptr, &w, &h);
  const auto index = static_cast<std::size_t>(id);
  if (w == picture.width && h == picture.height) {
    // The texture object stays and keeps its blend mode, so textureBlend needs no change here.
    SDL_UpdateTexture(old, nullptr, picture.pixels.data(), picture.width * 4);
    impl_->opaque[index] = Opaque(picture);
    impl_->logicalSize[index] = LogicalSize(picture);
    impl_->coverage[index] = Measure(picture);
    ++impl_->textureGeneration;
    return;
  }
  // The new texture is made before the old one goes, so a failure leaves the old picture and its
  // facts in place.
  if (SDL_Texture* fresh = MakeTexture(impl_->renderer, picture)) {
    SDL_DestroyTexture(old);
    impl_->textureBytes += PictureBytes(picture);
    // Going from 64x64 to 128x128 adds 65536 bytes and takes off 16384. The min keeps the unsigned
    // total from wrapping below zero.
    impl_->textureBytes -= std::min(impl_->textureBytes, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    impl_->textures[index] = fresh;
    impl_->opaque[index] = Opaque(picture);
    impl_->logicalSize[index] = LogicalSize(picture);
    impl_->coverage[index] = Measure(picture);
    // The fresh texture is set to blend; a leftover NONE here would make Submit skip a mode change
    // it needs.
    impl_->textureBlend[index] = SDL_BLENDMODE_BLEND;
    ++impl_->textureGeneration;
  }
}

Vec2 Renderer::TextureSize(int id) const {
  // The size the picture stands for, which may differ from its pixel size.
  return impl_->Texture(id) ? impl_->logicalSize[static_cast<std::size_t>(id)] : Vec2{};
}

int Renderer::TextureCount() const { return static_cast<int>(impl_->textures.size()); }

bool Renderer::TextureOpaque(int id) const {
  // Unknown ids answer false without a log line, unlike lookups through Texture.
  return id >= 0 && static_cast<std::size_t>(id) < impl_->opaque.size() && impl_->opaque[static_cast<std::size_t>(id)];
}

TextureCoverage Renderer::Coverage(int id) const {
  // An unknown id counts as showing nothing and having no opaque rows.
  if (id < 0 || static_cast<std::size_t>(id) >= impl_->coverage.size()) return {{0, 0, 0, 0}, 1};
  return impl_->coverage[static_cast<std::size_t>(id)];
}

std::uint64_t Renderer::TextureGeneration() const { return impl_->textureGeneration; }

std::size_t Renderer::TextureBytes() const { return impl_->textureBytes; }

}  // namespace bb
