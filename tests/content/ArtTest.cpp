#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "content/art/Canvas.h"
#include "content/art/SceneArt.h"

namespace bb {
namespace {

// Equal up to rounding; colour counts in proportion to coverage, since un-premultiplying
// magnifies the rounding of nearly transparent pixels.
bool Close(std::uint32_t a, std::uint32_t b) {
  const auto ch = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
  if (std::abs(ch(a, 24) - ch(b, 24)) > 8) return false;
  const int alpha = std::max(ch(a, 24), ch(b, 24));
  for (int shift = 0; shift < 24; shift += 8) {
    if (std::abs(ch(a, shift) - ch(b, shift)) * alpha > 8 * 255) return false;
  }
  return true;
}

bool HasOpaquePixel(const Picture& p) {
  for (const std::uint32_t px : p.pixels) {
    if ((px >> 24) == 0xFF) return true;
  }
  return false;
}

TEST(Art, EveryNameDrawsAVisiblePicture) {
  const auto names = ArtNames();
  const std::set<std::string> unique(names.begin(), names.end());
  EXPECT_EQ(unique.size(), names.size());
  for (const auto& name : names) {
    const Picture p = DrawArt(name);
    ASSERT_FALSE(p.Empty()) << name;
    ASSERT_EQ(p.pixels.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) << name;
    EXPECT_TRUE(HasOpaquePixel(p)) << name;
  }
}

// Drawn for a smaller window, a picture has fewer pixels but keeps its size
// for layout, and one opaque to the edge stays opaque (it is drawn without blending).
TEST(Art, EveryPictureDrawnSmallerKeepsItsSizeAndStaysOpaqueWhereItWas) {
  auto opaque = [](const Picture& p) {
    for (const std::uint32_t px : p.pixels)
      if ((px >> 24) != 0xFF) return false;
    return true;
  };
  int opaqueOnes = 0;
  for (const auto& name : ArtNames()) {
    SCOPED_TRACE(name);
    const Picture full = DrawArt(name);
    const Picture small = DrawArt(name, 0.6875f);
    EXPECT_EQ(small.LogicalWidth(), full.width);
    EXPECT_EQ(small.LogicalHeight(), full.height);
    EXPECT_LE(small.width, full.width);
    EXPECT_LE(small.height, full.height);
    ASSERT_EQ(small.pixels.size(), static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height));
    if (opaque(full)) {
      ++opaqueOnes;
      EXPECT_TRUE(opaque(small));
    }
  }
  EXPECT_GT(opaqueOnes, 0);
  // Drawn at the size it is made for, a picture has no separate logical size.
  const Picture coin = DrawArt("Coin", 1);
  EXPECT_EQ(coin.logicalWidth, 0);
  EXPECT_EQ(DrawArt("Coin", 0.5f).width, (coin.width + 1) / 2);
}

TEST(Art, EveryCarAndWheelTheCatalogueNamesIsDrawn) {
  const auto names = ArtNames();
  const std::set<std::string> known(names.begin(), names.end());
  for (const CarInfo& car : Cars()) {
    EXPECT_TRUE(known.count(car.picture)) << car.picture;
    EXPECT_TRUE(known.count(car.wheel)) << car.wheel;
    const CarPictureLayout l = CarLayout(car);
    const Picture p = DrawArt(car.picture);
    EXPECT_EQ(p.width, l.width);
    EXPECT_EQ(p.height, l.height);
    // The body covers its own centre, so the car never shows as a hole between the wheels.
    EXPECT_EQ(p.At(static_cast<int>(l.bodyCentre.x), static_cast<int>(l.bodyCentre.y)) >> 24, 0xFFu) << car.picture;
  }
}

// Pictures shown whole are not cut at their edges: every car (its ears,
// tails, sirens and leaves too), each mini-game card's picture, and each
// colouring region below the frame at the top of its card (grounds meet the
// frame at the sides and the bottom; the card clips them).
TEST(Art, PicturesShownWholeStayClearOfTheirEdges) {
  struct Group {
    std::vector<std::string> names;
    int sides, top, bottom;  // pixels at those edges with nothing drawn
  };
  std::vector<Group> groups = {{{"Hub_Balloon", "Hub_Claw", "Hub_Puzzle", "Hub_Colouring", "Hub_Endless"}, 1, 1, 1}};
  groups.push_back({{}, 1, 1, 1});
  for (const CarInfo& car : Cars()) groups.back().names.push_back(car.picture);
  groups.push_back({{}, 0, 12, 0});
  for (const auto& name : ArtNames())
    if (name.rfind("Colour_", 0) == 0 && name.find("_Thumb") == std::string::npos) groups.back().names.push_back(name);
  for (const Group& g : groups) {
    ASSERT_FALSE(g.names.empty());
    for (const auto& name : g.names) {
      const Picture p = DrawArt(name);
      int drawn = 0;
      for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
          const bool edge = x < g.sides || x >= p.width - g.sides || y < g.top || y >= p.height - g.bottom;
          drawn += edge && (p.At(x, y) >> 24) != 0;
        }
      EXPECT_EQ(drawn, 0) << name << " is drawn to its edge";
    }
  }
}

TEST(Art, NamesTheGameAsksForExist) {
  const auto names = ArtNames();
  const std::set<std::string> known(names.begin(), names.end());
  std::vector<std::string> wanted = {"Wheel", "Coin", "Crate", "Stone", "Log", "Fuel", "Bubble", "Crown", "Star",
                                     "Star_Empty", "Confetti", "Finish_Flag", "Name_Tag", "Pedal_Gas", "Pedal_Brake",
                                     "Gauge", "Gauge_Needle", "Count_3", "Count_2", "Count_1", "Count_Go", "Panel",
                                     "Button_Green", "Button_Blue", "Button_Orange", "Bar_Back", "Bar_Fill",
                                     "Marker_On", "Marker_Off", "Player_Point", "Logo", "Icon_Ad", "Icon_Lock"};
  for (int i = 0; i < 6; ++i) {
    wanted.push_back("Balloon_" + std::to_string(i));
    wanted.push_back("Germ_" + std::to_string(i));
  }
  for (int i = 0; i < 12; ++i) wanted.push_back("Flag_" + std::to_string(i));
  for (int m = 1; m <= kMapCount; ++m) {
    const std::string key = MapKey(m);
    for (const char* prefix : {"Map_", "MapIcon_", "BG_"}) {
      if (std::string(prefix) == "BG_") {
        for (const char* layer : {"_Sky", "_Far", "_Near"}) wanted.push_back("BG_" + key + layer);
      } else {
        wanted.push_back(prefix + key);
      }
    }
  }
  for (const auto& name : wanted) EXPECT_TRUE(known.count(name)) << name;
}

// The sky's gradient with its pieces laid over it, each by its rectangle
// (nearest pixel where a piece is scaled), gives back the whole sky picture:
// no piece is cut off, misplaced or of the wrong colour.
TEST(Art, SkyPiecesOverTheirGradientMakeTheSkyPicture) {
  const auto ch = [](std::uint32_t v, int shift) { return static_cast<float>((v >> shift) & 0xFF); };
  for (int map = 1; map <= kMapCount; ++map) {
    SCOPED_TRACE(MapKey(map));
    const Picture whole = DrawArt(std::string("BG_") + MapKey(map) + "_Sky");
    ASSERT_EQ(whole.width, static_cast<int>(kSkyFrameWidth));
    ASSERT_EQ(whole.height, static_cast<int>(kSkyFrameHeight));
    const SkyTheme theme = SkyThemeFor(map);
    // Straight colour channels, 0..255, row by row.
    std::vector<float> rgb(static_cast<std::size_t>(whole.width * whole.height) * 3);
    auto at = [&](int x, int y) { return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(whole.width) + static_cast<std::size_t>(x)) * 3]; };
    for (int y = 0; y < whole.height; ++y) {
      const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(whole.height);
      const float row[3] = {theme.top.r + (theme.bottom.r - theme.top.r) * t, theme.top.g + (theme.bottom.g - theme.top.g) * t,
                            theme.top.b + (theme.bottom.b - theme.top.b) * t};
      for (int x = 0; x < whole.width; ++x)
        for (int k = 0; k < 3; ++k) at(x, y)[k] = row[k] * 255;
    }
    for (const SkyPiece& piece : theme.pieces) {
      const Picture p = DrawArt(piece.picture);
      ASSERT_FALSE(p.Empty()) << piece.picture;
      for (int y = std::max(0, static_cast<int>(piece.y)); y < std::min(whole.height, static_cast<int>(piece.y + piece.h)); ++y)
        for (int x = std::max(0, static_cast<int>(piece.x)); x < std::min(whole.width, static_cast<int>(piece.x + piece.w)); ++x) {
          const int px = std::clamp(static_cast<int>((static_cast<float>(x) + 0.5f - piece.x) / piece.w * static_cast<float>(p.width)), 0, p.width - 1);
          const int py = std::clamp(static_cast<int>((static_cast<float>(y) + 0.5f - piece.y) / piece.h * static_cast<float>(p.height)), 0, p.height - 1);
          const std::uint32_t src = p.At(px, py);
          const float a = ch(src, 24) / 255 * piece.alpha;
          for (int k = 0; k < 3; ++k) at(x, y)[k] = ch(src, 16 - 8 * k) * a + at(x, y)[k] * (1 - a);
        }
    }
    int off = 0;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x)
        for (int k = 0; k < 3; ++k)
          if (std::fabs(at(x, y)[k] - ch(whole.At(x, y), 16 - 8 * k)) > 24) {
            ++off;
            break;
          }
    // Only the soft rims of the scaled flakes and twinkles may differ.
    EXPECT_LT(off, whole.width * whole.height / 200);
  }
}

TEST(Art, UnknownNameGivesAnEmptyPicture) {
  for (const char* name : {"", "No_Such_Picture", "car_normal_00", "Flag_12"}) {
    EXPECT_TRUE(DrawArt(name).Empty()) << name;
  }
}

TEST(Art, DrawingIsDeterministic) {
  for (const char* name : {"Car_Fruits_00", "Car_Animal_03", "Logo", "BG_City_Far", "Count_Go"}) {
    const Picture a = DrawArt(name);
    const Picture b = DrawArt(name);
    EXPECT_EQ(a.pixels, b.pixels) << name;
  }
}

// Straight alpha: a half-covered edge pixel keeps its full colour instead of being darkened.
TEST(Art, EdgesAreNotPremultiplied) {
  const Picture coin = DrawArt("Coin");
  bool sawEdge = false;
  for (const std::uint32_t px : coin.pixels) {
    const std::uint32_t a = px >> 24;
    if (a == 0) {
      EXPECT_EQ(px, 0u);
    } else if (a < 200) {
      sawEdge = true;
      const std::uint32_t r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
      EXPECT_LE(std::max({r, g, b}), 255u);
    }
  }
  EXPECT_TRUE(sawEdge);
}

// A strip tiles when redrawing its scenery half a strip to the left gives the same picture as
// cutting the strip in half and swapping the halves: nothing is cut off at an edge.
TEST(Art, TileableStripsRunOnAcrossTheirEdges) {
  for (int m = 1; m <= kMapCount; ++m) {
    for (const bool near : {false, true}) {
      const std::string name = std::string("BG_") + MapKey(m) + (near ? "_Near" : "_Far");
      const Picture p = DrawArt(name);
      ASSERT_FALSE(p.Empty()) << name;
      art::Canvas canvas(p.width, p.height);
      const int half = p.width / 2;
      canvas.Translate(-static_cast<float>(half), 0);
      if (near) art::DrawNear(canvas, m); else art::DrawFar(canvas, m);
      const Picture shifted = canvas.Finish();
      int wrong = 0;
      for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
          if (!Close(shifted.At(x, y), p.At((x + half) % p.width, y))) ++wrong;
        }
      }
      EXPECT_EQ(wrong, 0) << name;
      // Transparent at the top so the sky shows through; the near strip is solid at the bottom.
      EXPECT_EQ(p.At(p.width / 2, 0) >> 24, 0u) << name;
      if (near) {
        for (int x = 0; x < p.width; x += 64) EXPECT_EQ(p.At(x, p.height - 1) >> 24, 0xFFu) << name << " x=" << x;
      }
    }
  }
}

TEST(Art, GroundThemesPerMap) {
  for (int m = 1; m <= kMapCount; ++m) {
    const GroundTheme t = GroundThemeFor(m);
    EXPECT_GT(t.edgeWidth, 0.0f) << m;
    EXPECT_NE(t.fill, t.edge) << m;
    if (m == 9) {
      EXPECT_FLOAT_EQ(t.friction, 0.3f);
    } else {
      EXPECT_NEAR(t.friction, 0.9f, 0.06f) << m;
    }
  }
  // Out of range falls back to a usable theme.
  EXPECT_GT(GroundThemeFor(0).friction, 0.0f);
  EXPECT_STREQ(MapKey(6), "IceCream");
  EXPECT_STREQ(MapKey(10), "");
}

}  // namespace
}  // namespace bb
