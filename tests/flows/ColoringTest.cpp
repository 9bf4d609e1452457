// The colouring game: the picture chosen last is the one painted; a colour
// from the palette fills the part of the picture that is tapped or rubbed,
// by finger or by the pad's pointer.
#include <gtest/gtest.h>

#include <string>

#include "content/art/MiniGameArt.h"
#include "content/scenes/SharedPadPointer.h"
#include "flows/MiniGameSupport.h"
#include "game/app/MenuFocus.h"
#include "game/minigames/ColoringBoard.h"
#include "game/minigames/Coloring_Selection.h"
#include "platform/Ui.h"

namespace bb {
namespace {

struct Coloring : ::testing::Test {
  MiniGameHarness h;
  void TearDown() override { Coloring_Selection::TextureValue = 0; }

  // Where a point of the picture (0..1, y down) is on screen.
  Vec2 OnBoard(Vec2 uv) {
    const UiFrame f = ComputeUiFrame(*h.Find("Board"));
    const Vec2 size{f.size.x * f.scale.x, f.size.y * f.scale.y};
    const Vec2 corner{f.pivotPos.x - size.x * f.pivot.x, f.pivotPos.y - size.y * f.pivot.y};
    return CanvasToLayout({corner.x + uv.x * size.x, corner.y + (1 - uv.y) * size.y});
  }
  Color RegionColour(int r) { return h.Find("Region" + std::to_string(r))->GetComponent<Image>()->color; }
  std::string RegionPicture(int r) { return h.Find("Region" + std::to_string(r))->GetComponent<Image>()->sprite; }
  Color PaintColour(int i) { return h.Find("Paint" + std::to_string(i))->GetComponent<Image>()->color; }
};

TEST_F(Coloring, TheLastChoiceWins) {
  h.Load("Coloring_Selection");
  h.Frames(2);
  auto* selection = h.engine().FindFirst<Coloring_Selection>();
  ASSERT_NE(selection, nullptr);
  selection->OnChechColoring(2);
  selection->OnChechColoring(5);
  EXPECT_EQ(Coloring_Selection::TextureValue, 5);
  EXPECT_FALSE(h.IsShown("BackButton"));

  // Through the screens: each choice opens its own picture.
  for (int picture : {3, 6, 1}) {
    h.Load("Coloring_Selection");
    h.Frames(2);
    ASSERT_TRUE(h.Tap("Picture" + std::to_string(picture)));
    ASSERT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Coloring_Paint"; }, 1));
    h.Frames(1);
    EXPECT_EQ(Coloring_Selection::TextureValue, picture);
    EXPECT_EQ(RegionPicture(0), "Colour_" + std::to_string(picture) + "_0");
  }
  h.Back();
  EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Coloring_Selection"; }, 2));
}

TEST_F(Coloring, AnUnknownPictureNumberOpensTheFirst) {
  Coloring_Selection::TextureValue = 99;
  h.Load("Coloring_Paint");
  h.Frames(1);
  EXPECT_EQ(RegionPicture(0), "Colour_1_0");
}

TEST_F(Coloring, TappingAndRubbingFillWithTheChosenColour) {
  Coloring_Selection::TextureValue = 1;  // the car under the sun
  h.Load("Coloring_Paint");
  h.Frames(2);
  const Vec2 sun{520.0f / 640, 120.0f / 640}, body{320.0f / 640, 260.0f / 640}, rearWheel{180.0f / 640, 440.0f / 640};
  const int sunRegion = art::ColouringRegionAt(1, sun), bodyRegion = art::ColouringRegionAt(1, body),
            wheelRegion = art::ColouringRegionAt(1, rearWheel);
  ASSERT_GE(sunRegion, 0);
  ASSERT_NE(bodyRegion, wheelRegion);

  ASSERT_TRUE(h.Tap("Paint3"));
  const long long finger = h.Drag(OnBoard(sun), OnBoard(sun), 1);
  h.Lift(finger, OnBoard(sun));
  EXPECT_EQ(RegionColour(sunRegion), PaintColour(3));
  EXPECT_EQ(RegionColour(bodyRegion), Color::White()) << "the rest stays white";

  // One stroke across the body and down to a wheel fills both.
  ASSERT_TRUE(h.Tap("Paint7"));
  h.Lift(h.Drag(OnBoard(body), OnBoard(rearWheel), 20), OnBoard(rearWheel));
  EXPECT_EQ(RegionColour(bodyRegion), PaintColour(7));
  EXPECT_EQ(RegionColour(wheelRegion), PaintColour(7));
  EXPECT_EQ(RegionColour(sunRegion), PaintColour(3));
}

TEST_F(Coloring, ThePadPointerPaintsToo) {
  AddMenuFocus(h.engine());
  Coloring_Selection::TextureValue = 1;
  h.Load("Coloring_Paint");
  h.Frames(2);
  auto* pad = h.engine().FindFirst<PadPointer>();
  ASSERT_NE(pad, nullptr);
  const Vec2 sun{520.0f / 640, 120.0f / 640};
  const int sunRegion = art::ColouringRegionAt(1, sun);
  pad->position = OnBoard(sun);
  h.Key(InputKey::Right, true);  // the arrows move the hand, not a button focus
  h.Frames(1);
  h.Key(InputKey::Right, false);
  h.Frames(1);
  pad->position = OnBoard(sun);
  h.Key(InputKey::PadA, true);
  h.Frames(2);
  h.Key(InputKey::PadA, false);
  h.Frames(2);
  EXPECT_EQ(RegionColour(sunRegion), PaintColour(1));
  EXPECT_TRUE(h.IsShown("PadHand"));
  EXPECT_EQ(h.engine().FindFirst<MenuFocus>()->focused(), nullptr);
}

}  // namespace
}  // namespace bb
