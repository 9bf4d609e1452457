// Each map's sky: the whole picture ("BG_<map>_Sky", for the map chooser's
// little scenes) and the same sky in pieces for the screens, a gradient with
// the sun, clouds and twinkles as small pictures of their own (SkyThemeFor).
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/art/ArtLibrary.h"
#include "content/art/ArtModules.h"
#include "content/art/SceneArt.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();
Color H(unsigned rgb) { return Color::Hex(rgb); }

static_assert(kSkyW == kSkyFrameWidth && kSkyH == kSkyFrameHeight, "pieces are placed in the sky picture's frame");

struct SkyLook {
  unsigned top, bottom, cloud;
  bool sun;
};

SkyLook SkyFor(int map) {
  switch (map) {
    case 1: return {0x4FB3FF, 0xCFF0FF, 0xFFFFFF, true};
    case 2: return {0xFF9ED8, 0xFFE3F6, 0xFFF4FB, true};
    case 3: return {0x1EC8FF, 0xD5FBFF, 0xFFFFFF, true};
    case 4: return {0x63C5FF, 0xE4F8FF, 0xFFFFFF, true};
    case 5: return {0x7CCFE8, 0xE2F7E6, 0xFFFFFF, true};
    case 6: return {0xFFC9A8, 0xFFF3DC, 0xFFFFFF, true};
    case 7: return {0x3E8EF7, 0xC9E6FF, 0xFFFFFF, true};
    case 8: return {0x2F9BFF, 0xD9F1FF, 0xFFFFFF, true};
    case 9: return {0x9CC8F0, 0xF0F8FF, 0xFFFFFF, false};
    default: return {0x63C5FF, 0xE4F8FF, 0xFFFFFF, true};
  }
}

// What lies on a map's sky, in the frame of its "_Sky" picture: a sun (or a
// pale winter sun), five clouds, and twinkles (Candy) or snowflakes (Snow).
constexpr Vec2 kSunAt{830, 110}, kPaleSunAt{820, 110};
constexpr float kSunRadius = 64, kPaleSunRadius = 56;
constexpr int kClouds = 5, kFlakes = 90, kTwinkles = 30;
constexpr float kFlakeArt = 8;      // radius of the flake in its own picture
constexpr float kTwinkleArt = 8;    // outer radius of a twinkle
constexpr float kSmallArt = 24;     // flake and twinkle pictures are this square

struct CloudPlace {
  Vec2 at;
  float size;
};

// Clouds keep clear of the sun and of the picture edges.
CloudPlace CloudFor(int map, int i) {
  const Vec2 clouds[kClouds] = {{110, 90}, {300, 170}, {480, 70}, {640, 200}, {900, 250}};
  return {{clouds[i].x + 30 * Hash01(map * 10 + i), clouds[i].y}, 30 + 16 * Hash01(map * 31 + i)};
}

Vec2 FlakeAt(int i) { return {Hash01(i * 7 + 1) * kSkyW, Hash01(i * 13 + 5) * kSkyH}; }
float FlakeRadius(int i) { return 3 + 4 * Hash01(i * 3); }
Vec2 TwinkleAt(int i) { return {Hash01(i * 7 + 2) * kSkyW, Hash01(i * 11 + 3) * kSkyH * 0.7f}; }

// The pale sun is see-through on the sky; its own picture is opaque and its
// sprite carries the see-through part (SkyPiece::alpha).
constexpr float kPaleSunAlpha = 0.9f, kFlakeAlpha = 0.85f, kTwinkleAlpha = 0.8f;

void DrawSunAt(Canvas& c, int map, Vec2 at, float paleAlpha) {
  if (SkyFor(map).sun) {
    Sun(c, at.x, at.y, kSunRadius);
  } else {
    c.Circle(at.x, at.y, kPaleSunRadius);
    c.Fill(WithAlpha(H(0xFFFBE0), paleAlpha));
  }
}

// A piece's rectangle in whole pixels of the frame, around what it paints,
// so its picture lines up with the frame's pixels as the whole sky did.
struct PixelBox {
  int x0, y0, x1, y1;
  SkyPiece Piece(const std::string& picture, float alpha = 1) const {
    return {picture, static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
            static_cast<float>(y1 - y0), alpha};
  }
};

PixelBox BoxAround(float left, float top, float right, float bottom) {
  constexpr float kMargin = 4;  // outlines and their soft edge
  return {static_cast<int>(std::floor(left - kMargin)), static_cast<int>(std::floor(top - kMargin)),
          static_cast<int>(std::ceil(right + kMargin)), static_cast<int>(std::ceil(bottom + kMargin))};
}

PixelBox SunBox(int map) {
  const bool sun = SkyFor(map).sun;
  const Vec2 at = sun ? kSunAt : kPaleSunAt;
  const float reach = sun ? kSunRadius * 1.45f : kPaleSunRadius;  // the rays
  return BoxAround(at.x - reach, at.y - reach, at.x + reach, at.y + reach);
}

PixelBox CloudBox(int map, int i) {
  const CloudPlace p = CloudFor(map, i);
  const float s = p.size;
  return BoxAround(p.at.x - 1.45f * s, p.at.y - s, p.at.x + 1.5f * s, p.at.y + 0.7f * s);
}

std::string PieceName(int map, const char* piece) { return std::string("BG_") + MapKey(map) + "_" + piece; }

// Clear pixels take the colour of their visible neighbours. The renderer
// filters pictures with straight alpha, so a clear black rim would darken the
// soft edge of a piece where the whole sky picture had the sky behind it.
Picture BleedIntoClear(Picture p) {
  const int w = p.width, h = p.height;
  std::vector<std::uint32_t> out = p.pixels;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if ((p.At(x, y) >> 24) != 0) continue;
      float r = 0, g = 0, b = 0, weight = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (x + dx < 0 || y + dy < 0 || x + dx >= w || y + dy >= h) continue;
          const std::uint32_t q = p.At(x + dx, y + dy);
          const auto a = static_cast<float>(q >> 24);
          r += a * static_cast<float>((q >> 16) & 0xFF), g += a * static_cast<float>((q >> 8) & 0xFF);
          b += a * static_cast<float>(q & 0xFF), weight += a;
        }
      if (weight <= 0) continue;
      auto channel = [&](float v) { return static_cast<std::uint32_t>(std::lround(v / weight)); };
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          (channel(r) << 16) | (channel(g) << 8) | channel(b);
    }
  p.pixels = std::move(out);
  return p;
}

Picture SunPicture(int map) {
  const PixelBox b = SunBox(map);
  Canvas c(b.x1 - b.x0, b.y1 - b.y0);
  DrawSunAt(c, map, (SkyFor(map).sun ? kSunAt : kPaleSunAt) - Vec2{static_cast<float>(b.x0), static_cast<float>(b.y0)},
            1);
  return BleedIntoClear(c.Finish());
}

Picture CloudPicture(int map, int i) {
  const PixelBox b = CloudBox(map, i);
  const CloudPlace p = CloudFor(map, i);
  Canvas c(b.x1 - b.x0, b.y1 - b.y0);
  Cloud(c, p.at.x - static_cast<float>(b.x0), p.at.y - static_cast<float>(b.y0), p.size, H(SkyFor(map).cloud));
  return BleedIntoClear(c.Finish());
}

Picture FlakePicture() {
  Canvas c(static_cast<int>(kSmallArt), static_cast<int>(kSmallArt));
  c.Circle(kSmallArt / 2, kSmallArt / 2, kFlakeArt);
  c.Fill(kWhite);
  return BleedIntoClear(c.Finish());
}

Picture TwinklePicture() {
  Canvas c(static_cast<int>(kSmallArt), static_cast<int>(kSmallArt));
  c.StarShape(kSmallArt / 2, kSmallArt / 2, kTwinkleArt, 3.5f, 4);
  c.Fill(kWhite);
  return BleedIntoClear(c.Finish());
}

}  // namespace

void DrawSky(Canvas& c, int map) {
  const SkyLook s = SkyFor(map);
  c.Rect(0, 0, kSkyW, kSkyH);
  c.FillLinear(0, 0, 0, kSkyH, H(s.top), H(s.bottom));
  DrawSunAt(c, map, s.sun ? kSunAt : kPaleSunAt, kPaleSunAlpha);
  for (int i = 0; i < kClouds; ++i) {
    const CloudPlace p = CloudFor(map, i);
    Cloud(c, p.at.x, p.at.y, p.size, H(s.cloud));
  }
  if (map == 9) {
    for (int i = 0; i < kFlakes; ++i) c.Circle(FlakeAt(i).x, FlakeAt(i).y, FlakeRadius(i));
    c.Fill(WithAlpha(kWhite, kFlakeAlpha));
  }
  if (map == 2) {
    for (int i = 0; i < kTwinkles; ++i) c.StarShape(TwinkleAt(i).x, TwinkleAt(i).y, kTwinkleArt, 3.5f, 4);
    c.Fill(WithAlpha(kWhite, kTwinkleAlpha));
  }
}

}  // namespace bb::art

namespace bb {

SkyTheme SkyThemeFor(int mapNumber) {
  using namespace art;
  const int map = mapNumber >= 1 && mapNumber <= kMapCount ? mapNumber : 4;
  const SkyLook look = SkyFor(map);
  SkyTheme t{H(look.top), H(look.bottom), {}};
  t.pieces.push_back(SunBox(map).Piece(PieceName(map, "Sun"), look.sun ? 1 : kPaleSunAlpha));
  for (int i = 0; i < kClouds; ++i) t.pieces.push_back(CloudBox(map, i).Piece(PieceName(map, "Cloud") + std::to_string(i)));
  // Small ones scale one picture: the flake's radius, the twinkle's size as drawn.
  if (map == 9)
    for (int i = 0; i < kFlakes; ++i) {
      const float half = kSmallArt / 2 * FlakeRadius(i) / kFlakeArt;
      t.pieces.push_back({"BG_Snow_Flake", FlakeAt(i).x - half, FlakeAt(i).y - half, 2 * half, 2 * half, kFlakeAlpha});
    }
  if (map == 2)
    for (int i = 0; i < kTwinkles; ++i)
      t.pieces.push_back({"BG_Candy_Twinkle", TwinkleAt(i).x - kSmallArt / 2, TwinkleAt(i).y - kSmallArt / 2,
                          kSmallArt, kSmallArt, kTwinkleAlpha});
  return t;
}

}  // namespace bb

namespace bb::art {

void AddSkyArt(ArtList& list) {
  for (int map = 1; map <= kMapCount; ++map) {
    list.push_back({std::string("BG_") + MapKey(map) + "_Sky", [map] {
                      Canvas c(static_cast<int>(kSkyW), static_cast<int>(kSkyH));
                      DrawSky(c, map);
                      return c.Finish();
                    }});
    list.push_back({PieceName(map, "Sun"), [map] { return SunPicture(map); }});
    for (int i = 0; i < kClouds; ++i)
      list.push_back({PieceName(map, "Cloud") + std::to_string(i), [map, i] { return CloudPicture(map, i); }});
  }
  list.push_back({"BG_Snow_Flake", FlakePicture});
  list.push_back({"BG_Candy_Twinkle", TwinklePicture});
}

}  // namespace bb::art
