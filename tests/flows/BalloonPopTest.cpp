// The mini-game hub and the balloon pop, played by touch: the result panel
// and the best score, coins from coin balloons, the first-play count, the
// hub's slots and the way back.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SharedOverlays.h"
#include "flows/MiniGameSupport.h"
#include "game/ads/AdsManager.h"
#include "game/app/MenuFocus.h"
#include "game/driving/GameManager.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/minigames/Baloon_Pressed.h"
#include "game/minigames/Baloon_Warning.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// Fixture for playing the balloon game and the hub through a fresh harness in each test.
// GameManager::IsEndless is static and outlives the harness, so it is cleared on both sides: a
// test that ends in endless mode, as the hub's last slot does, must not leak into the next one.
struct BalloonPop : ::testing::Test {
  MiniGameHarness h;
  void SetUp() override { GameManager::IsEndless = false; }
  void TearDown() override { GameManager::IsEndless = false; }

  // A balloon well inside the view, with or without a coin.
  Baloon_Pressed* VisibleBalloon(bool withCoin) {
    // The walk over the objects is not cut short, so the test on found keeps the first match. Null
    // means no such balloon is up at this moment, which is why callers poll this inside RunUntil.
    Baloon_Pressed* found = nullptr;
    h.engine().ForEachObject([&](GameObject& o) {
      auto* b = o.GetComponent<Baloon_Pressed>();
      if (found || !b || o.pendingDestroy() || !o.activeInHierarchy()) return;
      const float y = o.position().y;
      if (y > -5 && y < 2 && b->coinObject && b->coinObject->activeSelf() == withCoin) found = b;
    }, false);
    return found;
  }
  // Pops the balloon nearest the line each time, so the game lasts for all of them.
  void Pop(int count) {
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs the void
    // return type.
    for (int i = 0; i < count; ++i) {
      GameObject* top = nullptr;
      ASSERT_TRUE(h.RunUntil([&] {
        // Cleared on each poll so that a balloon seen in an earlier frame, perhaps destroyed
        // since, is never the one tapped. With balloons at y -2, 1 and 5, the one at 1 is picked:
        // 5 is outside the range and -2 is lower.
        top = nullptr;
        h.engine().ForEachObject([&](GameObject& o) {
          if (o.GetComponent<Baloon_Pressed>() && !o.pendingDestroy() && o.position().y > -5 && o.position().y < 4 &&
              (!top || o.position().y > top->position().y))
            top = &o;
        }, false);
        return top != nullptr;
      }, 10));
      ASSERT_TRUE(h.TapObject(*top));
    }
  }
  // Waits without tapping. Either panel will do, because a new best shows bestObj and any other
  // result shows HighScoreobj.
  void PlayToTheEnd() { ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("HighScoreobj") || h.IsShown("bestObj"); }, 120)); }
};

TEST_F(BalloonPop, ResultAgainstTheStoredBest) {
  // A new best must beat the stored one. Equal scores (0 against 0, 3 against 3) leave the old
  // best standing, while 3 pops against 1 replace it.
  const struct {
    int storedBest;
    int pops;
    bool newBest;
  } cases[] = {{0, 0, false}, {4, 0, false}, {3, 3, false}, {1, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("best " + std::to_string(c.storedBest) + ", pops " + std::to_string(c.pops));
    // The cases share one harness and its settings, so both keys are set afresh, and before the
    // load, since the scene has to show the stored best from its start.
    h.engine().prefs().SetInt(keys::Score, c.storedBest);
    h.engine().prefs().SetInt(keys::Coins, 0);
    h.Load("Balloon_Pop");
    h.Frames(2);
    EXPECT_EQ(h.Label("HighScore"), std::to_string(c.storedBest));
    Pop(c.pops);
    PlayToTheEnd();
    h.Seconds(0.5);
    EXPECT_EQ(h.Label("CurrentScore"), std::to_string(c.pops));
    // With 4 stored and no pops the key stays 4; with 1 stored and 3 pops it becomes 3.
    EXPECT_EQ(h.StoredInt(keys::Score), c.newBest ? c.pops : c.storedBest);
    EXPECT_EQ(h.IsShown("bestObj"), c.newBest);
    EXPECT_EQ(h.IsShown("currentObj"), !c.newBest);
    EXPECT_EQ(h.IsShown("HighScoreobj"), !c.newBest);
    if (c.newBest) {
      EXPECT_EQ(h.Label("BestScore"), std::to_string(c.pops));
    }
    EXPECT_FALSE(h.IsShown("GameOverLine")) << "later balloons no longer end the game";
    // Balloons stop coming (the spawn round under way may still add one).
    h.Seconds(1);
    int left = 0;
    // This count only feeds the failure message below. What is required is that none remain after
    // five more seconds.
    h.engine().ForEachObject([&](GameObject& o) { left += o.GetComponent<Baloon_Pressed>() != nullptr; });
    h.Seconds(5);
    int after = 0;
    h.engine().ForEachObject([&](GameObject& o) { after += o.GetComponent<Baloon_Pressed>() != nullptr; });
    EXPECT_EQ(after, 0) << left << " balloons were still up a second after the end";
  }
}

TEST_F(BalloonPop, ACoinBalloonPaysExactlyOneCoin) {
  h.engine().prefs().SetInt(keys::Coins, 7);
  h.Load("Balloon_Pop");
  Baloon_Pressed* plain = nullptr;
  // The predicate assigns as it tests, so the pointer comes from the very poll that succeeded and
  // is tapped before another frame can remove the balloon.
  ASSERT_TRUE(h.RunUntil([&] { return (plain = VisibleBalloon(false)) != nullptr; }, 10));
  ASSERT_TRUE(h.TapObject(*plain->gameObject()));
  EXPECT_EQ(h.StoredInt(keys::Coins), 7);
  Baloon_Pressed* coin = nullptr;
  ASSERT_TRUE(h.RunUntil([&] { return (coin = VisibleBalloon(true)) != nullptr; }, 20));
  ASSERT_TRUE(h.TapObject(*coin->gameObject()));
  EXPECT_EQ(h.StoredInt(keys::Coins), 8);
  EXPECT_EQ(Baloon_Handler::instance->EarnCoin, 1);
  // Both balloons count as pops, but only the second one carried a coin, so the score is 2 while
  // the coins earned are 1.
  EXPECT_EQ(Baloon_Handler::instance->maxPop, 2);
  EXPECT_EQ(h.Label("Score"), "2");
  h.Frames(2);
  EXPECT_EQ(h.Label("CoinText"), "8") << "the wallet on screen follows";
  PlayToTheEnd();
  h.Seconds(0.5);
  // The result shows the coins of this game, 1, and not the wallet's 8.
  EXPECT_EQ(h.Label("CoinsScore"), "1");
}

// What the result says is what went into the wallet: balloons still up after
// the end pay nothing, and the coins-again advert shows on the result too.
TEST_F(BalloonPop, ResultAgreesWithTheWallet) {
  // Added before the scene loads, so that the rewarded advert at the end of the test has a card to
  // show and close.
  AddAdvertCard(h.engine());
  h.engine().prefs().SetInt(keys::Coins, 20);
  h.Load("Balloon_Pop");
  Baloon_Pressed* coin = nullptr;
  ASSERT_TRUE(h.RunUntil([&] { return (coin = VisibleBalloon(true)) != nullptr; }, 20));
  ASSERT_TRUE(h.TapObject(*coin->gameObject()));
  ASSERT_TRUE(h.RunUntil([&] { return !Baloon_Handler::instance->isBaloon; }, 120));
  h.Seconds(0.5);
  // A balloon still up after the end, given a coin, is pressed straight
  // (as a finger beside the result's backdrop would).
  Baloon_Pressed* late = nullptr;
  h.engine().ForEachObject([&](GameObject& o) {
    if (auto* b = o.GetComponent<Baloon_Pressed>(); b && !o.pendingDestroy()) late = b;
  }, false);
  ASSERT_NE(late, nullptr);
  // The coin is switched on by hand so that a press wrongly accepted after the end would have
  // something to pay. Calling Pressed directly skips the touch hit test, which the result panel
  // could block.
  late->coinObject->SetActive(true);
  late->Pressed();
  h.Frames(2);
  // Read after the late press, so a coin paid by it would show up as a mismatch with the result's
  // label or the wallet. With one coin earned the wallet holds 21, and after the advert 22 with
  // the label at 2.
  const int earned = Baloon_Handler::instance->EarnCoin;
  EXPECT_EQ(h.Label("CoinsScore"), std::to_string(earned));
  EXPECT_EQ(h.StoredInt(keys::Coins), 20 + earned);
  EXPECT_EQ(h.Label("CurrentScore"), std::to_string(Baloon_Handler::instance->maxPop));
  EXPECT_EQ(h.Label("Score"), h.Label("CurrentScore")) << "the live count and the result agree";

  h.Seconds(1);
  ASSERT_TRUE(h.Tap("BalloonCoinsAgain"));
  ASSERT_TRUE(WatchTheAdvertCard(h));
  EXPECT_EQ(h.StoredInt(keys::Coins), 20 + 2 * earned);
  EXPECT_EQ(h.Label("CoinsScore"), std::to_string(2 * earned));
}

TEST_F(BalloonPop, CountAndResultWearTheSameBalloon) {
  h.Load("Balloon_Pop");
  h.Frames(2);
  EXPECT_EQ(h.Find("ScoreBalloon")->GetComponent<Image>()->sprite,
            h.Find("CurrentBalloon")->GetComponent<Image>()->sprite);
}

// Left alone, the game ends; before it does, the line flashes and beeps for
// the balloon about to reach it.
TEST_F(BalloonPop, TheEndIsAnnouncedFirst) {
  h.Load("Balloon_Pop");
  h.Frames(2);
  auto* warning = h.Find("GameOverLine")->GetComponent<Baloon_Warning>();
  auto* beep = h.Find("LineWarning")->GetComponent<AudioSource>();
  ASSERT_TRUE(h.RunUntil([&] { return warning->warning(); }, 120));
  // Engine time, the clock the game itself runs on, so the gap measured below does not depend on
  // how fast the test machine is.
  const double warnedAt = h.engine().time().time();
  // One beep at the moment the warning begins, not one for every frame it has been on.
  EXPECT_EQ(beep->playCount, 1);
  EXPECT_TRUE(Baloon_Handler::instance->isBaloon) << "a warning, not yet the end";
  ASSERT_TRUE(h.RunUntil([&] { return !Baloon_Handler::instance->isBaloon; }, 120));
  EXPECT_GE(h.engine().time().time() - warnedAt, 0.5) << "time enough to find the balloon";
  h.Frames(2);
  EXPECT_FALSE(warning->warning()) << "the flashing stops with the game";
}

TEST_F(BalloonPop, FirstPlayCountsOnceAmongTheMiniGames) {
  // Starting from 1, three visits must give 2 and not 4: setplayBaloon records that this game has
  // already been counted.
  h.engine().prefs().SetInt(keys::palyall, 1);  // another mini-game played before
  for (int visit = 0; visit < 3; ++visit) {
    h.Load("Balloon_Pop");
    h.Frames(2);
  }
  EXPECT_EQ(h.StoredInt(keys::palyall), 2);
  EXPECT_EQ(h.StoredInt(keys::setplayBaloon), 1);
}

TEST_F(BalloonPop, ReplayAndHomeButtons) {
  h.Load("Balloon_Pop");
  PlayToTheEnd();
  h.Seconds(1.2);
  ASSERT_TRUE(h.Tap("ReplayButton"));
  h.Frames(2);
  EXPECT_EQ(h.engine().ActiveSceneName(), "Balloon_Pop");
  // The scene's name is the same before and after a replay, so it proves little. The running flag
  // and the line, both off once a game has ended, show that a new game began.
  EXPECT_TRUE(Baloon_Handler::instance->isBaloon);
  EXPECT_TRUE(h.IsShown("GameOverLine"));
  ASSERT_TRUE(h.Tap("BackButton"));
  EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "MiniGames"; }, 2));
}

TEST_F(BalloonPop, HubSlotsOpenTheirGames) {
  h.EnsureScene("Map_Selection");
  const struct {
    const char* button;
    // Only the last slot turns endless mode on, and it leads to the map instead of a mini-game.
    const char* scene;
    bool endless;
  } cases[] = {{"MiniGame1", "Balloon_Pop", false},
                 {"MiniGame2", "Claw_Machine", false},
                 {"MiniGame3", "Puzzle_Track", false},
                 {"MiniGame4", "Coloring_Selection", false},
                 {"MiniGame6", "Map_Selection", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Set back before each tap, so the value checked at the end of the round comes from this slot
    // alone.
    GameManager::IsEndless = false;
    h.Load("MiniGames");
    h.Frames(2);
    // The fallback of -1 tells a stored 0 from a key that was never written, so the hub itself
    // must have put the 0 there.
    EXPECT_EQ(h.StoredInt(keys::watcAdd, -1), 0);
    ASSERT_TRUE(h.Tap(c.button));
    EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == c.scene; }, 3));
    h.Seconds(1);  // nothing else follows
    EXPECT_EQ(h.engine().ActiveSceneName(), c.scene);
    EXPECT_EQ(GameManager::IsEndless, c.endless);
  }
}

TEST_F(BalloonPop, HubCardsOpenFromAGameController) {
  AddMenuFocus(h.engine());
  h.Load("MiniGames");
  h.Frames(2);
  // Each key is held for one frame and let go for one. The first direction press only places the
  // focus, on the middle card, and does not step on from it; PadA then opens that card, MiniGame2
  // in the table above.
  for (InputKey key : {InputKey::Right, InputKey::PadA}) {
    h.Key(key, true);
    h.Frames(1);
    h.Key(key, false);
    h.Frames(1);
  }
  EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == "Claw_Machine"; }, 2))
      << "the card nearest the middle is focused first";
}

// The back key leaves the screen; with the coin offer open it closes the offer first.
TEST_F(BalloonPop, BackLeadsHome) {
  // The hub goes back to the main page and the games go back to the hub. Where offerOpen is set,
  // the same screen must need two back presses.
  const struct {
    const char* scene;
    const char* expected;
    bool offerOpen;
  } cases[] = {{"Balloon_Pop", "MiniGames", false}, {"Puzzle_Track", "MiniGames", false},
               {"Coloring_Selection", "MiniGames", false}, {"MiniGames", "Main_Page", false},
               {"MiniGames", "Main_Page", true}, {"Balloon_Pop", "MiniGames", true},
               {"Puzzle_Track", "MiniGames", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + (c.offerOpen ? " with the coin offer open" : ""));
    h.Load(c.scene);
    h.Frames(2);
    if (c.offerOpen) {
      ASSERT_TRUE(h.Tap("CoinOfferButton"));
      // Checked as open first, otherwise the check that it is hidden after the back key would pass
      // even if it had never appeared.
      ASSERT_TRUE(h.IsShown("GetCoinToPlayVideo"));
      h.Back();
      h.Seconds(0.5);
      EXPECT_FALSE(h.IsShown("GetCoinToPlayVideo"));
      EXPECT_EQ(h.engine().ActiveSceneName(), c.scene) << "the offer closes, the screen stays";
    }
    // In the offer cases this is the second press, and it must now leave the screen just as the
    // first one does in the plain cases.
    h.Back();
    EXPECT_TRUE(h.RunUntil([&] { return h.engine().ActiveSceneName() == c.expected; }, 2)) << h.engine().ActiveSceneName();
  }
}

}  // namespace
}  // namespace bb
