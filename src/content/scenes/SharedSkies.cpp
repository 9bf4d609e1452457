/*
 * Turns a map's sky theme into a two-colour gradient with the theme's pieces laid on it as child
 * objects, either as world sprites or as interface images. Both paths scale the theme's frame to
 * the target size on each axis separately, and turn positions measured down from the frame's top
 * left corner into centres measured up from the middle. WorldBackdrop is the world path with a
 * single tile.
 */
#include "content/scenes/SharedSkies.h"

#include <algorithm>

#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

}  // namespace

SpriteRenderer* WorldSky(Engine& e, GameObject* sky, int map, Vec2 size, int tiles, Color tint) {
  const SkyTheme theme = SkyThemeFor(map);
  // `tiles` is a divisor below, so zero or a negative count becomes one tile.
  tiles = std::max(tiles, 1);
  auto* s = sky->AddComponent<SpriteRenderer>();
  s->color = Tinted(theme.top, tint);
  s->gradientBottom = Tinted(theme.bottom, tint);
  s->size = size;
  s->tiling = {static_cast<float>(tiles), 1};
  s->sortingLayer = "Sky";
  // World units per pixel of the frame; y goes up in the world, down in the frame.
  const Vec2 k{size.x / static_cast<float>(tiles) / kSkyFrameWidth, size.y / kSkyFrameHeight};
  for (int tile = 0; tile < tiles; ++tile) {
    // With size.x 40 and 2 tiles, each frame is 20 units wide and the left edges fall at -20 and
    // 0.
    const float left = -size.x / 2 + static_cast<float>(tile) * kSkyFrameWidth * k.x;
    int order = 1;
    for (const SkyPiece& p : theme.pieces) {
      GameObject* o = e.CreateObject("SkyPiece", sky);
      o->localPosition = {left + (p.x + p.w / 2) * k.x, size.y / 2 - (p.y + p.h / 2) * k.y, 0};
      auto* piece = o->AddComponent<SpriteRenderer>();
      piece->sprite = p.picture;
      piece->size = {p.w * k.x, p.h * k.y};
      piece->color = Tinted({1, 1, 1, p.alpha}, tint);
      piece->sortingLayer = "Sky";
      piece->sortingOrder = order++;  // back to front, as the picture painted them
    }
  }
  return s;
}

Image* ScreenSky(Engine& e, GameObject* parent, const std::string& name, int map) {
  constexpr Vec2 kSize{1920, 1080};
  const SkyTheme theme = SkyThemeFor(map);
  Image* sky = ui::Picture(e, parent, name, "", ui::At(0.5f, 0.5f, 0, 0, kSize.x, kSize.y), theme.top);
  sky->gradientBottom = theme.bottom;
  sky->preserveAspect = false;
  const Vec2 k{kSize.x / kSkyFrameWidth, kSize.y / kSkyFrameHeight};
  for (const SkyPiece& p : theme.pieces) {
    // The frame's top left corner maps to (-960, 540); half the piece's width and height are added
    // first because elements are placed by their centre.
    const Vec2 centre{(p.x + p.w / 2) * k.x - kSize.x / 2, kSize.y / 2 - (p.y + p.h / 2) * k.y};
    Image* piece = ui::Picture(e, sky->gameObject(), name + "_Piece", p.picture,
                               ui::At(0.5f, 0.5f, centre.x, centre.y, p.w * k.x, p.h * k.y), {1, 1, 1, p.alpha});
    piece->preserveAspect = false;
    // Keeps the decoration from catching touches.
    piece->raycastTarget = false;
  }
  return sky;
}

void WorldBackdrop(Engine& e, int skyMap, Color tint) {
  GameObject* o = e.CreateObject("Backdrop");
  o->localPosition = {0, 0, 0};
  // Slightly larger than the 25 x 14 view of BuildMiniGameCore, which leaves about 0.1 unit to
  // spare on each side.
  WorldSky(e, o, skyMap, {25.2f, 14.2f}, 1, tint);
}

}  // namespace bb
