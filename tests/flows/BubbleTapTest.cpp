// A child taps the bubbles that float up during a race.
#include <gtest/gtest.h>

#include "flows/FlowSupport.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/wallet/BubbleLoad.h"

namespace bb {
namespace {

TEST(BubbleTap, BubblesAppearDuringTheRaceAndPopWhenTapped) {
  GameHarness h;
  h.Load("GamePlay");
  h.Frames(2);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
  ASSERT_TRUE(h.Hold("GasPedal"));
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("TapBubble"); }, 12));
  h.Frames(10);
  ASSERT_TRUE(h.Tap("TapBubble"));
  EXPECT_EQ(BubbleLoad::instance->BubbleCount, 1);
  h.Frames(2);
  EXPECT_FALSE(h.IsShown("TapBubble"));  // gone, with a pop
}

}  // namespace
}  // namespace bb
