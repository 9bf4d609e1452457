// The painting screen: the picture chosen on the colouring screen, big on the
// left; a palette of paint blobs on the right. Tap a colour, then tap (or
// rub) a part of the picture to fill it.
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/art/MiniGameArt.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedPadPointer.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "game/audio/Sound_Effect.h"
#include "game/minigames/ColoringBoard.h"
#include "game/minigames/Coloring_Selection.h"
#include "platform/Particles.h"

namespace bb {

using ui::At;

namespace {

// Lays out the painting screen from a picture number, stacking one image per region over a clear
// board that takes the taps and asks a callback which region lies under a point. Each palette blob
// writes its colour into the board and moves the ring to itself. The first palette entry is both
// the starting paint and the ring's starting place, so the two agree before any tap.
constexpr unsigned kPalette[] = {0xFF3B3B, 0xFF9A1F, 0xFFD92E, 0x8BE04E, 0x2EB84B, 0x3FC6E0, 0x2F8CFF, 0x1F3FA8,
                                 0xA05CE6, 0xFF7BB5, 0x9B5E2E, 0x222222, 0xFFFFFF, 0xB7BEC8, 0xFFD6A5};

}  // namespace

void BuildColoringPaint(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0xe8ddff));
  GameObject* canvas = ui::Canvas(e, "Canvas");
  ScreenSky(e, canvas, "Sky", 6);

  // An unknown picture number opens the first picture.
  int picture = Coloring_Selection::TextureValue;
  if (picture < 1 || picture > art::ColouringPictureCount()) picture = 1;
  // Region sprites are named from this stem: picture 2, region 0 is "Colour_2_0".
  const std::string base = "Colour_" + std::to_string(picture) + "_";

  Image* sheet = ui::Picture(e, canvas, "Sheet", "Panel", At(0.5f, 0.5f, -300, -40, 900, 900));
  sheet->type = ImageType::Sliced;
  sheet->preserveAspect = false;
  sheet->raycastTarget = false;
  // The board has no picture and a clear colour, but unlike the sheet and the regions it keeps its
  // raycast target, so touches land on it.
  Image* boardImage = ui::Picture(e, canvas, "Board", "", At(0.5f, 0.5f, -300, -40, 810, 810), Color::Clear());
  auto* board = boardImage->gameObject()->AddComponent<ColoringBoard>();
  for (int r = 0; r < art::ColouringRegionCount(picture); ++r) {
    Image* region = ui::Picture(e, boardImage->gameObject(), "Region" + std::to_string(r), base + std::to_string(r),
                                At(0.5f, 0.5f, 0, 0, 810, 810));
    region->raycastTarget = false;
    // Regions are added in number order, so the index in this list equals the number in the sprite
    // name.
    board->regions.emplace_back(region);
  }
  // The picture number is copied into the callback, which is used after this function has
  // returned.
  board->regionAt = [picture](Vec2 uv) { return art::ColouringRegionAt(picture, uv); };
  auto* sparkle = boardImage->gameObject()->AddComponent<ParticleSystem>();
  sparkle->playOnAwake = false;
  sparkle->loop = false;
  sparkle->burstCount = 12;
  sparkle->randomColors = true;
  sparkle->spread = 360;
  board->onFill = [] {
    if (Sound_Effect::instance) Sound_Effect::instance->effect_SoundPlay();
  };

  // The palette: big blobs, three across; a ring marks the chosen one.
  Ref<ColoringBoard> b = board;
  // Made before the blobs because their listeners need a reference to it. It ignores touches, so
  // the blob beneath can still be tapped.
  Image* ring = ui::Picture(e, canvas, "PaintRing", "Select_Ring", At(0.5f, 0.5f, 0, 0, 200, 200));
  ring->raycastTarget = false;
  Ref<GameObject> ringObject = ring->gameObject();
  const int count = static_cast<int>(sizeof(kPalette) / sizeof(kPalette[0]));
  for (int i = 0; i < count; ++i) {
    const Color colour = Color::Hex(kPalette[i]);
    // Column is i % 3 and row is i / 3. Entry 7 is column 1, row 2, which gives x 430 + 175 = 605
    // and y 380 - 350 = 30.
    const Vec2 at{430.0f + 175.0f * static_cast<float>(i % 3), 380.0f - 175.0f * static_cast<float>(i / 3)};
    Button* blob = ui::PictureButton(e, canvas, "Paint" + std::to_string(i + 1), "Paint_Blob", At(0.5f, 0.5f, at.x, at.y, 160, 160));
    blob->gameObject()->GetComponent<Image>()->color = colour;
    ui::Picture(e, blob->gameObject(), "Outline", "Paint_Blob_Line", At(0.5f, 0.5f, 0, 0, 160, 160))->raycastTarget = false;
    blob->AddListener([b, ringObject, colour, at] {
      if (b) b->paint = colour;
      if (ringObject)
        if (auto* rt = ringObject->GetComponent<RectTransform>()) rt->anchoredPosition = at;
      if (Sound_Effect::instance) Sound_Effect::instance->Click_SoundPlay();
    });
    if (i == 0) ring->GetComponent<RectTransform>()->anchoredPosition = at;
  }
  // Moves the ring behind no blob: it reaches 100 from its centre while the next blob begins at
  // 95, so as an earlier sibling its edge would be covered.
  ring->gameObject()->SetSiblingIndex(ring->gameObject()->parent()->childCount() - 1);
  board->paint = Color::Hex(kPalette[0]);
  BackButton(e, canvas, "Coloring_Selection");
  AddPadPointer(e);
}

}  // namespace bb
