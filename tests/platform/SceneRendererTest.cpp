// The scene drawn offscreen and read back: where things land, what lies on
// top, and how the user interface looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"
#include "platform/Ui.h"

namespace bb {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
constexpr Color kGrey = Color::Hex(0xC0C0C0);
constexpr Color kYellow = Color::Hex(0xFFFF00);
constexpr Color kSky = Color::Hex(0x203040);  // the test camera's background

Picture Solid(Color c, int w = 8, int h = 8) {
  auto b = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
  const std::uint32_t px = b(c.a) << 24 | b(c.r) << 16 | b(c.g) << 8 | b(c.b);
  return Picture{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w * h), px)};
}

// Pictures the tests draw: solid colours, a 2:1 red one, one half red (left),
// half blue, and a frame to slice.
Picture TestPicture(const std::string& name) {
  if (name == "red") return Solid(kRed);
  if (name == "blue") return Solid(kBlue);
  if (name == "wide") return Solid(kRed, 16, 8);
  if (name == "red96") return Solid(kRed, 96, 96);
  if (name == "frame") {  // 96x96: green corners of 32x32, red edges, a blue centre
    Picture p = Solid(kBlue, 96, 96);
    for (int y = 0; y < 96; ++y)
      for (int x = 0; x < 96; ++x) {
        const bool edgeX = x < 32 || x >= 64, edgeY = y < 32 || y >= 64;
        if (edgeX || edgeY) p.pixels[static_cast<std::size_t>(y * 96 + x)] = edgeX && edgeY ? 0xFF00FF00u : 0xFFFF0000u;
      }
    return p;
  }
  if (name == "holed") {  // red with a see-through middle
    Picture p = Solid(kRed, 16, 16);
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x) p.pixels[static_cast<std::size_t>(y * 16 + x)] = 0x00000000u;
    return p;
  }
  if (name == "strip" || name == "strip_holed") {
    // 64x32 scenery: clear sky in rows 0-11, half see-through green in rows
    // 12-19, opaque red below; the holed one has a clear notch in its bottom row.
    Picture p{64, 32, std::vector<std::uint32_t>(64 * 32, 0u)};
    for (int y = 12; y < 32; ++y)
      for (int x = 0; x < 64; ++x) p.pixels[static_cast<std::size_t>(y * 64 + x)] = y < 20 ? 0x8000FF00u : 0xFFFF0000u;
    if (name == "strip_holed") p.pixels[31 * 64 + 5] = 0;
    return p;
  }
  if (name == "halves") {
    Picture p = Solid(kRed, 16, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 8; x < 16; ++x) p.pixels[static_cast<std::size_t>(y * 16 + x)] = 0xFF0000FFu;
    return p;
  }
  return {};
}

::testing::AssertionResult Near(std::uint32_t actual, Color want, int tolerance = 8) {
  const int got[3] = {static_cast<int>(actual >> 16 & 0xFF), static_cast<int>(actual >> 8 & 0xFF),
                      static_cast<int>(actual & 0xFF)};
  const float exp[3] = {want.r, want.g, want.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(got[i] - static_cast<int>(std::lround(exp[i] * 255))) > tolerance) {
      char text[96];
      std::snprintf(text, sizeof text, "got %06X, want %02X%02X%02X", actual & 0xFFFFFF,
                    static_cast<int>(std::lround(want.r * 255)), static_cast<int>(std::lround(want.g * 255)),
                    static_cast<int>(std::lround(want.b * 255)));
      return ::testing::AssertionFailure() << text;
    }
  return ::testing::AssertionSuccess();
}

int Brightness(std::uint32_t px) { return static_cast<int>((px >> 16 & 0xFF) + (px >> 8 & 0xFF) + (px & 0xFF)); }

struct SceneFixture : ::testing::Test {
  Engine engine;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneRenderer> scene;
  Camera* camera = nullptr;
  Picture shot;

  void SetUp() override { Open(1280, 720); }

  void Open(int w, int h) {
    RendererOptions o;
    o.window = false;
    o.width = w;
    o.height = h;
    scene.reset();
    renderer = Renderer::Create(o);
    ASSERT_NE(renderer, nullptr);
    scene = std::make_unique<SceneRenderer>(*renderer, TestPicture);
    if (!camera) {
      GameObject* cam = engine.CreateObject("Main Camera");
      cam->localPosition = {0, 0, -15};
      camera = cam->AddComponent<Camera>();
      camera->background = kSky;
    }
  }

  void Draw() {
    scene->Draw(engine);
    shot = scene->Screenshot();
  }
  std::uint32_t AtLayout(Vec2 layout) const {
    const Vec2 w = renderer->LayoutToWindow(layout);
    return shot.At(static_cast<int>(w.x), static_cast<int>(w.y));
  }
  std::uint32_t AtWorld(Vec3 world) const { return AtLayout(camera->WorldToLayout(world)); }

  SpriteRenderer* AddSprite(const std::string& picture, Vec3 pos, GameObject* parent = nullptr) {
    GameObject* o = engine.CreateObject("sprite_" + picture, parent);
    o->localPosition = pos;
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = picture;
    return s;
  }
  GameObject* AddCanvas(int order = 0) {
    GameObject* o = engine.CreateObject("Canvas");
    o->AddComponent<Canvas>()->sortingOrder = order;
    return o;
  }
  // A plain-colour image of `size` layout pixels centred at a layout point.
  Image* AddImage(GameObject* parent, Vec2 layoutCenter, Vec2 size, Color color, const std::string& name = "image") {
    GameObject* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->anchoredPosition = LayoutToCanvas(layoutCenter);
    rt->sizeDelta = size;
    auto* image = o->AddComponent<Image>();
    image->color = color;
    return image;
  }
};

TEST_F(SceneFixture, SpritesLandWhereTheCameraProjectsThem) {
  struct Case {
    Vec3 pos;
    float halfPixels;  // half the sprite's width in layout pixels
  };
  const float ppu = 1 / camera->UnitsPerPixel(15);
  // Twice as far away (a background layer at z = 15): nearer the centre and half the size.
  for (const Case& c : {Case{{2, 1, 0}, 0.5f * ppu}, Case{{2, 1, 15}, 0.25f * ppu}, Case{{-3, -2, 0}, 0.5f * ppu}}) {
    SCOPED_TRACE(testing::Message() << "at " << c.pos.x << "," << c.pos.y << "," << c.pos.z);
    SpriteRenderer* s = AddSprite("red", c.pos);
    Draw();
    const Vec2 at = camera->WorldToLayout(c.pos);
    for (Vec2 d : {Vec2{0, 0}, Vec2{-0.8f, -0.8f}, Vec2{0.8f, 0.8f}})
      EXPECT_TRUE(Near(AtLayout(at + d * c.halfPixels), kRed));
    for (Vec2 d : {Vec2{-1.3f, 0}, Vec2{1.3f, 0}, Vec2{0, -1.3f}, Vec2{0, 1.3f}})
      EXPECT_TRUE(Near(AtLayout(at + d * c.halfPixels), kSky));
    EXPECT_TRUE(Near(AtWorld({-c.pos.x, -c.pos.y, c.pos.z}), kSky));
    engine.Destroy(s->gameObject());
    engine.Frame(1.0 / 60);
  }
}

TEST_F(SceneFixture, SortingLayerThenOrderThenHierarchyDecidesWhatLiesOnTop) {
  struct Case {
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    Color top;  // A is red and comes first in the hierarchy, B is blue
  };
  for (const Case& c : {Case{"Default", 1, "Default", 0, kRed}, Case{"Default", 0, "Default", 1, kBlue},
                        Case{"Default", 0, "Default", 0, kBlue}, Case{"Front", -5, "Default", 9, kRed},
                        Case{"Background", 100, "Default", 0, kBlue}, Case{"NoSuchLayer", 1, "Default", 0, kRed}}) {
    SCOPED_TRACE(testing::Message() << c.layerA << " " << c.orderA << " vs " << c.layerB << " " << c.orderB);
    SpriteRenderer* a = AddSprite("red", {0, 0, 0});
    SpriteRenderer* b = AddSprite("blue", {0.2f, 0, 0});
    a->sortingLayer = c.layerA;
    a->sortingOrder = c.orderA;
    b->sortingLayer = c.layerB;
    b->sortingOrder = c.orderB;
    Draw();
    EXPECT_TRUE(Near(AtWorld({0.1f, 0, 0}), c.top));
    engine.Destroy(a->gameObject());
    engine.Destroy(b->gameObject());
    engine.Frame(1.0 / 60);
  }
}

TEST_F(SceneFixture, UserInterfaceLiesAboveTheWorldAndWorldCanvasesFollowTheirObject) {
  SpriteRenderer* ground = AddSprite("red", {0, 0, 0});
  ground->size = {40, 40};
  ground->sortingLayer = "Top";
  ground->sortingOrder = 1000;
  AddImage(AddCanvas(), {960, 540}, {200, 200}, kGreen);

  // A world canvas at (-3, 2): 100 canvas units at scale 0.01 are one world unit.
  GameObject* board = engine.CreateObject("Board");
  board->localPosition = {-3, 2, 0};
  board->localScale = {0.01f, 0.01f, 1};
  auto* wc = board->AddComponent<Canvas>();
  wc->mode = CanvasMode::World;
  wc->sortingLayer = "Top";
  wc->sortingOrder = 1001;
  board->AddComponent<RectTransform>()->sizeDelta = {400, 400};
  GameObject* sign = engine.CreateObject("Sign", board);
  sign->AddComponent<RectTransform>()->sizeDelta = {100, 100};
  sign->AddComponent<Image>()->color = kBlue;

  Draw();
  EXPECT_TRUE(Near(AtLayout({960, 540}), kGreen));
  EXPECT_TRUE(Near(AtLayout({960 + 120, 540}), kRed));
  const float half = 0.5f / camera->UnitsPerPixel(15);
  const Vec2 at = camera->WorldToLayout({-3, 2, 0});
  EXPECT_TRUE(Near(AtLayout(at), kBlue));
  EXPECT_TRUE(Near(AtLayout(at + Vec2{0.8f, -0.8f} * half), kBlue));
  EXPECT_TRUE(Near(AtLayout(at + Vec2{1.3f, 0} * half), kRed));
}

TEST_F(SceneFixture, FilledImagesShowTheFilledPartFromTheirOrigin) {
  struct Case {
    FillMethod method;
    int origin;
    Vec2 filled, empty;  // offsets from the centre, in layout pixels
  };
  GameObject* canvas = AddCanvas();
  Image* image = AddImage(canvas, {960, 540}, {400, 200}, kGreen);
  image->type = ImageType::Filled;
  image->fillAmount = 0.5f;
  for (const Case& c : {Case{FillMethod::Horizontal, 0, {-100, 0}, {100, 0}},
                        Case{FillMethod::Horizontal, 1, {100, 0}, {-100, 0}},
                        Case{FillMethod::Vertical, 0, {0, 50}, {0, -50}},  // the bottom (y down in layout)
                        Case{FillMethod::Vertical, 1, {0, -50}, {0, 50}}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " from " << c.origin);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    Draw();
    EXPECT_TRUE(Near(AtLayout(Vec2{960, 540} + c.filled), kGreen));
    EXPECT_TRUE(Near(AtLayout(Vec2{960, 540} + c.empty), kSky));
  }
}

// After the drawing context was lost, the renderer is made again and every
// picture drawn again from its source as it is next shown.
TEST_F(SceneFixture, PicturesComeBackWhenTheRendererIsMadeAgain) {
  AddSprite("red", {2, 1, 0});
  AddImage(AddCanvas(), {960, 540}, {200, 200}, kGreen, "Go")->sprite = "blue";
  Draw();
  const Picture before = shot;
  const int textures = renderer->TextureCount();
  ASSERT_GT(textures, 0);
  ASSERT_TRUE(renderer->Remake());
  EXPECT_EQ(renderer->TextureCount(), 0);
  scene->ForgetTextures();
  Draw();
  EXPECT_TRUE(shot.pixels == before.pixels);
  EXPECT_EQ(renderer->TextureCount(), textures);
}

TEST_F(SceneFixture, AWindowOfOtherProportionsKeepsTheLayoutBetweenBars) {
  Open(960, 720);  // layout scale 0.5: 960x540 with bars of 90 pixels above and below
  AddImage(AddCanvas(), {960, 540}, {200, 200}, kGreen);
  AddSprite("red", {2, 1, 0});
  Draw();
  ASSERT_EQ(shot.width, 960);
  ASSERT_EQ(shot.height, 720);
  EXPECT_TRUE(Near(shot.At(480, 40), Color::Black()));
  EXPECT_TRUE(Near(shot.At(480, 680), Color::Black()));
  EXPECT_TRUE(Near(shot.At(100, 100), kSky));
  // The square stays square: 100x100 window pixels around the middle of the layout.
  for (auto [x, y] : {std::pair{480, 360}, {480 - 45, 360 - 45}, {480 + 45, 360 + 45}})
    EXPECT_TRUE(Near(shot.At(x, y), kGreen));
  for (auto [x, y] : {std::pair{480 - 55, 360}, {480 + 55, 360}, {480, 360 - 55}, {480, 360 + 55}})
    EXPECT_TRUE(Near(shot.At(x, y), kSky));
  const Vec2 red = camera->WorldToLayout({2, 1, 0});
  EXPECT_TRUE(Near(shot.At(static_cast<int>(red.x * 0.5f), static_cast<int>(90 + red.y * 0.5f)), kRed));
}

TEST_F(SceneFixture, ButtonsLookPressedWhileHeldAndDimmedWhileLocked) {
  GameObject* canvas = AddCanvas();
  Image* image = AddImage(canvas, {960, 540}, {400, 400}, kGrey, "Go");
  auto* button = image->gameObject()->AddComponent<Button>();
  Image* child = AddImage(image->gameObject(), {0, 0}, {0, 0}, kGrey, "GoIcon");
  auto* childRect = child->GetComponent<RectTransform>();
  childRect->Stretch();
  childRect->anchoredPosition = {};
  childRect->sizeDelta = {-100, -100};  // 300x300, over its button
  child->color = kGreen;

  Draw();
  const std::uint32_t released = AtLayout({960, 540});
  EXPECT_TRUE(Near(released, kGreen));
  EXPECT_TRUE(Near(AtLayout({960 + 190, 540}), kGrey));
  EXPECT_TRUE(Near(AtLayout({960 + 145, 540}), kGreen));

  button->OnPointerDown(PointerEvent{});
  Draw();
  const Color darkGrey{kGrey.r * 0.8f, kGrey.g * 0.8f, kGrey.b * 0.8f, 1};
  EXPECT_LT(Brightness(AtLayout({960, 540})), Brightness(released));  // darker, children too
  EXPECT_TRUE(Near(AtLayout({960 - 50, 540 + 170}), darkGrey));
  EXPECT_TRUE(Near(AtLayout({960 + 195, 540}), kSky));      // the button shrank...
  EXPECT_TRUE(Near(AtLayout({960 + 145, 540}), darkGrey));  // ...and its child with it

  button->OnPointerUp(PointerEvent{});
  button->interactable = false;
  Draw();
  // Half of the grey over the background.
  const Color dimmed{(kGrey.r + kSky.r) / 2, (kGrey.g + kSky.g) / 2, (kGrey.b + kSky.b) / 2, 1};
  EXPECT_TRUE(Near(AtLayout({960 + 190, 540}), dimmed));
  EXPECT_TRUE(Near(AtLayout({960 + 190, 540 - 190}), dimmed));
}

TEST_F(SceneFixture, HiddenOrUnknownThingsDrawNothing) {
  struct Case {
    const char* how;
    std::function<void(GameObject& parent, SpriteRenderer&, Image&)> hide;
  };
  const Case cases[] = {
      {"inactive object", [](GameObject&, SpriteRenderer& s, Image& i) {
         s.gameObject()->SetActive(false);
         i.gameObject()->SetActive(false);
       }},
      {"inactive parent", [](GameObject& p, SpriteRenderer&, Image&) { p.SetActive(false); }},
      {"disabled component", [](GameObject&, SpriteRenderer& s, Image& i) {
         s.SetEnabled(false);
         i.SetEnabled(false);
       }},
      {"unknown picture", [](GameObject&, SpriteRenderer& s, Image& i) {
         s.sprite = "no-such-picture";
         i.sprite = "no-such-picture";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject* parent = AddCanvas();
    SpriteRenderer* sprite = AddSprite("red", {3, 0, 0}, parent);
    Image* image = AddImage(parent, {300, 300}, {100, 100}, kGreen);
    Draw();
    ASSERT_TRUE(Near(AtWorld({3, 0, 0}), kRed));
    ASSERT_TRUE(Near(AtLayout({300, 300}), kGreen));
    c.hide(*parent, *sprite, *image);
    Draw();
    EXPECT_TRUE(Near(AtWorld({3, 0, 0}), kSky));
    EXPECT_TRUE(Near(AtLayout({300, 300}), kSky));
    engine.Destroy(parent);
    engine.Frame(1.0 / 60);
  }
}

TEST_F(SceneFixture, TiledSpritesRepeatTheirPictureAndScroll) {
  struct Case {
    float offset;
    Color quarters[4];  // colours across the sprite, left to right
  };
  SpriteRenderer* s = AddSprite("halves", {0, 0, 0});
  s->size = {8, 2};
  s->tiling = {2, 1};
  for (const Case& c : {Case{0, {kRed, kBlue, kRed, kBlue}}, Case{0.5f, {kBlue, kRed, kBlue, kRed}},
                        Case{-1.5f, {kBlue, kRed, kBlue, kRed}}}) {
    SCOPED_TRACE(c.offset);
    s->uvOffset = {c.offset, 0};
    Draw();
    for (int q = 0; q < 4; ++q)
      EXPECT_TRUE(Near(AtWorld({-3.0f + 2.0f * static_cast<float>(q), 0, 0}), c.quarters[q])) << "quarter " << q;
  }
  s->flipX = true;
  s->uvOffset = {};
  Draw();
  EXPECT_TRUE(Near(AtWorld({-3, 0, 0}), kBlue));
}

// A tiled strip is drawn only where its picture shows and its opaque rows
// without blending; it looks as before: sky above, the half see-through band
// blended, red below, right up to where the rows change, upside down too.
TEST_F(SceneFixture, TiledStripsShowTheirClearAndSeeThroughRowsAsBefore) {
  struct Case {
    const char* picture;
    float tilingY, offsetY;
  };
  const Case cases[] = {{"strip", 1, 0}, {"strip", -1, 1}, {"strip_holed", 1, 0}};
  const Color band{0.5f * kSky.r, 0.5f * kSky.g + 0.5f, 0.5f * kSky.b, 1};
  const struct {
    float v;  // down the picture, 0..1; rows change at 0.375 and 0.625
    Color want;
  } rows[] = {{0.1f, kSky}, {0.33f, kSky}, {0.42f, band}, {0.58f, band}, {0.67f, kRed}, {0.95f, kRed}};
  SpriteRenderer* s = AddSprite("strip", {0, 0, 0});
  s->size = {12, 6};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.picture << " tiling y " << c.tilingY);
    s->sprite = c.picture;
    s->tiling = {3, c.tilingY};
    s->uvOffset = {0, c.offsetY};
    Draw();
    for (float x : {-5.0f, -2.1f, 0.3f, 4.4f})
      for (const auto& row : rows) {
        const float down = c.tilingY > 0 ? row.v : 1 - row.v;  // upside down: the top row at the bottom
        EXPECT_TRUE(Near(AtWorld({x, 3 - 6 * down, 0}), row.want, 12)) << "x " << x << " v " << row.v;
      }
    EXPECT_TRUE(Near(AtWorld({6.5f, 0, 0}), kSky));  // beside it
  }
}

TEST_F(SceneFixture, TerrainFillsBelowItsEdgeWhereverItLies) {
  GameObject* o = engine.CreateObject("Ground");
  o->localPosition = {5, 0, 0};  // local x -5 is world x 0
  auto* t = o->AddComponent<TerrainRenderer>();
  for (int i = -400; i <= 400; ++i) t->points.push_back({static_cast<float>(i) * 0.5f, -2});
  t->fill = t->fillDark = Color::Hex(0x008000);
  t->edge = kBlue;
  t->edgeWidth = 0.5f;
  for (float rotation : {0.0f, 0.001f}) {  // also through the path that tests every segment
    SCOPED_TRACE(rotation);
    o->localEulerAngles.z = rotation;
    Draw();
    EXPECT_TRUE(Near(AtWorld({0, -1.5f, 0}), kSky));
    EXPECT_TRUE(Near(AtWorld({0, -2.3f, 0}), kBlue));
    EXPECT_TRUE(Near(AtWorld({0, -5, 0}), t->fill));
    EXPECT_TRUE(Near(AtWorld({-12, -5, 0}), t->fill));
  }
}

// Ground shading from dark at its bottom to its fill colour at its highest
// point keeps that shade at every height, in the hills and deep below them,
// and its edge strip shows all along, down in the valley too.
TEST_F(SceneFixture, GroundKeepsItsShadeAndEdgeAtEveryHeight) {
  GameObject* o = engine.CreateObject("Ground");
  auto* t = o->AddComponent<TerrainRenderer>();
  for (Vec2 p : {Vec2{-30, -4}, Vec2{-8, -5}, Vec2{4, 2}, Vec2{12, -4}, Vec2{30, -4}}) t->points.push_back(p);
  t->bottom = -20;
  t->fill = kGreen;
  t->fillDark = Color::Hex(0x000000);
  t->edge = t->edgeHighlight = kBlue;
  t->edgeWidth = 0.5f;
  Draw();
  const auto shade = [](float y) { return Color{0, (y + 20) / 22, 0, 1}; };  // 22: from the bottom to the hilltop
  struct Case {
    Vec3 at;
    Color want;
  };
  const Case cases[] = {
      {{-8, -5.25f, 0}, kBlue},       // the edge at the valley's floor
      {{4, 1.75f, 0}, kBlue},         // the edge on the hilltop
      {{4, -3, 0}, shade(-3)},        // inside the hill, above the valley's floor
      {{-8, -6, 0}, shade(-6)},       // just below the valley's edge
      {{-12, -8, 0}, shade(-8)},      // further down
      {{10, -7.5f, 0}, shade(-7.5f)},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(AtWorld(c.at), c.want, 8)) << "at " << c.at.x << ", " << c.at.y;
}

// The ground and the edge strip along its top run unbroken from point to
// point: nothing shows through between two of their pieces.
TEST_F(SceneFixture, TerrainEdgeShowsNoSeamsBetweenItsPoints) {
  for (Vec2 window : {Vec2{1280, 720}, Vec2{997, 561}}) {
    for (float step : {0.5f, 2.0f, 2.37f}) {
      SCOPED_TRACE(::testing::Message() << window.x << "x" << window.y << ", points " << step << " apart");
      Open(static_cast<int>(window.x), static_cast<int>(window.y));
      GameObject* o = engine.CreateObject("Ground");
      auto* t = o->AddComponent<TerrainRenderer>();
      for (float x = -40; x <= 40; x += step) t->points.push_back({x, -2});
      t->fill = t->fillDark = kGreen;
      t->edge = t->edgeHighlight = kBlue;
      t->edgeWidth = 0.5f;
      Draw();
      const Vec2 a = renderer->LayoutToWindow(camera->WorldToLayout({0, -2.25f, 0}));
      const Vec2 b = renderer->LayoutToWindow(camera->WorldToLayout({0, -5, 0}));
      for (int x = 1; x + 1 < static_cast<int>(window.x); ++x) {
        ASSERT_TRUE(Near(shot.At(x, static_cast<int>(a.y)), kBlue)) << "edge, column " << x;
        ASSERT_TRUE(Near(shot.At(x, static_cast<int>(b.y)), kGreen)) << "fill, column " << x;
      }
      engine.Destroy(o);
      engine.Frame(1.0 / 60);
    }
  }
}

// Ground across the whole view (in one piece or two side by side) hides what
// lies behind it below its lowest edge point, and what lies behind the opaque
// rows of a strip on it; what shows above them, in a valley, beside a ground
// that stops or through a gap between two pieces, still shows.
TEST_F(SceneFixture, GroundAndOpaqueStripsHideOnlyWhatTheyCover) {
  SpriteRenderer* behind = AddSprite("blue", {0, 0, 0});
  behind->size = {40, 30};
  behind->sortingLayer = "Sky";
  SpriteRenderer* strip = AddSprite("strip", {0, 1, 0});  // see-through rows y 1.75..0.25, opaque below to -2
  strip->size = {40, 6};
  strip->tiling = {10, 1};
  strip->sortingLayer = "Near";
  GameObject* o = engine.CreateObject("Ground");
  auto* t = o->AddComponent<TerrainRenderer>();
  GameObject* o2 = engine.CreateObject("MoreGround");
  auto* t2 = o2->AddComponent<TerrainRenderer>();
  for (TerrainRenderer* g : {t, t2}) {
    g->fill = g->fillDark = g->edge = g->edgeHighlight = kGreen;
    g->bottom = -60;
  }
  struct Case {
    float groundEnd;  // the ground runs from x = -30 to here
    float secondFrom;  // a second piece from here to x = 30 (none if past 30)
    bool strip;
  };
  for (const Case& c : {Case{30, 99, false}, Case{0, 99, false}, Case{30, 99, true}, Case{0, 0, false},
                        Case{0, 1, false}}) {
    SCOPED_TRACE(::testing::Message() << "ground to x " << c.groundEnd << ", second from " << c.secondFrom
                                      << (c.strip ? " with a strip" : ""));
    // A valley down to y = -5 at x = -8, a hill up to y = 2 at x = 4.
    t->points.clear();
    t2->points.clear();
    for (Vec2 p : {Vec2{-30, -4}, Vec2{-8, -5}, Vec2{4, 2}, Vec2{12, -4}, Vec2{30, -4}}) {
      if (p.x <= c.groundEnd) t->points.push_back(p);
      if (p.x >= c.secondFrom) t2->points.push_back(p);
    }
    if (c.groundEnd < 30) t->points.push_back({c.groundEnd, -4});
    if (c.secondFrom < 30) t2->points.insert(t2->points.begin(), {c.secondFrom, -4});
    strip->gameObject()->SetActive(c.strip);
    Draw();
    EXPECT_TRUE(Near(AtWorld({-8, -4.6f, 0}), kBlue));  // just above the valley
    EXPECT_TRUE(Near(AtWorld({4, 2.5f, 0}), kBlue));     // just above the hill
    if (c.groundEnd > 4 || c.secondFrom < 4) {
      EXPECT_TRUE(Near(AtWorld({4, 0, 0}), kGreen));
    }
    if (c.groundEnd < 30 && c.secondFrom > 30) {
      EXPECT_TRUE(Near(AtWorld({8, -6, 0}), kBlue));  // beside its end
    }
    if (c.secondFrom > c.groundEnd && c.secondFrom < 30) {
      EXPECT_TRUE(Near(AtWorld({(c.groundEnd + c.secondFrom) / 2, -7.5f, 0}), kBlue));  // through the gap
    }
    if (c.strip) {
      EXPECT_TRUE(Near(AtWorld({-13, -1, 0}), kRed));  // the strip's opaque rows
      EXPECT_TRUE(Near(AtWorld({-13, 1, 0}), {0, 0.5f, 0.5f, 1}, 16));  // its half see-through band over blue
    }
  }
}

TEST_F(SceneFixture, ParticlesDrawAsDotsWhereTheyAre) {
  GameObject* o = engine.CreateObject("Dust");
  o->localPosition = {1, 1, 0};
  auto* p = o->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->startSize = 2;
  p->startSpeed = 0;
  p->startColor = kRed;
  p->Emit(1);
  Draw();
  EXPECT_TRUE(Near(AtWorld({1, 1, 0}), kRed));
  EXPECT_TRUE(Near(AtWorld({3, 1, 0}), kSky));
}

TEST_F(SceneFixture, SlicedImagesKeepTheirCornersAndStretchTheRest) {
  struct Case {
    Vec2 size;
    float scale;   // the element's own scale
    float border;  // expected corner size, layout pixels
  };
  GameObject* canvas = AddCanvas();
  for (const Case& c : {Case{{600, 300}, 1, 32}, Case{{300, 600}, 1, 32}, Case{{200, 120}, 2, 64}}) {
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " at scale " << c.scale);
    Image* image = AddImage(canvas, {960, 540}, c.size, Color::White());
    image->gameObject()->localScale = {c.scale, c.scale, 1};
    image->sprite = "frame";
    image->type = ImageType::Sliced;
    image->sliceBorder = 32;
    Draw();
    const Vec2 half = c.size * (0.5f * c.scale);
    for (Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      // The layout point x, y pixels inward from this corner.
      auto inward = [&](float x, float y) {
        return Vec2{960 + corner.x * (half.x - x), 540 + corner.y * (half.y - y)};
      };
      const float near = 0.4f * c.border, far = 1.6f * c.border;
      EXPECT_TRUE(Near(AtLayout(inward(near, near)), kGreen)) << "corner " << corner.x << "," << corner.y;
      EXPECT_TRUE(Near(AtLayout(inward(far, near)), kRed)) << "edge along x";
      EXPECT_TRUE(Near(AtLayout(inward(near, far)), kRed)) << "edge along y";
      EXPECT_TRUE(Near(AtLayout(inward(far, far)), kBlue)) << "centre";
    }
    engine.Destroy(image->gameObject());
    engine.Frame(1.0 / 60);
  }
}

TEST_F(SceneFixture, SlicedImagesShowNoSeamsBetweenPieces) {
  // A solid picture sliced at odd sizes, places and window scale: any gap would show the sky.
  Open(997, 561);
  GameObject* canvas = AddCanvas();
  for (Vec2 size : {Vec2{200, 100}, Vec2{301, 157}, Vec2{500.5f, 233.3f}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    Image* image = AddImage(canvas, {960.3f, 540.7f}, size, Color::White());
    image->sprite = "red96";
    image->type = ImageType::Sliced;
    image->sliceBorder = 32;
    Draw();
    // Every window pixel across the middle, but for one at each end.
    const Vec2 mid = renderer->LayoutToWindow({960.3f, 540.7f});
    const Vec2 a = renderer->LayoutToWindow(Vec2{960.3f, 540.7f} - size * 0.5f) + Vec2{1.5f, 1.5f};
    const Vec2 b = renderer->LayoutToWindow(Vec2{960.3f, 540.7f} + size * 0.5f) - Vec2{1.5f, 1.5f};
    for (int x = static_cast<int>(a.x); x <= static_cast<int>(b.x); ++x)
      ASSERT_TRUE(Near(shot.At(x, static_cast<int>(mid.y)), kRed)) << "column " << x;
    for (int y = static_cast<int>(a.y); y <= static_cast<int>(b.y); ++y)
      ASSERT_TRUE(Near(shot.At(static_cast<int>(mid.x), y), kRed)) << "row " << y;
    engine.Destroy(image->gameObject());
    engine.Frame(1.0 / 60);
  }
}

TEST_F(SceneFixture, UnchangedFramesAreSkippedAndAnyChangeDraws) {
  GameObject* canvas = AddCanvas();
  Image* image = AddImage(canvas, {960, 540}, {200, 200}, kGreen);
  SpriteRenderer* sprite = AddSprite("red", {3, 0, 0});
  GameObject* label = engine.CreateObject("Label", canvas);
  label->AddComponent<RectTransform>()->sizeDelta = {400, 100};
  Text* text = label->AddComponent<Text>();
  text->text = "Go";

  EXPECT_TRUE(scene->DrawIfChanged(engine));  // nothing drawn yet
  EXPECT_FALSE(scene->DrawIfChanged(engine));
  scene->Draw(engine);
  EXPECT_FALSE(scene->DrawIfChanged(engine));  // Draw counts as drawn

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"image colour", [&] { image->color = kBlue; }},
      {"image place", [&] { image->GetComponent<RectTransform>()->anchoredPosition.x += 1; }},
      {"sprite turn", [&] { sprite->gameObject()->localEulerAngles.z = 10; }},
      {"text", [&] { text->text = "Go!"; }},
      {"background", [&] { camera->background = kGrey; }},
      {"texture pixels", [&] { renderer->UpdateTexture(scene->TextureFor("red"), Solid(kGreen)); }},
      {"invalidated", [&] { scene->Invalidate(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(scene->DrawIfChanged(engine));
    EXPECT_FALSE(scene->DrawIfChanged(engine));
  }
  // What was drawn is the changed picture.
  shot = scene->Screenshot();
  EXPECT_TRUE(Near(AtLayout({1040, 600}), kBlue));
  EXPECT_TRUE(Near(AtWorld({3, 0, 0}), kGreen));

  // Changes too small to see (a hundredth of a layout pixel, a turn of zero
  // to minus zero) leave the picture as it is; they add up until they show.
  auto* place = image->GetComponent<RectTransform>();
  place->anchoredPosition.x += 0.01f;
  sprite->gameObject()->localEulerAngles.z = 0;
  scene->DrawIfChanged(engine);
  sprite->gameObject()->localEulerAngles.z = -0.0f;
  EXPECT_FALSE(scene->DrawIfChanged(engine));
  for (int i = 0; i < 5; ++i) {
    place->anchoredPosition.x += 0.01f;
    EXPECT_FALSE(scene->DrawIfChanged(engine));
  }
  place->anchoredPosition.x += 0.2f;  // a quarter of a window pixel since the last drawn frame
  EXPECT_TRUE(scene->DrawIfChanged(engine));
}

TEST_F(SceneFixture, ChangesConfinedToASmallPartOfTheScreenCountAsSmall) {
  GameObject* canvas = AddCanvas();
  Image* button = AddImage(canvas, {960, 800}, {300, 300}, kGreen);
  Image* bar = AddImage(canvas, {960, 200}, {800, 50}, kBlue);
  SpriteRenderer* sprite = AddSprite("red", {0, 0, 0});
  Image* offscreen = AddImage(canvas, {-600, 540}, {300, 300}, kGreen);
  // A big round button of three layers (ring, face, icon), together over a
  // third of the small share and under an eighth of the screen.
  std::vector<Image*> layers;
  for (Color c : {kBlue, kGreen, kRed}) layers.push_back(AddImage(canvas, {400, 540}, {330, 330}, c));
  scene->Draw(engine);
  struct Case {
    const char* what;
    std::function<void()> change;
    FrameChange expected;
  };
  const Case cases[] = {
      {"nothing", [] {}, FrameChange::None},
      {"a pulsing button", [&] { button->GetComponent<RectTransform>()->sizeDelta = {310, 310}; }, FrameChange::Small},
      {"the button and a filling bar", [&] {
         button->color = kBlue;
         bar->GetComponent<RectTransform>()->sizeDelta.x = 820;
       }, FrameChange::Small},
      {"a pulsing button of three layers", [&] {
         for (Image* layer : layers) layer->GetComponent<RectTransform>()->sizeDelta = {345, 345};
       }, FrameChange::Small},
      {"the button across the screen", [&] { button->GetComponent<RectTransform>()->anchoredPosition.x += 900; },
       FrameChange::Large},
      {"the world turned", [&] { sprite->gameObject()->localEulerAngles.z = 30; }, FrameChange::Small},
      {"the camera moved", [&] { camera->gameObject()->localPosition.x += 0.5f; }, FrameChange::Small},
      {"the background", [&] { camera->background = kGrey; }, FrameChange::Large},
      {"only off the screen", [&] { offscreen->GetComponent<RectTransform>()->anchoredPosition.x -= 400; },
       FrameChange::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_EQ(scene->Prepare(engine), c.expected);
    scene->DrawPrepared();
  }
}

TEST_F(SceneFixture, AFullScreenPictureHidesWhatLiesBelowOnlyWhereItIsOpaque) {
  AddSprite("blue", {0, 0, 0})->size = {4, 4};  // in the middle of the screen
  GameObject* canvas = AddCanvas();
  Image* cover = AddImage(canvas, {960, 540}, {1920, 1080}, Color::White());
  cover->preserveAspect = false;
  struct Case {
    const char* picture;
    float alpha;
    Color middle;  // what shows at the centre of the screen
  };
  const Case cases[] = {
      {"red", 1, kRed},
      {"red", 0.5f, Color::Hex(0x800080)},
      {"holed", 1, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    cover->sprite = c.picture;
    cover->color.a = c.alpha;
    Draw();
    EXPECT_TRUE(Near(AtLayout({960, 540}), c.middle, 12));
    EXPECT_TRUE(Near(AtLayout({40, 40}), c.alpha < 1 ? Color::Hex(0x901820) : kRed, 12));
  }
}

// A small change is drawn over the kept last frame, inside the rectangle of
// what changed: there it matches a frame drawn whole (what lies over or under
// the change drawn again in order), and outside it the old pixels stay. A
// frame cheap to draw whole (no picture over the whole screen) is drawn whole.
TEST_F(SceneFixture, ASmallChangeIsDrawnOverTheKeptFrameOnlyWhereItChanged) {
  AddSprite("blue", {-6, 3, 0})->size = {3, 3};  // the world behind, under the button
  GameObject* canvas = AddCanvas();
  Image* back = AddImage(canvas, {960, 540}, {1920, 1080}, Color{0.75f, 0.75f, 0.75f, 0.9f}, "back");
  Image* button = AddImage(canvas, {500, 540}, {200, 200}, kGreen, "button");
  Image* over = AddImage(canvas, {600, 540}, {100, 400}, Color{1, 1, 1, 0.5f}, "over");  // half over the button
  Image* far = AddImage(canvas, {1500, 300}, {120, 120}, kRed, "far");
  GameObject* label = engine.CreateObject("Label", canvas);
  auto* labelPlace = label->AddComponent<RectTransform>();
  labelPlace->SetAnchors({0, 0}, {0, 0});
  labelPlace->anchoredPosition = LayoutToCanvas({1500, 800});
  labelPlace->sizeDelta = {300, 100};
  label->AddComponent<Text>()->text = "Go";
  (void)over;

  struct Case {
    const char* what;
    std::function<void()> change;
    Vec2 unchanged;  // a layout point far from the change
  };
  const Case cases[] = {
      {"the button grows", [&] { button->GetComponent<RectTransform>()->sizeDelta = {230, 230}; }, {1500, 300}},
      {"the button changes colour", [&] { button->color = kBlue; }, {1500, 300}},
      {"a far picture moves", [&] { far->GetComponent<RectTransform>()->anchoredPosition.y += 30; }, {500, 540}},
      {"the label moves", [&] { labelPlace->anchoredPosition.x += 40; }, {500, 540}},
      {"changes far apart, each drawn in its own place", [&] {
         button->color = kRed;
         far->color = kBlue;
       }, {1000, 450}},  // between them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->Invalidate();
    ASSERT_TRUE(scene->DrawIfChanged(engine));
    // A mark on the kept frame, far from the change (13 window pixels wide):
    // a whole redraw would paint it over.
    renderer->DrawQuad(-1, c.unchanged, {20, 20}, 0, kYellow);
    c.change();
    ASSERT_EQ(scene->Prepare(engine), FrameChange::Small);
    for (const ScreenRect& changed : scene->Changed())
      EXPECT_FALSE(c.unchanged.x >= changed.x && c.unchanged.x <= changed.x + changed.w &&
                   c.unchanged.y >= changed.y && c.unchanged.y <= changed.y + changed.h);
    scene->DrawPrepared();
    const Picture partial = scene->Screenshot();
    Draw();  // the same frame, whole
    const Picture whole = shot;
    ASSERT_EQ(partial.pixels.size(), whole.pixels.size());
    const Vec2 mark = renderer->LayoutToWindow(c.unchanged);
    int wrong = 0;
    for (int y = 0; y < whole.height; ++y)
      for (int x = 0; x < whole.width; ++x) {
        const float dx = std::fabs(static_cast<float>(x) - mark.x), dy = std::fabs(static_cast<float>(y) - mark.y);
        if (dx < 8 && dy < 8 && !(dx < 5 && dy < 5)) continue;  // the mark's edge
        if (dx < 5 && dy < 5) {
          EXPECT_TRUE(Near(partial.At(x, y), kYellow, 0)) << "the mark was drawn over at " << x << "," << y;
        } else if (partial.At(x, y) != whole.At(x, y) && ++wrong <= 3) {
          ADD_FAILURE() << "pixel " << x << "," << y << " differs from the frame drawn whole";
        }
      }
    EXPECT_EQ(wrong, 0);
  }
  // What lies over the button was drawn again on top of it: half white over red.
  shot = scene->Screenshot();
  EXPECT_TRUE(Near(AtLayout({580, 540}), Color::Hex(0xFF8080), 12));

  back->gameObject()->SetActive(false);
  scene->Invalidate();
  ASSERT_TRUE(scene->DrawIfChanged(engine));
  renderer->DrawQuad(-1, {1500, 300}, {20, 20}, 0, kYellow);
  button->color = kGreen;
  ASSERT_EQ(scene->Prepare(engine), FrameChange::Small);
  scene->DrawPrepared();
  shot = scene->Screenshot();
  EXPECT_TRUE(Near(AtLayout({1500, 300}), kBlue));  // drawn whole: the mark is gone
}

// A sky without a picture: a gradient over the whole view, as a world sprite
// and as a screen image, drawn over a blue sprite in the middle.
TEST_F(SceneFixture, GradientsWithoutAPictureShadeDownAndHideWhatLiesBelow) {
  AddSprite("blue", {0, 0, 0})->size = {4, 4};
  const float upp = camera->UnitsPerPixel(15);
  SpriteRenderer* world = AddSprite("", {0, 0, 0});
  world->size = {upp * 1920 * 1.1f, upp * 1080 * 1.1f};  // a little past the edges
  world->sortingLayer = "Front";
  GameObject* canvas = AddCanvas();
  Image* screen = AddImage(canvas, {960, 540}, {1920, 1080}, kRed);
  struct Case {
    bool onScreen;
    float alpha;
    Color middle;
  };
  const Case cases[] = {
      {false, 1, Color{0.5f, 0, 0.5f, 1}},
      {true, 1, Color{0.5f, 0, 0.5f, 1}},
      {true, 0.5f, Color{0.25f, 0, 0.75f, 1}},  // half see-through: the blue sprite shows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.onScreen ? "screen" : "world") << " alpha " << c.alpha);
    Color top = kRed, bottom = kBlue;
    top.a = bottom.a = c.alpha;
    world->gameObject()->SetActive(!c.onScreen);
    screen->gameObject()->SetActive(c.onScreen);
    if (c.onScreen) {
      screen->color = top;
      screen->gradientBottom = bottom;
    } else {
      world->color = top;
      world->gradientBottom = bottom;
    }
    Draw();
    EXPECT_TRUE(Near(AtLayout({960, 540}), c.middle, 12));
    if (c.alpha == 1) {
      EXPECT_TRUE(Near(AtLayout({300, 4}), kRed, 16));
      EXPECT_TRUE(Near(AtLayout({1600, 1076}), kBlue, 16));
    }
  }
}

TEST(SceneRendererScale, PicturesAreDrawnAtTheWindowsScaleRoundedUp) {
  struct Case {
    float layoutScale, expected;
  };
  const Case cases[] = {
      {1280.0f / 1920, 0.6875f}, {1.0f, 1.0f},   {0.5f, 0.5f},  {0.5f + 1e-6f, 0.5f},
      {2.0f, 1.0f},              {0.1f, 0.25f}, {NAN, 1.0f},   {640.0f / 1920, 0.375f},
  };
  for (const Case& c : cases) EXPECT_EQ(SceneRenderer::TextureScaleFor(c.layoutScale), c.expected) << c.layoutScale;
}

// A window's pictures are drawn at its scale and drawn again, into the same
// texture, when its size changes; layout still sees the picture's own size.
// One shown larger than its own size is drawn at that size, not magnified.
TEST_F(SceneFixture, PicturesFollowTheWindowsScaleAndKeepTheirSizeInLayout) {
  if (!Renderer::DisplayAvailable()) GTEST_SKIP() << "no video driver";
  RendererOptions o;
  o.width = 640;
  o.height = 360;
  scene.reset();
  renderer = Renderer::Create(o);
  ASSERT_NE(renderer, nullptr);
  std::vector<float> asked;  // for "red96"
  scene = std::make_unique<SceneRenderer>(*renderer, ScaledPictureSource([&](const std::string& name, float scale) {
    const int own = name == "red96" ? 96 : 24;
    if (own == 96) asked.push_back(scale);
    const int side = static_cast<int>(std::lround(static_cast<float>(own) * scale));
    Picture p = Solid(own == 96 ? kRed : kBlue, side, side);
    p.logicalWidth = p.logicalHeight = own;
    return p;
  }));
  GameObject* canvas = AddCanvas();
  Image* image = AddImage(canvas, {960, 540}, {192, 96}, Color::White());
  image->sprite = "red96";
  image->preserveAspect = true;  // 96 x 96 from the picture's own proportions: its own size
  Image* magnified = AddImage(canvas, {300, 300}, {240, 240}, Color::White());
  magnified->sprite = "blue24";  // 80 window pixels: more than its 24 at any scale
  renderer->PollEvents();
  Draw();
  EXPECT_EQ(asked, std::vector<float>{0.375f});
  const int id = scene->TextureFor("red96");
  EXPECT_EQ(renderer->TextureSize(id), Vec2(96, 96));
  EXPECT_EQ(renderer->TextureSize(scene->TextureFor("blue24")), Vec2(24, 24));
  EXPECT_EQ(renderer->TextureBytes(), (36u * 36u + 24u * 24u) * 4u);
  EXPECT_TRUE(Near(AtLayout({300, 300}), kBlue));
  EXPECT_TRUE(Near(AtLayout({995, 540}), kRed));
  EXPECT_TRUE(Near(AtLayout({1025, 540}), kSky));
  renderer->EndFrame();

  renderer->SetFullscreen(true);
  renderer->PollEvents();
  if (renderer->WindowSize() == Vec2(640, 360)) GTEST_SKIP() << "this video driver keeps the window's size";
  const float scale = SceneRenderer::TextureScaleFor(renderer->LayoutScale());
  Draw();
  EXPECT_EQ(asked, (std::vector<float>{0.375f, scale}));
  EXPECT_EQ(scene->TextureFor("red96"), id);
  EXPECT_EQ(renderer->TextureSize(id), Vec2(96, 96));
  const auto side = static_cast<std::size_t>(std::lround(96 * scale));
  EXPECT_EQ(renderer->TextureBytes(), (side * side + 24u * 24u) * 4);
  EXPECT_TRUE(Near(AtLayout({995, 540}), kRed));
  EXPECT_TRUE(Near(AtLayout({1025, 540}), kSky));
  renderer->EndFrame();
  Draw();  // the same size again: nothing drawn anew
  EXPECT_EQ(asked.size(), 2u);
  renderer->EndFrame();
}

}  // namespace
}  // namespace bb
