// A career race's coins: picked up into the run, shown on the results panel,
// showered into the wallet label and paid in, and paid once more through the
// double-coins offer.
#include <gtest/gtest.h>

#include <string>

#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

TEST(RaceCoins, TheResultsShowTheRacesCoinsAndTheBurstPaysThemInOnceAndTheOfferAgain) {
  GameManager::IsEndless = true;  // left over from an endless drive: the career scene clears it
  GameHarness h;
  SettingsStore& prefs = h.engine().prefs();
  prefs.SetInt(keys::Coins, 500);
  h.Load("GamePlay");
  h.Frames(2);
  EXPECT_FALSE(GameManager::IsEndless);
  ASSERT_TRUE(h.Tap("PlayButton"));
  ASSERT_TRUE(h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
  ASSERT_TRUE(h.Hold("GasPedal"));
  int picked = 0;
  ASSERT_TRUE(h.RunUntil(
      [&] {
        picked = std::max(picked, prefs.GetInt(keys::Coinstemp, 0));
        return h.IsShown("CoinPanel");
      },
      90));
  h.Release("GasPedal");
  EXPECT_GT(picked, 0);
  EXPECT_EQ(picked % 20, 0) << "career coins are worth 20";
  EXPECT_EQ(h.Label("RunCoins"), std::to_string(picked));
  EXPECT_EQ(prefs.GetInt(keys::Coins, 0), 500) << "nothing paid before the burst";
  // The coins fly from 2.125 s on; the payout comes 3 s after the first arrives.
  h.Seconds(2.5);
  EXPECT_GT(std::stoi(h.Label("WalletCoins")), 500) << "the counter rolls up";
  h.Seconds(6);
  EXPECT_EQ(prefs.GetInt(keys::Coins, 0), 500 + picked);
  EXPECT_EQ(prefs.GetInt(keys::DoubleCoin, 0), picked);
  EXPECT_EQ(h.Label("WalletCoins"), std::to_string(500 + picked));
  // The double-coins offer, whichever of the two shows.
  ASSERT_TRUE(h.RunUntil([&] { return h.IsShown("CoinOfferBig") || h.IsShown("CoinOfferSmall"); }, 5));
  ASSERT_TRUE(h.Tap(h.IsShown("CoinOfferBig") ? "CoinOfferBig" : "CoinOfferSmall"));
  h.Seconds(15);
  EXPECT_EQ(prefs.GetInt(keys::Coins, 0), 500 + 2 * picked);
  EXPECT_EQ(prefs.GetInt(keys::DoubleCoin, 0), 0);
  EXPECT_TRUE(h.IsShown("NextButton"));
}

}  // namespace
}  // namespace bb
