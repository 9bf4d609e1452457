// Every picture of the game, drawn by our own code on demand, by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/CarCatalogue.h"
#include "platform/Math.h"
#include "platform/Picture.h"

namespace bb {

// Draws the named picture at `scale` times its size (its logical size stays
// its size); an unknown name gives an empty Picture (and one log line).
Picture DrawArt(std::string_view name, float scale = 1);
// Every name DrawArt knows, each once.
std::vector<std::string> ArtNames();

// Where things are in a car body picture, in pixels (origin top left, y down). The chassis
// centre of the physics body maps to bodyCentre; a world unit is pixelsPerUnit pixels; the wheel
// sprite (car.wheel, a square picture whose tyre fills it) is drawn with radius wheelRadius at
// rearWheel and frontWheel. The car faces right (+x).
struct CarPictureLayout {
  int width = 256;
  int height = 128;
  float pixelsPerUnit = 64;
  Vec2 bodyCentre;
  Vec2 rearWheel;
  Vec2 frontWheel;
  float wheelRadius = 0;
};
CarPictureLayout CarLayout(const CarInfo& car);

// Colours of the terrain the renderer draws as polygons, and how grippy it is.
struct GroundTheme {
  Color fill, fillDark, edge, edgeHighlight;
  float edgeWidth = 0.3f;  // world units
  float friction = 0.9f;
};
constexpr int kMapCount = 9;
// Maps are numbered 1..9: City, Candy, Beach, Country, Forest, IceCream, Mountain, Racing, Snow.
GroundTheme GroundThemeFor(int mapNumber);
// A map's sky as the screens draw it: an even gradient from `top` to `bottom`
// down a frame of kSkyFrameWidth x kSkyFrameHeight pixels (the size of the
// map's "_Sky" picture), with small pictures over it, back to front, each on
// its rectangle in that frame (origin top left, y down). Together they look
// like the "_Sky" picture, at a fraction of the pixels to sample and blend.
constexpr float kSkyFrameWidth = 1024;
constexpr float kSkyFrameHeight = 512;
struct SkyPiece {
  std::string picture;
  float x = 0, y = 0, w = 0, h = 0;
  float alpha = 1;  // the picture is drawn this opaque
};
struct SkyTheme {
  Color top, bottom;
  std::vector<SkyPiece> pieces;
};
// Out of range: the Country sky.
SkyTheme SkyThemeFor(int mapNumber);
// The map's key in art names ("IceCream" for 6, so "BG_IceCream_Sky"); "" when out of range.
const char* MapKey(int mapNumber);

}  // namespace bb
