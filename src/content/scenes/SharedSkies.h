// The skies behind the screens: a map's sky in the world or on a user
// interface, and a mini-game's backdrop.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace bb {

class Image;
class SpriteRenderer;

// A map's sky (SkyThemeFor): a gradient with its sun, clouds and twinkles
// as small sprites on child objects, at the depth and size of `sky`'s own
// transform and `size` (world units). The picture's frame repeats `tiles`
// times across; the sprite keeps `tiling` {tiles, 1}, so a backdrop shifted
// by whole tiles looks the same. Colours are multiplied by `tint`.
SpriteRenderer* WorldSky(Engine& e, GameObject* sky, int map, Vec2 size, int tiles = 1, Color tint = Color::White());
// The same on a user interface: an element filling 1920x1080 at the middle
// of `parent`, the pieces on its children.
Image* ScreenSky(Engine& e, GameObject* parent, const std::string& name, int map);
// The sky of map `skyMap` filling a mini-game's view behind everything.
void WorldBackdrop(Engine& e, int skyMap, Color tint = Color::White());

}  // namespace bb
