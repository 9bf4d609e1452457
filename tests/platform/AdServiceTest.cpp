// The advertising stand-in's cards: when they show, when they can close, and
// the grown-up switch that turns them all off.
#include <gtest/gtest.h>

#include "platform/AdService.h"

namespace bb {
namespace {

TEST(AdService, RewardedCardClosesAfterTheWatchAndPaysOnceWhenClosed) {
  LocalAdService ads;
  ads.drawsCards = true;
  int rewards = 0;
  ads.Rewarded("WatchAdReward0", [&] { ++rewards; }, 10);
  ASSERT_TRUE(ads.card().has_value());
  EXPECT_TRUE(ads.card()->rewarded);
  EXPECT_FALSE(ads.CloseCard(14.9));  // no close button yet
  ads.Tick(30);
  EXPECT_EQ(rewards, 0);  // the card is still up
  EXPECT_TRUE(ads.CloseCard(30));
  ads.Tick(30);
  ads.Tick(40);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(ads.card().has_value());
}

// A request never brings its card at once (the child has just asked for
// something); the card comes at a break: never in the quiet start, once per
// race, not within the gap after the last card, and only when one is owed.
TEST(AdService, InterstitialCardsWaitForABreakOncePerRaceAndNotTooOften) {
  LocalAdService ads;
  ads.drawsCards = true;
  struct Step {
    double at;
    bool newRace, request, breaks;
    bool card;
  };
  const Step steps[] = {
      {5, true, true, true, false},       // the quiet start
      {95, false, true, false, false},    // asked for, not a break
      {100, false, false, true, true},    // the break: the owed card
      {120, false, true, true, false},    // the same race had its card
      {290, true, true, true, true},      // a new race, past the gap
      {300, true, true, false, false},    // a request alone
      {320, true, false, true, false},    // within the gap of the last card
      {480, true, false, true, true},     // still owed from 300, past the gap
      {700, true, false, true, false},    // nothing owed
  };
  for (const Step& s : steps) {
    if (s.newRace) ads.RaceStart();
    if (s.request) ads.Interstitial("LevelComplete", s.at);
    EXPECT_FALSE(ads.card().has_value()) << s.at << ": no card in answer to a request";
    if (s.breaks) ads.Break(s.at);
    EXPECT_EQ(ads.card().has_value(), s.card) << s.at;
    ads.CloseCard(s.at + ads.watchSeconds);
  }
  EXPECT_EQ(ads.Count(AdRequest::Interstitial, "LevelComplete"), 5);
}

TEST(AdService, GrownUpSwitchShowsNoCardAndPaysAtOnce) {
  LocalAdService ads;
  ads.drawsCards = true;
  ads.cardsOff = true;
  int rewards = 0;
  ads.Interstitial("Menu", 500);
  ads.Rewarded("WatchAdReward9", [&] { ++rewards; }, 500);
  EXPECT_FALSE(ads.card().has_value());
  ads.Tick(500);
  EXPECT_EQ(rewards, 1);
  // Switched off while a card is up: the card goes and the reward comes.
  ads.cardsOff = false;
  ads.Rewarded("WatchAdReward5", [&] { ++rewards; }, 600);
  ASSERT_TRUE(ads.card().has_value());
  ads.cardsOff = true;
  ads.Tick(600);
  EXPECT_FALSE(ads.card().has_value());
  EXPECT_EQ(rewards, 2);
}

TEST(AdService, OfflineNoCardAndNoReward) {
  LocalAdService ads;
  ads.drawsCards = true;
  ads.online = false;
  int rewards = 0;
  ads.Rewarded("WatchAdReward0", [&] { ++rewards; }, 0);
  ads.Tick(100);
  EXPECT_FALSE(ads.card().has_value());
  EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace bb
