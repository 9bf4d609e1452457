// Offscreen drawing, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/PngWriter.h"
#include "platform/Renderer.h"

namespace bb {
namespace {

// Draws frames through the renderer and checks the result by reading single pixels back. Most
// tests follow one path: create a renderer, call BeginFrame to clear to a colour, issue draw
// calls, take a Picture with ReadPixels, then compare samples through PixelAt and Near. Positions
// and sizes are in a 1920x1080 layout space with y growing downwards, which the renderer scales
// into the window. The last two tests open a real window and are skipped when there is no display.
constexpr Color kWhite = Color::White();
constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kYellow = Color::Hex(0xFFFF00);

// Checks the renderer with EXPECT, which does not stop the test, so a failed creation is reported
// and a null pointer still goes back to the caller.
std::unique_ptr<Renderer> Offscreen(int w, int h, std::size_t textCache = 64) {
  RendererOptions o;
  o.window = false;
  o.width = w;
  o.height = h;
  o.textCacheCapacity = textCache;
  auto r = Renderer::Create(o);
  EXPECT_NE(r, nullptr);
  return r;
}

// Scales each 0..1 channel to 0..255 and rounds to nearest. For example {0, 1, 0, 0.5} has alpha
// 127.5, which rounds to 128 and packs to 0x8000FF00. Channels outside 0..1 would spill into their
// neighbours, as nothing clamps them.
std::uint32_t Argb(Color c) {
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
  return b(c.a) << 24 | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
}

// Colour of the picture at a layout position, as 0xAARRGGBB.
std::uint32_t PixelAt(const Renderer& r, const Picture& p, Vec2 layout) {
  // In a 960x540 window the layout is halved, so layout {420, 470} reads window pixel {210, 235}.
  // The casts drop any fraction, which picks the pixel containing the point.
  const Vec2 w = r.LayoutToWindow(layout);
  return p.At(static_cast<int>(w.x), static_cast<int>(w.y));
}

::testing::AssertionResult Near(std::uint32_t actual, Color expected, int tolerance = 6) {
  const std::uint32_t want = Argb(expected);
  // Compares byte by byte, alpha included, so the tolerance applies to each channel on its own.
  // Comparing the packed values would let a small change in red outweigh a large one in blue.
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = static_cast<int>((actual >> shift) & 0xFF), b = static_cast<int>((want >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "got %08X, want %08X", actual, want);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// A picture split into four coloured quadrants: red, green / blue, yellow.
Picture Quadrants(int n = 8) {
  Picture p{n, n, std::vector<std::uint32_t>(static_cast<std::size_t>(n * n))};
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // With n = 8, columns 0..3 are left and 4..7 right, and rows split the same way. Row 0 is
      // the top of the picture.
      const bool right = x >= n / 2, bottom = y >= n / 2;
      const Color c = bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
      p.pixels[static_cast<std::size_t>(y * n + x)] = Argb(c);
    }
  return p;
}

TEST(Renderer, QuadsLandWhereAskedLaterOnTopWithStraightAlpha) {
  auto r = Offscreen(960, 540);
  r->BeginFrame(kWhite);
  // Texture -1 means a plain coloured quad. The position is its centre, so this one covers
  // 400..600 by 450..550 and the blue one below covers 550..650 by 450..550.
  r->DrawQuad(-1, {500, 500}, {200, 100}, 0, kRed);
  r->DrawQuad(-1, {600, 500}, {100, 100}, 0, kBlue);                // overlaps the red one's right part
  r->DrawQuad(-1, {1500, 300}, {100, 100}, 0, {0, 1, 0, 0.5f});     // half green over white
  const Picture p = r->ReadPixels();
  ASSERT_EQ(p.width, 960);
  ASSERT_EQ(p.height, 540);
  EXPECT_TRUE(Near(PixelAt(*r, p, {420, 470}), kRed));
  EXPECT_TRUE(Near(PixelAt(*r, p, {620, 520}), kBlue));
  // The three white samples lie 10 to 20 layout pixels outside the left, bottom and right edges,
  // so a quad that is shifted or too large shows up here.
  EXPECT_TRUE(Near(PixelAt(*r, p, {390, 500}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {500, 560}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {670, 500}), kWhite));
  // Half of green {0, 1, 0} plus half of white {1, 1, 1} gives {0.5, 1, 0.5}. The result is opaque
  // because the background was.
  EXPECT_TRUE(Near(PixelAt(*r, p, {1500, 300}), {0.5f, 1, 0.5f, 1}));
}

TEST(Renderer, RotationIsCounterClockwiseAndFlipMirrors) {
  // Left half red, right half green; 400x200 at the centre.
  Picture halves = Quadrants();
  // Turns the lower quadrants into copies of the upper ones: blue becomes red on the left, yellow
  // becomes green on the right.
  for (std::uint32_t& px : halves.pixels) px = (px == Argb(kBlue)) ? Argb(kRed) : (px == Argb(kYellow) ? Argb(kGreen) : px);
  struct Case {
    float rotation;
    bool flip;
    // Layout points expected to show the red half, the green half and the background. Unrotated,
    // the quad covers 760..1160 by 440..640. A quarter turn makes it 860..1060 by 340..740, so the
    // empty point moves from below it to its right.
    Vec2 redAt, greenAt, emptyAt;
  };
  const Case cases[] = {
      {0, false, {860, 540}, {1060, 540}, {960, 700}},
      {0, true, {1060, 540}, {860, 540}, {960, 700}},
      {90, false, {960, 640}, {960, 440}, {1100, 540}},  // the right end turns upwards
      {90, true, {960, 440}, {960, 640}, {1100, 540}},
      {-90, false, {960, 440}, {960, 640}, {1100, 540}},
  };
  auto r = Offscreen(960, 540);
  const int tex = r->AddTexture(halves);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " flip " << c.flip);
    r->BeginFrame(kWhite);
    // The flip acts on the picture's own left and right, before the rotation. With 90 degrees and
    // flip, red first moves to the right end and then turns up to y 440. Mirroring the screen
    // after the turn would leave red at the bottom. The white tint keeps the texture's colours as
    // they are.
    r->DrawQuad(tex, {960, 540}, {400, 200}, c.rotation, kWhite, c.flip);
    const Picture p = r->ReadPixels();
    EXPECT_TRUE(Near(PixelAt(*r, p, c.redAt), kRed));
    EXPECT_TRUE(Near(PixelAt(*r, p, c.greenAt), kGreen));
    EXPECT_TRUE(Near(PixelAt(*r, p, c.emptyAt), kWhite));
  }
}

TEST(Renderer, FilledImageDrawsOnlyTheFilledPartWithItsOwnTexels) {
  // The image covers 760..1160 x 340..740; samples at each quadrant's centre.
  const Vec2 tl{860, 440}, tr{1060, 440}, bl{860, 640}, br{1060, 640};
  struct Case {
    FillMethod method;
    // The edge the fill starts from, read differently by each method. Horizontal takes 0 as left
    // and 1 as right, and Vertical takes 0 as bottom and 1 as top. Radial360 takes 0 as bottom, 1
    // as right and 2 as top, and sweeps clockwise.
    int origin;
    // The share of the image shown, from 0 to 1. For a radial fill 0.25 is a 90 degree sweep,
    // which is exactly one quadrant here, and 0.75 is three of them.
    float amount;
    bool tl, tr, bl, br;  // which quadrants show
  };
  const Case cases[] = {
      {FillMethod::Horizontal, 0, 0.5f, true, false, true, false},
      {FillMethod::Horizontal, 1, 0.5f, false, true, false, true},
      {FillMethod::Vertical, 0, 0.5f, false, false, true, true},
      {FillMethod::Vertical, 1, 0.5f, true, true, false, false},
      {FillMethod::Radial360, 0, 0.25f, false, false, true, false},  // bottom, clockwise to the left
      {FillMethod::Radial360, 0, 0.75f, true, true, true, false},
      {FillMethod::Radial360, 2, 0.5f, false, true, false, true},    // top, through the right
      {FillMethod::Radial360, 1, 0.25f, false, false, false, true},  // right, down to the bottom
      {FillMethod::Horizontal, 0, 0.0f, false, false, false, false},
      {FillMethod::Radial360, 3, 1.0f, true, true, true, true},
  };
  auto r = Offscreen(960, 540);
  const int tex = r->AddTexture(Quadrants());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                      << " amount " << c.amount);
    r->BeginFrame(kWhite);
    r->DrawFilledQuad(tex, {960, 540}, {400, 400}, 0, kWhite, c.method, c.origin, c.amount);
    const Picture p = r->ReadPixels();
    // Here tl is the sample point and c.tl says whether it should be filled. A shown quadrant must
    // have its own colour, so texels that slide as the fill changes fail too, and a hidden one
    // must leave the background untouched.
    EXPECT_TRUE(Near(PixelAt(*r, p, tl), c.tl ? kRed : kWhite));
    EXPECT_TRUE(Near(PixelAt(*r, p, tr), c.tr ? kGreen : kWhite));
    EXPECT_TRUE(Near(PixelAt(*r, p, bl), c.bl ? kBlue : kWhite));
    EXPECT_TRUE(Near(PixelAt(*r, p, br), c.br ? kYellow : kWhite));
  }
}

TEST(Renderer, TrianglesDrawAndBadOnesAreDropped) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Every three vertices in a row form one triangle, so these seven make two triangles with one
  // vertex left over. The bad ones come after a good one to show that dropping them does not lose
  // the rest of the call.
  const std::vector<Vertex> v = {
      {{100, 100}, kRed, {}}, {{500, 100}, kRed, {}}, {{100, 500}, kRed, {}},       // drawn
      {{900, 100}, kBlue, {}}, {{nan, 100}, kBlue, {}}, {{900, 500}, kBlue, {}},    // NaN: dropped
      {{1200, 100}, kBlue, {}},                                                     // stray vertex
  };
  auto r = Offscreen(960, 540);
  r->BeginFrame(kWhite);
  r->DrawTriangles(v);
  const Picture p = r->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(*r, p, {200, 200}), kRed));
  // The red triangle's long edge runs along x + y = 600. The sample {200, 200} adds up to 400 and
  // is inside, while {450, 450} adds up to 900 and is outside.
  EXPECT_TRUE(Near(PixelAt(*r, p, {450, 450}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {920, 200}), kWhite));
}

// A blue-to-green gradient of 800x400 layout pixels at the middle, over a red
// square under its lower half.
TEST(Renderer, GradientShadesFromTopToBottomAndHidesWhatIsUnderIt) {
  // The colour halfway between opaque blue and opaque green, expected at the centre whatever the
  // rotation.
  const Color teal{0, 0.5f, 0.5f, 1};
  struct Case {
    float rotation;
    float bottomAlpha;
    Vec2 topAt, bottomAt;  // near the middle of its top and bottom edges
    Color overRed;         // at the red square, 3/4 of the way down
  };
  const Case cases[] = {
      {0, 1, {960, 350}, {960, 730}, {0, 0.75f, 0.25f, 1}},
      {90, 1, {770, 540}, {1150, 540}, {0, 0.5f, 0.5f, 1}},    // turned to the left: the top lies left
      {0, 0.5f, {960, 350}, {960, 730}, {0.375f, 0.47f, 0.16f, 1}},  // red shows through where see-through
  };
  auto r = Offscreen(960, 540);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "rotation " << c.rotation << " bottom alpha " << c.bottomAlpha);
    r->BeginFrame(kWhite);
    // Covers y 590..690, inside the gradient's 340..740. It is drawn first so that an opaque
    // gradient has to hide it.
    r->DrawQuad(-1, {960, 640}, {100, 100}, 0, kRed);
    Color bottom = kGreen;
    bottom.a = c.bottomAlpha;
    // The sample at y 640 is (640 - 340) / 400 = 0.75 of the way down, giving {0, 0.75, 0.25}.
    // With a bottom alpha of 0.5 the alpha there is 1 - 0.75 * 0.5 = 0.625, so red adds 0.375 and
    // the green falls to 0.47. Turned by 90 degrees, the same point lies on the middle line and
    // gives equal green and blue.
    r->DrawGradient({960, 540}, {800, 400}, c.rotation, kBlue, bottom);
    const Picture p = r->ReadPixels();
    // With a see-through bottom the white background mixes into these three samples, so the pure
    // gradient colours hold for the opaque cases alone.
    if (c.bottomAlpha == 1) {
      // The sample is 10 of 400 pixels in from the edge, where 2.5 percent of the other colour,
      // about 6 of 255, is already mixed in. The wider tolerance allows for that.
      EXPECT_TRUE(Near(PixelAt(*r, p, c.topAt), kBlue, 12));
      EXPECT_TRUE(Near(PixelAt(*r, p, c.bottomAt), kGreen, 12));
      EXPECT_TRUE(Near(PixelAt(*r, p, {960, 540}), teal, 8));
    }
    EXPECT_TRUE(Near(PixelAt(*r, p, {960, 640}), c.overRed, 12));
    EXPECT_TRUE(Near(PixelAt(*r, p, {300, 100}), kWhite));  // outside it
  }
}

// A sky far larger than the window, shaded by its own height, drawn only
// within the clip.
TEST(Renderer, LargeGradientShadesByItsOwnSizeWithinTheClip) {
  auto r = Offscreen(960, 540);
  r->BeginFrame(kWhite);
  r->SetClip(ScreenRect{0, 0, 1920, 540});
  r->DrawGradient({960, 540}, {8000, 2160}, 0, kBlue, kGreen);  // top at y -540, bottom at 1620
  const Picture p = r->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(*r, p, {100, 10}), Color{0, 0.255f, 0.745f, 1}, 6));
  EXPECT_TRUE(Near(PixelAt(*r, p, {1800, 530}), Color{0, 0.495f, 0.505f, 1}, 6));
  EXPECT_TRUE(Near(PixelAt(*r, p, {960, 700}), kWhite));  // below the clip
}

TEST(Renderer, TexturesKeepSizesAndBadInputDrawsNothing) {
  auto r = Offscreen(960, 540);
  const int a = r->AddTexture(Quadrants(8));
  EXPECT_EQ(r->TextureSize(a), Vec2(8, 8));
  // An update may change the size while the id stays valid.
  r->UpdateTexture(a, Quadrants(16));
  EXPECT_EQ(r->TextureSize(a), Vec2(16, 16));
  r->UpdateTexture(a, Picture{4, 4, {}});  // too few pixels: ignored
  EXPECT_EQ(r->TextureSize(a), Vec2(16, 16));
  // Nine pixels are needed and two are given. The bad picture still takes a place in the count, so
  // the caller gets an id that can be passed to DrawQuad and draws nothing.
  const int bad = r->AddTexture(Picture{3, 3, {1, 2}});
  EXPECT_EQ(r->TextureCount(), 2);

  r->BeginFrame(kWhite);
  r->DrawQuad(bad, {300, 300}, {100, 100}, 0, kRed);
  r->DrawQuad(42, {600, 300}, {100, 100}, 0, kRed);
  r->DrawQuad(-1, {900, 300}, {std::numeric_limits<float>::infinity(), 100}, 0, kRed);
  r->DrawFilledQuad(-1, {1200, 300}, {100, 100}, 0, kRed, FillMethod::Radial360, 9, 0.5f);  // origin 0 instead
  const Picture p = r->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(*r, p, {300, 300}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {600, 300}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {900, 300}), kWhite));
  // This point is left of and below the quad's centre. Half a turn clockwise from the bottom fills
  // the left half, so it is red when origin 9 is treated as 0.
  EXPECT_TRUE(Near(PixelAt(*r, p, {1180, 320}), kRed));
}

// The bars are black, or where asked (a page of sky round the picture) the frame's clear colour.
TEST(Renderer, LayoutKeepsProportionsBetweenBars) {
  struct Case {
    int w, h;
    ScreenRect layout;  // window pixels
    bool barsInClearColour = false;
  };
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}},
      {960, 720, {0, 90, 960, 540}},    // narrower: bars top and bottom
      {1000, 450, {100, 0, 800, 450}},  // wider: bars left and right
      {1024, 768, {0, 96, 1024, 576}, true},  // 4:3
      {2520, 1080, {300, 0, 1920, 1080}, true},  // 21:9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
    RendererOptions o;
    o.window = false;
    o.width = c.w;
    o.height = c.h;
    o.barsInClearColour = c.barsInClearColour;
    auto r = Renderer::Create(o);
    ASSERT_NE(r, nullptr);
    const Color bar = c.barsInClearColour ? kWhite : Color::Black();
    EXPECT_EQ(r->WindowSize(), Vec2(static_cast<float>(c.w), static_cast<float>(c.h)));
    EXPECT_EQ(r->LayoutRect(), c.layout);
    for (Vec2 l : {Vec2{0, 0}, Vec2{1920, 1080}, Vec2{333, 777}}) {
      const Vec2 back = r->WindowToLayout(r->LayoutToWindow(l));
      EXPECT_NEAR(back.x, l.x, 1e-3f);
      EXPECT_NEAR(back.y, l.y, 1e-3f);
    }
    const Vec2 corner = r->WindowToLayout({c.layout.x + c.layout.w, c.layout.y + c.layout.h});
    EXPECT_NEAR(corner.x, 1920, 1e-3f);
    EXPECT_NEAR(corner.y, 1080, 1e-3f);

    // Drawing past the layout edges stays out of the bars.
    r->BeginFrame(kWhite);
    r->DrawQuad(-1, {960, 540}, {4000, 4000}, 0, kRed);
    const Picture p = r->ReadPixels();
    auto at = [&](float x, float y) { return p.At(static_cast<int>(x), static_cast<int>(y)); };
    EXPECT_TRUE(Near(at(c.layout.x + 1, c.layout.y + 1), kRed));
    EXPECT_TRUE(Near(at(c.layout.x + c.layout.w - 1, c.layout.y + c.layout.h - 1), kRed));
    if (c.layout.y > 0) {
      EXPECT_TRUE(Near(at(5, c.layout.y - 1), bar));
      EXPECT_TRUE(Near(at(5, c.layout.y + c.layout.h), bar));
    }
    if (c.layout.x > 0) {
      EXPECT_TRUE(Near(at(c.layout.x - 1, 5), bar));
      EXPECT_TRUE(Near(at(c.layout.x + c.layout.w, 5), bar));
    }
  }
}

TEST(Renderer, ClipLimitsDrawingUntilCleared) {
  auto r = Offscreen(960, 540);
  r->BeginFrame(kWhite);
  // Clips are given in layout pixels, here 200..600 both ways. The samples at 700 are just past
  // its right and bottom edges.
  r->SetClip(ScreenRect{200, 200, 400, 400});
  r->DrawQuad(-1, {960, 540}, {1920, 1080}, 0, kRed);
  // An empty rectangle and no rectangle are opposites: this one blocks all drawing, text included,
  // while nullopt lifts the limit.
  r->SetClip(ScreenRect{1000, 100, 0, 0});  // empty: nothing at all
  r->DrawQuad(-1, {960, 540}, {1920, 1080}, 0, kBlue);
  r->DrawText("Hi", 80, {1200, 800}, TextAlign::Center, kBlue);
  r->SetClip(std::nullopt);
  r->DrawQuad(-1, {1700, 900}, {100, 100}, 0, kGreen);
  const Picture p = r->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(*r, p, {400, 400}), kRed));
  EXPECT_TRUE(Near(PixelAt(*r, p, {700, 400}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {400, 700}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {1200, 800}), kWhite));
  EXPECT_TRUE(Near(PixelAt(*r, p, {1700, 900}), kGreen));
}

// Bounding box, in layout pixels, of every pixel that is not white.
ScreenRect InkBox(const Renderer& r, const Picture& p) {
  // Starts with the box inside out, so the first inked pixel sets all four sides. If x1 is still
  // -1 after the loop, there was no ink.
  int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if ((p.At(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        // The right and bottom ends are exclusive. A single pixel at x 10 gives 10..11, which is 2
        // layout pixels wide in a 960 pixel window.
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
      }
  if (x1 < 0) return {};
  const Vec2 a = r.WindowToLayout({float(x0), float(y0)}), b = r.WindowToLayout({float(x1), float(y1)});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

TEST(Renderer, TextDrawsInsideItsMeasuredBoxByAlignment) {
  auto r = Offscreen(960, 540);
  const Vec2 size = r->MeasureText("Beep beep!", 100);
  EXPECT_GT(size.x, r->MeasureText("Beep", 100).x);
  EXPECT_GT(r->MeasureText("Beep\nbeep", 100).y, size.y * 1.5f);
  EXPECT_EQ(r->MeasureText("", 100), Vec2());
  // One window pixel is two layout pixels here, so this allows two window pixels on each side.
  const float slack = 4;  // layout pixels of rounding
  struct Case {
    TextAlign align;
    float left;  // where the measured box starts
  };
  for (const Case& c : {Case{TextAlign::Left, 900}, Case{TextAlign::Center, 900 - size.x / 2},
                        Case{TextAlign::Right, 900 - size.x}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    r->BeginFrame(kWhite);
    r->DrawText("Beep beep!", 100, {900, 500}, c.align, Color::Hex(0x2040C0));
    const ScreenRect ink = InkBox(*r, r->ReadPixels());
    // Glyphs do not fill the measured box exactly, but ink much narrower than it would mean that
    // part of the text is missing.
    EXPECT_GT(ink.w, size.x * 0.6f);
    EXPECT_GE(ink.x, c.left - slack);
    EXPECT_LE(ink.x + ink.w, c.left + size.x + slack);
    // The y passed to DrawText is the vertical middle of the text for all three alignments. Only x
    // depends on the alignment.
    EXPECT_GE(ink.y, 500 - size.y / 2 - slack);
    EXPECT_LE(ink.y + ink.h, 500 + size.y / 2 + slack);
  }
}

TEST(Renderer, TextCacheReusesLabelsAndStaysBounded) {
  auto r = Offscreen(960, 540, 3);
  r->BeginFrame(kWhite);
  r->DrawText("Go!", 60, {300, 300}, TextAlign::Left, kRed);
  EXPECT_EQ(r->TextCacheSize(), 1u);
  r->DrawText("Go!", 60, {900, 700}, TextAlign::Left, {1, 0, 0, 0.5f});  // moved and faded: same texture
  EXPECT_EQ(r->TextCacheSize(), 1u);
  r->DrawText("Go!", 60, {300, 300}, TextAlign::Left, kRed, 4);  // outlined: a new label
  EXPECT_EQ(r->TextCacheSize(), 2u);
  // With the two labels above, twelve different ones pass through a cache of three, so the older
  // ones must make room within a single frame.
  for (int score = 0; score < 10; ++score)
    r->DrawText(std::to_string(score), 60, {300, 300}, TextAlign::Left, kBlue);
  EXPECT_EQ(r->TextCacheSize(), 3u);
  const Picture p = r->ReadPixels();  // the evicted labels were still drawn fine
  EXPECT_NE(InkBox(*r, p).w, 0);
}

TEST(Renderer, SavedPngReadsBackTheSamePixels) {
  auto r = Offscreen(320, 180);
  r->BeginFrame(Color::Hex(0x336699));
  // Rotated edges and outlined text give the file many blended colours, not just a few flat areas.
  r->DrawQuad(r->AddTexture(Quadrants()), {960, 540}, {800, 800}, 30, kWhite);
  r->DrawText("PNG", 200, {960, 540}, TextAlign::Center, kWhite, 6);
  const Picture shot = r->ReadPixels();
  const std::string path = (std::filesystem::temp_directory_path() / "bb_renderer_test.png").string();
  ASSERT_TRUE(SavePng(path, shot));
  const std::optional<Picture> back = ReadPng(path);
  // Removed before the checks, so a failed ASSERT does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, shot.width);
  EXPECT_EQ(back->height, shot.height);
  // PNG is lossless, so the pixels must match exactly, with no tolerance.
  EXPECT_EQ(back->pixels, shot.pixels);

  EXPECT_FALSE(SavePng(path, Picture{}));
  EXPECT_FALSE(SavePng("/nonexistent-folder/x.png", shot));
  EXPECT_FALSE(ReadPng("/nonexistent-folder/x.png").has_value());
}

TEST(Renderer, WindowOpensWhenADisplayIsThere) {
  if (!Renderer::DisplayAvailable()) GTEST_SKIP() << "no video driver";
  RendererOptions o;
  o.width = 640;
  o.height = 480;
  auto r = Renderer::Create(o);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->WindowSize(), Vec2(640, 480));
  // 640 / 1920 is a third, so the layout is 360 high and (480 - 360) / 2 = 60 is left above and
  // below.
  EXPECT_EQ(r->LayoutRect(), (ScreenRect{0, 60, 640, 360}));
  r->PollEvents();
  r->BeginFrame(kRed);
  EXPECT_TRUE(Near(PixelAt(*r, r->ReadPixels(), {960, 540}), kRed));
  r->EndFrame();
}

// A window draws into a kept frame of its own size, so a later frame can
// draw over part of it; a new window size drops it and the next whole frame
// keeps one of the new size.
TEST(Renderer, AWindowKeepsItsLastFrameAtItsSizeForSmallChanges) {
  if (!Renderer::DisplayAvailable()) GTEST_SKIP() << "no video driver";
  RendererOptions o;
  o.width = 640;
  o.height = 360;
  auto r = Renderer::Create(o);
  ASSERT_NE(r, nullptr);
  r->PollEvents();
  // A false result means the caller has to draw a whole frame instead. No partial frame was begun,
  // so no EndFrame follows.
  EXPECT_FALSE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));  // nothing kept yet
  r->BeginFrame(kRed);  // not asked to keep it
  r->EndFrame();
  EXPECT_EQ(r->KeptFrameSize(), Vec2(0, 0));
  EXPECT_FALSE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  r->BeginFrame(kRed, true);
  EXPECT_EQ(r->KeptFrameSize(), Vec2(640, 360));
  r->EndFrame();

  // The rectangle is in layout pixels, the upper left quarter of 1920x1080. Only that part is
  // cleared to blue, so {1500, 800} must still show the earlier red.
  ASSERT_TRUE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  const Picture p = r->ReadPixels();
  EXPECT_TRUE(Near(PixelAt(*r, p, {400, 200}), kBlue));
  EXPECT_TRUE(Near(PixelAt(*r, p, {1500, 800}), kRed));  // kept from the frame before
  r->DrawQuad(-1, {1500, 800}, {100, 100}, 0, kGreen);  // clipped to the part redrawn
  EXPECT_TRUE(Near(PixelAt(*r, r->ReadPixels(), {1500, 800}), kRed));
  r->EndFrame();
  EXPECT_TRUE(Near(PixelAt(*r, r->ReadPixels(), {400, 200}), kBlue));  // what the window shows

  // A frame drawn straight to the window leaves the kept one behind: nothing
  // may be drawn over it until a kept frame is drawn whole again.
  r->BeginFrame(kGreen);
  r->EndFrame();
  EXPECT_FALSE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  r->BeginFrame(kRed, true);
  r->EndFrame();
  EXPECT_TRUE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  r->EndFrame();

  // PollEvents has to run before the new size is checked. Some drivers do not resize the window,
  // and then there is no size change to test.
  r->SetFullscreen(true);
  r->PollEvents();
  if (r->WindowSize() == Vec2(640, 360)) GTEST_SKIP() << "this video driver keeps the window's size";
  EXPECT_FALSE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  r->BeginFrame(kGreen, true);
  EXPECT_EQ(r->KeptFrameSize(), r->WindowSize());
  EXPECT_TRUE(Near(PixelAt(*r, r->ReadPixels(), {960, 540}), kGreen));
  r->EndFrame();
  EXPECT_TRUE(r->BeginPartialFrame(kBlue, {0, 0, 960, 540}));
  r->EndFrame();
}

}  // namespace
}  // namespace bb
