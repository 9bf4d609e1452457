// Each map's race backdrop: the sky is a gradient with the sun, clouds and
// twinkles of its picture as small sprites, and drawn it looks like the
// whole sky picture stretched over the same place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/TrackResources.h"
#include "content/art/ArtLibrary.h"
#include "game/tracks/MapResources.h"
#include "platform/Engine.h"
#include "platform/Renderer.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

constexpr Color kMagenta = Color::Hex(0xFF00FF);  // the clear colour: must never show

struct Backdrop {
  Engine engine;
  GameObject* root = nullptr;
  GameObject* sky = nullptr;

  Backdrop(int map, float cameraX) {
    RegisterTrackResources(engine);
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {cameraX, 3, -15};  // as the race's camera
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->background = kMagenta;
    root = engine.Instantiate(engine.LoadResource(kMapResources[static_cast<std::size_t>(map - 1)].background), {});
    for (int i = 0; root && i < root->childCount(); ++i) {
      GameObject* layer = root->GetChild(i);
      if (layer->name == "Sky") sky = layer;
      else layer->SetActive(false);  // only the sky is compared
    }
  }

  // The sky as it was: the map's sky picture repeated three times over the sprite.
  void UseWholePicture(int map) {
    GameObject* old = engine.CreateObject("WholeSky", root);
    old->localPosition = sky->localPosition;
    auto* s = old->AddComponent<SpriteRenderer>();
    s->sprite = std::string("BG_") + MapKey(map) + "_Sky";
    const auto* now = sky->GetComponent<SpriteRenderer>();
    s->size = now->size;
    s->tiling = now->tiling;
    s->sortingLayer = "Sky";
    sky->SetActive(false);
  }

  Picture Shot() {
    RendererOptions o;
    o.window = false;
    o.width = 640;
    o.height = 360;
    auto renderer = Renderer::Create(o);
    EXPECT_NE(renderer, nullptr);
    if (!renderer) return {};
    SceneRenderer scene(*renderer, [](const std::string& name) { return DrawArt(name); });
    scene.Draw(engine);
    return scene.Screenshot();
  }
};

int ChannelGap(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 24; shift += 8)
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
  return most;
}

TEST(TrackResources, EveryMapsSkyIsAGradientWithSmallPiecesThatLooksLikeItsPicture) {
  for (int map = 1; map <= kMapCount; ++map) {
    for (float cameraX : {0.0f, 1234.0f}) {
      SCOPED_TRACE(::testing::Message() << MapKey(map) << " camera at x " << cameraX);
      Backdrop now(map, cameraX);
      ASSERT_NE(now.sky, nullptr);
      const auto* gradient = now.sky->GetComponent<SpriteRenderer>();
      ASSERT_NE(gradient, nullptr);
      const SkyTheme theme = SkyThemeFor(map);
      EXPECT_TRUE(gradient->sprite.empty());
      ASSERT_TRUE(gradient->gradientBottom.has_value());
      EXPECT_EQ(gradient->color, theme.top);
      EXPECT_EQ(*gradient->gradientBottom, theme.bottom);
      // Every piece is a small picture of its own, drawn over the gradient.
      auto pieces = now.sky->GetComponentsInChildren<SpriteRenderer>();  // the gradient's own first
      ASSERT_EQ(pieces.size(), 1 + 3 * theme.pieces.size());
      for (const SpriteRenderer* p : pieces) {
        if (p == gradient) continue;
        const Picture picture = DrawArt(p->sprite);
        ASSERT_FALSE(picture.Empty()) << p->sprite;
        EXPECT_LE(picture.width * picture.height, 256 * 256) << p->sprite;
        EXPECT_EQ(p->sortingLayer, "Sky");
        EXPECT_GT(p->sortingOrder, gradient->sortingOrder);
      }

      const Picture drawn = now.Shot();
      Backdrop before(map, cameraX);
      before.UseWholePicture(map);
      const Picture whole = before.Shot();
      ASSERT_EQ(drawn.pixels.size(), whole.pixels.size());
      // The renderer puts a quad's edges on whole pixels, so a piece may lie
      // up to half a pixel from where the whole picture had it: a pixel is
      // off only if nothing within a pixel of it matches. The clear colour never shows.
      int off = 0, magenta = 0;
      for (int y = 0; y < drawn.height; ++y)
        for (int x = 0; x < drawn.width; ++x) {
          bool match = false;
          for (int dy = -1; dy <= 1 && !match; ++dy)
            for (int dx = -1; dx <= 1 && !match; ++dx) {
              const int u = std::clamp(x + dx, 0, drawn.width - 1), v = std::clamp(y + dy, 0, drawn.height - 1);
              match = ChannelGap(drawn.At(x, y), whole.At(u, v)) <= 32;
            }
          if (!match) ++off;
          if (ChannelGap(drawn.At(x, y), 0xFF00FFu) < 8) ++magenta;
        }
      EXPECT_LT(off, drawn.width * drawn.height / 100);  // a misplaced cloud alone covers more
      EXPECT_EQ(magenta, 0);
    }
  }
}

}  // namespace
}  // namespace bb
