// Autoplay on the mini-games: from the hub it plays every game for a while
// through their own buttons and drags, earns something in each, and leaves
// the hub for home at the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "flows/MiniGameSupport.h"
#include "game/app/Autoplay.h"
#include "game/app/MiniGameAutoplay.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/minigames/Puzzle_Controller.h"
#include "game/save/Keys.h"

namespace bb {
namespace {

TEST(MiniGameAutoplay, TourOfEveryGameThenHome) {
  MiniGameHarness h;
  Autoplay autoplay(h.engine());
  h.Load("MiniGames");
  std::set<std::string> seen;
  int popped = 0, matched = 0, caught = 0;
  const std::string home = "Main_Page";
  const bool done = h.RunUntil([&] {
    const std::string& s = h.engine().ActiveSceneName();
    seen.insert(s);
    if (Baloon_Handler::instance) popped = std::max(popped, Baloon_Handler::instance->maxPop);
    if (Puzzle_Controller::instance) matched = std::max(matched, Puzzle_Controller::instance->LevelCompleteCount);
    if (GameObject* prizes = h.engine().Find("Prizes")) caught = std::max(caught, prizes->childCount());
    return s == home;
  }, 150);
  EXPECT_TRUE(done) << "ended on " << h.engine().ActiveSceneName();
  for (const char* scene : {"Balloon_Pop", "Claw_Machine", "Puzzle_Track", "Coloring_Selection", "Coloring_Paint"})
    EXPECT_TRUE(seen.count(scene)) << scene;
  EXPECT_GT(popped, 0);
  EXPECT_GT(matched, 0);
  EXPECT_GT(caught, 0);
}

TEST(MiniGameAutoplay, FromTheMainPageTheToursComeFirstThenAnEndlessDriveThenTheRaces) {
  MiniGameHarness h;
  Autoplay autoplay(h.engine());
  h.Load("Main_Page");
  std::vector<std::string> seen;
  // The tour first, then back on the main page an endless drive, then a race.
  h.RunUntil([&] {
    const std::string& s = h.engine().ActiveSceneName();
    if (seen.empty() || seen.back() != s) seen.push_back(s);
    return s == "GamePlay" || s == "Car_Selection";
  }, 400);
  auto at = [&](const std::string& prefix) {
    auto it = std::find_if(seen.begin(), seen.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    return it == seen.end() ? -1 : static_cast<int>(it - seen.begin());
  };
  EXPECT_EQ(at("MiniGames"), 1) << "the first mode choice is the mini-games";
  EXPECT_GT(at("Coloring_Paint"), 0);
  EXPECT_GT(at("Endless_"), at("Coloring_Paint")) << "then the endless drive";
  const std::string& now = h.engine().ActiveSceneName();
  EXPECT_TRUE(now == "GamePlay" || now == "Car_Selection") << now;
}

}  // namespace
}  // namespace bb
