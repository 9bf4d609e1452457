// A career race's coins: picked up into the run, shown on the results panel,
// showered into the wallet label and paid in, and paid once more through the
// double-coins offer.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "flows/FlowSupport.h"
#include "game/driving/CoinsGenerator.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"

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

enum class WayOut { Home, Retry, Next, BackKey, Quit };

struct LeaveCase {
  const char* name;
  WayOut way;
  const char* offered;  // the moment the way out is there for the child
  bool afterPayout;     // left once the burst has paid, or as soon as it can be
  bool doubled;         // the double-coins offer granted just before leaving
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

const LeaveCase kLeaveCases[] = {
    {"HomeBeforeThePayout", WayOut::Home, "HomeButton", false, false},
    {"RetryBeforeThePayout", WayOut::Retry, "RetryButton", false, false},
    {"BackKeyAsTheResultsOpen", WayOut::BackKey, "Win_menu", false, false},
    {"QuitAsTheResultsOpen", WayOut::Quit, "Win_menu", false, false},
    {"NextAsSoonAsItShows", WayOut::Next, "NextButton", false, false},
    {"HomeAfterThePayout", WayOut::Home, "HomeButton", true, false},
    {"RetryAfterThePayout", WayOut::Retry, "RetryButton", true, false},
    {"QuitAfterThePayout", WayOut::Quit, "HomeButton", true, false},
    {"HomeRightAfterTheDoubleIsGranted", WayOut::Home, "HomeButton", true, true},
    {"QuitRightAfterTheDoubleIsGranted", WayOut::Quit, "HomeButton", true, true},
};

struct LeavingTheResults : ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingTheResults, PaysTheRacesCoinsIntoTheWalletExactlyOnce) {
  const LeaveCase& c = GetParam();
  TempDir dir;
  ASSERT_TRUE(dir.ok());
  const auto file = dir.path() / "settings.json";
  auto h = std::make_unique<GameHarness>(7, file);
  SettingsStore& prefs = h->engine().prefs();
  prefs.SetInt(keys::Coins, 500);
  h->Load("GamePlay");
  h->Frames(2);
  ASSERT_TRUE(h->Tap("PlayButton"));
  ASSERT_TRUE(h->RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15));
  ASSERT_TRUE(h->Hold("GasPedal"));
  int picked = 0;
  ASSERT_TRUE(h->RunUntil(
      [&] {
        picked = std::max(picked, prefs.GetInt(keys::Coinstemp, 0));
        return h->IsShown(c.offered);
      },
      90));
  h->Release("GasPedal");
  ASSERT_GT(picked, 0);
  if (c.afterPayout) {
    h->Seconds(8);
    ASSERT_EQ(prefs.GetInt(keys::Coins, 0), 500 + picked);
  } else {
    ASSERT_EQ(prefs.GetInt(keys::Coins, 0), 500) << "left before the burst paid";
  }
  int expected = 500 + picked;
  if (c.doubled) {
    ASSERT_TRUE(h->RunUntil([&] { return h->IsShown("CoinOfferBig") || h->IsShown("CoinOfferSmall"); }, 5));
    ASSERT_TRUE(h->Tap(h->IsShown("CoinOfferBig") ? "CoinOfferBig" : "CoinOfferSmall"));
    ASSERT_TRUE(h->RunUntil([] { return CoinsGenerator::instance && CoinsGenerator::instance->doubleCoin; }, 30));
    ASSERT_EQ(prefs.GetInt(keys::Coins, 0), 500 + picked) << "left before the double payout";
    expected += picked;
  }

  GameObject* finish = h->Find("FinishLine");
  switch (c.way) {
    case WayOut::Home: ASSERT_TRUE(h->Tap("HomeButton")); break;
    case WayOut::Retry: ASSERT_TRUE(h->Tap("RetryButton")); break;
    case WayOut::BackKey: h->Back(); break;
    case WayOut::Next:
      ASSERT_TRUE(h->Tap("NextButton"));
      ASSERT_TRUE(h->RunUntil([&] { return h->IsShown("MeterNoThanks"); }, 5));
      ASSERT_TRUE(h->Tap("MeterNoThanks"));
      break;
    case WayOut::Quit: {
      h.reset();
      SettingsStore saved(file);
      saved.Load();
      EXPECT_EQ(saved.GetInt(keys::Coins, 0), expected);
      EXPECT_EQ(saved.GetInt(keys::Coinstemp, 0), 0);
      return;
    }
  }
  ASSERT_TRUE(h->RunUntil([&] { return h->Find("FinishLine") != finish; }, 5)) << "the results were left";
  h->Frames(3);
  EXPECT_EQ(prefs.GetInt(keys::Coins, 0), expected);
  EXPECT_EQ(prefs.GetInt(keys::Coinstemp, 0), 0);
  h->Seconds(8);
  EXPECT_EQ(prefs.GetInt(keys::Coins, 0), expected) << "nothing is paid twice";
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, LeavingTheResults, ::testing::ValuesIn(kLeaveCases),
                         [](const ::testing::TestParamInfo<LeaveCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace bb
