// Text: one rounded font, labels rendered once and kept in a bounded LRU cache.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/RendererInternal.h"

namespace bb {

namespace {

// Tried in this order; the first that opens is used from then on.
constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr int kMaxFontPixels = 1024;
constexpr int kMaxOutlinePixels = 64;

// Opens the font on first use and sets its size; false if there is no font.
bool PrepareFont(Renderer::Impl& m, int pixels) {
  // A failed search is remembered in fontMissingLogged, so the files are tried and the message
  // printed once, not on every draw.
  if (!m.font && !m.fontMissingLogged) {
    if (m.ttfStarted)
      for (const char* path : kFontPaths)
        if ((m.font = TTF_OpenFont(path, pixels))) {
          m.fontSize = pixels;
          break;
        }
    if (!m.font) std::fprintf(stderr, "[render] no font could be opened: text will not draw\n");
    m.fontMissingLogged = !m.font;
  }
  if (!m.font) return false;
  // The recorded size changes only if SDL_ttf accepts the new one. After a failure this returns
  // false, and the next call tries again.
  if (m.fontSize != pixels && TTF_SetFontSize(m.font, pixels) == 0) m.fontSize = pixels;
  return m.fontSize == pixels;
}

// Converts layout size to window pixels so glyphs are rendered at the size they are shown: 20 at
// scale 1.5 gives 30. The size must already have passed Drawable.
int FontPixels(const Renderer::Impl& m, float layoutPixels) {
  return std::clamp(static_cast<int>(std::lround(layoutPixels * m.scale)), 1, kMaxFontPixels);
}

int OutlinePixels(const Renderer::Impl& m, float layoutPixels) {
  // Written as a negation so that NaN also means no outline. Any positive width gets at least one
  // pixel: 0.2 at scale 1 rounds to 0 and is raised to 1.
  if (!(layoutPixels > 0)) return 0;
  return std::clamp(static_cast<int>(std::lround(layoutPixels * m.scale)), 1, kMaxOutlinePixels);
}

int WrapAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
  }
}

// Renders the text, with the outline behind it when outline > 0.
SDL_Surface* RenderLabel(TTF_Font* font, const std::string& text, SDL_Color fill, int outline, SDL_Color edge) {
  // The outline is a setting of the shared font, so it is cleared before the fill is rendered and
  // again after the edge. MeasureText relies on that, since it adds the outline itself.
  TTF_SetFontOutline(font, 0);
  SDL_Surface* inner = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), fill, 0);
  if (!inner || outline == 0) return inner;
  TTF_SetFontOutline(font, outline);
  SDL_Surface* outer = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), edge, 0);
  TTF_SetFontOutline(font, 0);
  // If the outline cannot be rendered, the plain text is still used. Either way the caller owns
  // the one surface returned.
  if (!outer) return inner;
  // The outlined surface has a border on each side, so an outline of 3 puts the fill at (3, 3).
  SDL_Rect at{outline, outline, inner->w, inner->h};
  SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(inner, nullptr, outer, &at);
  SDL_FreeSurface(inner);
  return outer;
}

// The cached label, rendering it on a miss; nullptr if it cannot be drawn.
const TextEntry* Label(Renderer::Impl& m, std::string_view utf8, int pixels, TextAlign align, SDL_Color fill,
                       int outline, SDL_Color edge) {
  // The key holds everything that changes the label's pixels. The fill's alpha is left out,
  // because it is applied at draw time. A new rendering option must be added here, or labels that
  // differ only in it would share one texture.
  std::string key(utf8);
  char tail[96];
  std::snprintf(tail, sizeof tail, "\x1f%d/%d/%02x%02x%02x/%d/%02x%02x%02x%02x", pixels, static_cast<int>(align), fill.r,
                fill.g, fill.b, outline, edge.r, edge.g, edge.b, edge.a);
  key += tail;
  if (auto it = m.textIndex.find(key); it != m.textIndex.end()) {
    // Splicing moves the list node without copying it, so the iterator in textIndex stays valid.
    m.textLru.splice(m.textLru.begin(), m.textLru, it->second);
    return &*it->second;
  }
  if (!PrepareFont(m, pixels)) return nullptr;
  TTF_SetFontWrappedAlign(m.font, WrapAlign(align));
  fill.a = 255;  // alpha goes on the vertices so a fading label stays one texture
  SDL_Surface* surface = RenderLabel(m.font, std::string(utf8), fill, outline, edge);
  SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m.renderer, surface) : nullptr;
  TextEntry entry{key, texture, surface ? surface->w : 0, surface ? surface->h : 0};
  // Freed before the check so that failure does not leak it; the size is already in the entry.
  if (surface) SDL_FreeSurface(surface);
  if (!texture) {
    std::fprintf(stderr, "[render] cannot draw text \"%.40s\": %s\n", key.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  m.textLru.push_front(std::move(entry));
  m.textIndex[m.textLru.front().key] = m.textLru.begin();
  // At least one entry is kept, so the label just added survives the trimming and the returned
  // pointer is valid. A later miss may evict it, so callers must not hold on to it.
  const std::size_t capacity = std::max<std::size_t>(1, m.options.textCacheCapacity);
  while (m.textLru.size() > capacity) {
    SDL_DestroyTexture(m.textLru.back().texture);
    // The index entry goes first, since the key it is looked up by lives in the node being popped.
    m.textIndex.erase(m.textLru.back().key);
    m.textLru.pop_back();
  }
  return &m.textLru.front();
}

bool Drawable(std::string_view utf8, float pixelSize) {
  return !utf8.empty() && pixelSize > 0 && std::isfinite(pixelSize);
}

}  // namespace

// The index holds iterators into the list, so both must be emptied together.
void Renderer::Impl::ClearTextCache() {
  for (TextEntry& e : textLru) SDL_DestroyTexture(e.texture);
  textLru.clear();
  textIndex.clear();
}

void Renderer::DrawText(std::string_view utf8, float pixelSize, Vec2 anchorPos, TextAlign align, Color color,
                        float outlinePx, Color outline) {
  Impl& m = *impl_;
  if (!Drawable(utf8, pixelSize) || !std::isfinite(anchorPos.x) || !std::isfinite(anchorPos.y) || m.clipEmpty)
    return;
  const SDL_Color fill = ToSdlColor(color);
  const TextEntry* label =
      Label(m, utf8, FontPixels(m, pixelSize), align, fill, OutlinePixels(m, outlinePx), ToSdlColor(outline));
  if (!label) return;
  // Place in whole window pixels so the glyphs stay sharp.
  const float w = static_cast<float>(label->width), h = static_cast<float>(label->height);
  const Vec2 anchor = LayoutToWindow(anchorPos);
  // The anchor is the label's left edge, middle or right edge, depending on the alignment;
  // vertically it is always the middle.
  const float left = align == TextAlign::Left ? anchor.x : align == TextAlign::Center ? anchor.x - w * 0.5f : anchor.x - w;
  // Only the top left corner is rounded, then the full size is added, so texture pixels map one to
  // one: a 101-wide label centred at 200 starts at 149.5, moves to 150 and ends at 251.
  const float x0 = std::round(left), y0 = std::round(anchor.y - h * 0.5f), x1 = x0 + w, y1 = y0 + h;
  // White leaves the rendered colours as they are; the alpha fades fill and outline together.
  const SDL_Color tint{255, 255, 255, fill.a};
  m.scratch.clear();
  for (const SDL_Vertex& v : {SDL_Vertex{{x0, y0}, tint, {0, 0}}, SDL_Vertex{{x1, y0}, tint, {1, 0}},
                              SDL_Vertex{{x1, y1}, tint, {1, 1}}, SDL_Vertex{{x0, y0}, tint, {0, 0}},
                              SDL_Vertex{{x1, y1}, tint, {1, 1}}, SDL_Vertex{{x0, y1}, tint, {0, 1}}})
    m.scratch.push_back(v);
  m.Draw(label->texture);
}

Vec2 Renderer::MeasureText(std::string_view utf8, float pixelSize, float outlinePx) {
  Impl& m = *impl_;
  if (!Drawable(utf8, pixelSize) || !PrepareFont(m, FontPixels(m, pixelSize))) return {};
  const int outline = OutlinePixels(m, outlinePx);
  int width = 0, lines = 0;
  // The bound includes the end of the text, so a trailing newline counts as an empty line: "a\n"
  // has two lines.
  for (std::size_t start = 0; start <= utf8.size(); ++lines) {
    const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    int w = 0, h = 0;
    if (end > start) TTF_SizeUTF8(m.font, std::string(utf8.substr(start, end - start)).c_str(), &w, &h);
    width = std::max(width, w);
    start = end + 1;
  }
  // The first line takes the font height and each further one the line skip: height 30, skip 32
  // and three lines give 94 pixels.
  const int height = TTF_FontHeight(m.font) + (lines - 1) * TTF_FontLineSkip(m.font);
  return Vec2{static_cast<float>(width + 2 * outline), static_cast<float>(height + 2 * outline)} * (1.0f / m.scale);
}

std::size_t Renderer::TextCacheSize() const { return impl_->textLru.size(); }

}  // namespace bb
