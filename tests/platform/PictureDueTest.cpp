// When a window shows the frame it built: still pictures never, small
// changes spaced out, a scene's own picture rate kept but broken by a touch,
// and a new scene starting at every frame again.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/PictureDue.h"

namespace bb {
namespace {

TEST(PictureDue, KeepsTheScenesRateButShowsATouchAtOnce) {
  struct Case {
    FrameChange change;
    PictureTiming timing;
    bool due;
  };
  const Case cases[] = {
      {FrameChange::None, {1.0, 60, 0, true}, false},
      {FrameChange::Small, {0.020, 60, 0, false}, false},
      {FrameChange::Small, {0.031, 60, 0, false}, true},
      {FrameChange::Large, {0.001, 60, 0, false}, true},     // every frame
      {FrameChange::Large, {1 / 60.0, 60, 30, false}, false},  // 30 a second on a 60 Hz loop: every other frame
      {FrameChange::Large, {1 / 30.0, 60, 30, false}, true},
      {FrameChange::Large, {0.032, 60, 30, false}, true},    // a frame come a little early still counts
      {FrameChange::Large, {2 / 144.0, 144, 30, false}, false},
      {FrameChange::Large, {5 / 144.0, 144, 30, false}, true},
      {FrameChange::Large, {0.002, 60, 30, true}, true},     // a touch: shown at once
  };
  for (const Case& c : cases)
    EXPECT_EQ(PictureDue(c.change, c.timing), c.due)
        << "change " << static_cast<int>(c.change) << " after " << c.timing.sinceShown << " s at rate "
        << c.timing.pictureRate << (c.timing.touched ? ", touched" : "");
}

TEST(PictureDue, ANewSceneStartsAtEveryFrame) {
  Engine e;
  e.RegisterScene("Menu", [](Engine& engine) { engine.SetPictureRate(30); });
  e.RegisterScene("Race", [](Engine&) {});
  e.LoadSceneNow("Menu");
  EXPECT_EQ(e.pictureRate(), 30);
  e.LoadSceneNow("Race");
  EXPECT_EQ(e.pictureRate(), 0);
  e.SetPictureRate(-5);
  EXPECT_EQ(e.pictureRate(), 0);
}

}  // namespace
}  // namespace bb
