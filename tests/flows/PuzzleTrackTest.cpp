// The car puzzle played by dragging: matches while the finger is still down,
// wrong drops cost hearts and stars, the finished board pays ten coins, the
// draw gives three different cars each with its own silhouette.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "flows/MiniGameSupport.h"
#include "game/minigames/Puzzle_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

// Each test loads the puzzle screen through one shared harness, drags cars with simulated fingers,
// and reads the outcome from the controller's counters, the objects on show and the stored
// settings. Cars and silhouettes are fetched by object name, but which of them belong together is
// decided by comparing tags. Open must run before the other helpers, since their lookups need the
// loaded scene. The harness lasts for one test, so stored settings carry over from one Open to the
// next inside it.
struct PuzzleTrack : ::testing::Test {
  MiniGameHarness h;
  Puzzle_Controller* Pc() { return Puzzle_Controller::instance.get(); }

  void Open() {
    h.Load("Puzzle_Track");
    h.Frames(2);
    ASSERT_NE(Pc(), nullptr);
  }
  // Reports a failed projection with EXPECT, because gtest's ASSERT macros work only in functions
  // that return void.
  Vec2 At(const std::string& name) {
    Vec2 p;
    EXPECT_TRUE(h.ScreenPoint(*h.Find(name), p)) << name;
    return p;
  }
  // The silhouette slot that is (or is not) the given car's own.
  std::string ShadowFor(int car, bool own) {
    const std::string tag = h.Find("Car" + std::to_string(car))->tag;
    // With own true this finds the slot sharing the car's tag, with own false the lowest-numbered
    // slot that does not. If car 1's tag sits on Shadow1, the answers are Shadow1 and Shadow2.
    for (int s = 1; s <= 3; ++s)
      if ((h.Find("Shadow" + std::to_string(s))->tag == tag) == own) return "Shadow" + std::to_string(s);
    return "";
  }
  void DragAndLift(int car, const std::string& to) {
    const Vec2 from = At("Car" + std::to_string(car)), dest = At(to);
    h.Lift(h.Drag(from, dest), dest);
    h.Frames(2);
  }
};

TEST_F(PuzzleTrack, StarsFollowTheWrongDropsAndTheBoardPaysTenCoins) {
  const struct {
    int wrongDrops;
    int stars;
  } cases[] = {{0, 3}, {1, 2}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wrongDrops) + " wrong drops");
    // Set again for every case, so each payout ends at 20 + 10 = 30; otherwise the second case
    // would start from the first one's winnings.
    h.engine().prefs().SetInt(keys::Coins, 20);
    Open();
    for (int w = 0; w < c.wrongDrops; ++w) DragAndLift(1, ShadowFor(1, false));
    EXPECT_EQ(Pc()->heartCount, c.wrongDrops);
    // Hearts go out from the lowest number up: after one wrong drop Heart1 is hidden while Heart2
    // and Heart3 remain.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(h.IsShown("Heart" + std::to_string(i)), i > c.wrongDrops) << "heart " << i;
    for (int car = 1; car <= 3; ++car) {
      const std::string own = ShadowFor(car, true);
      // Read before the drag, because the slot must show this same picture once the car is
      // matched.
      const std::string carSprite = h.Find("Car" + std::to_string(car))->GetComponent<SpriteRenderer>()->sprite;
      const Vec2 from = At("Car" + std::to_string(car)), dest = At(own);
      const long long finger = h.Drag(from, dest);
      // Matched while the finger is still down.
      EXPECT_FALSE(h.IsShown("Car" + std::to_string(car)));
      EXPECT_EQ(h.Find(own)->GetComponent<SpriteRenderer>()->sprite, carSprite);
      h.Lift(finger, dest);
    }
    EXPECT_EQ(Pc()->LevelCompleteCount, 3);
    // With the half second allowed below, this places the panel roughly 2.8 to 3.3 seconds after
    // the last lift.
    h.Seconds(2.8);
    EXPECT_FALSE(h.IsShown("levelComplete"));
    ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("levelComplete"); }, 0.5));
    EXPECT_EQ(h.StoredInt(keys::Coins), 30);
    h.Seconds(2);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(h.IsShown("Star" + std::to_string(s)), s <= c.stars) << "star " << s;
    EXPECT_FALSE(h.IsShown("Gameover"));
  }
}

TEST_F(PuzzleTrack, ThreeHeartsAtMost) {
  Open();
  // The drops use cars 1, 2, 3 and 1 again, so the fourth wrong drop must leave the count at 3.
  for (int w = 0; w < 4; ++w) DragAndLift(1 + w % 3, ShadowFor(1 + w % 3, false));
  EXPECT_EQ(Pc()->heartCount, 3);
  EXPECT_TRUE(h.IsShown("Gameover"));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(h.IsShown("Heart" + std::to_string(i)));
  ASSERT_TRUE(h.Tap("GameoverRestart"));
  ASSERT_TRUE(h.RunUntil([&] { return Pc() && Pc()->heartCount == 0 && !h.IsShown("Gameover"); }, 2));
}

TEST_F(PuzzleTrack, LettingGoOverNothingCostsNothing) {
  Open();
  const Vec2 from = At("Car2");
  const Vec2 empty{from.x, from.y - 260};  // above the road, below the silhouettes
  h.Lift(h.Drag(from, empty), empty);
  h.Frames(3);
  EXPECT_EQ(Pc()->heartCount, 0);
  EXPECT_TRUE(h.IsShown("Heart1"));
  EXPECT_NEAR(At("Car2").x, from.x, 1);
  EXPECT_NEAR(At("Car2").y, from.y, 1) << "the car jumps back";
}

TEST_F(PuzzleTrack, EveryDrawHasThreeDifferentCarsEachWithItsOwnSilhouette) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The seed has to be set before Open, since the cars are drawn while the scene comes up.
    h.engine().random().Seed(seed);
    Open();
    std::set<std::string> cars, tags;
    for (int i = 0; i < 3; ++i) {
      GameObject* car = h.Find("Car" + std::to_string(i + 1));
      const std::string sprite = car->GetComponent<SpriteRenderer>()->sprite;
      cars.insert(sprite);
      tags.insert(car->tag);
      EXPECT_EQ(car->tag, "puzzleCar" + std::to_string(i + 1));
      int own = 0;
      for (int s = 1; s <= 3; ++s) {
        GameObject* shadow = h.Find("Shadow" + std::to_string(s));
        if (shadow->tag != car->tag) continue;
        ++own;
        // The lists car and shadow run in parallel: a car showing car[2] needs a slot showing
        // shadow[2].
        const std::size_t k = static_cast<std::size_t>(
            std::find(Pc()->car.begin(), Pc()->car.end(), sprite) - Pc()->car.begin());
        ASSERT_LT(k, Pc()->shadow.size());
        EXPECT_EQ(shadow->GetComponent<SpriteRenderer>()->sprite, Pc()->shadow[k]);
      }
      EXPECT_EQ(own, 1);
    }
    EXPECT_EQ(cars.size(), 3u);
    EXPECT_EQ(tags.size(), 3u);
  }
}

TEST_F(PuzzleTrack, FirstPlayCountsOnceAmongTheMiniGames) {
  for (int visit = 0; visit < 3; ++visit) Open();
  EXPECT_EQ(h.StoredInt(keys::palyall), 1);
  EXPECT_EQ(h.StoredInt(keys::setplayPuzzlevehicle), 1);
}

}  // namespace
}  // namespace bb
