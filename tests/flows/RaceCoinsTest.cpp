// A career race's coins: picked up into the run, shown on the results panel,
// showered into the wallet label and paid in, and paid once more through the
// double-coins offer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "flows/FlowSupport.h"
#include "game/driving/GameManager.h"
#include "game/race/MultiPlayer_Controller.h"
#include "game/save/Keys.h"
#include "game/wallet/CoinsGenerator.h"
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

// The figures drawn by the coin at the top of the drive's screen.
std::vector<std::string> CoinFigures(Harness& h) {
  std::vector<std::string> out;
  GameObject* box = h.Find("CoinBox");
  if (!box || !box->activeInHierarchy()) return out;
  for (Text* t : box->GetComponentsInChildren<Text>())
    if (t->isActiveAndEnabled()) out.push_back(t->text);
  return out;
}

// Whenever the coin shows, one figure stands by it, and it is the count the
// drive adds its coins to: the run's coins where the results pay them in, the
// wallet where a coin pays in at once. It moves as coins are picked up.
TEST(RaceCoins, TheCoinAtTheTopShowsOneFigureThatCountsThePickedCoins) {
  const struct {
    const char* name;
    std::function<bool(GameHarness&)> start;  // loads the drive and holds the gas
    const char* counted;                      // the stored count the figure shows
    double seconds;
  } cases[] = {
      {"career race",
       [](GameHarness& h) {
         h.Load("GamePlay");
         h.Frames(2);
         return h.Tap("PlayButton") && h.RunUntil([] { return MultiPlayer_Controller::instance->isRace; }, 15) &&
                h.Hold("GasPedal");
       },
       keys::Coinstemp, 90},
      {"endless drive",
       [](GameHarness& h) {
         h.Load(EndlessSceneName(1));
         return h.RunUntil([&] { return h.IsShown("GasPedal"); }, 3) && h.Hold("GasPedal");
       },
       keys::Coinstemp, 30},
      {"test drive",
       [](GameHarness& h) {
         h.Load("GamePlayTest");
         h.Seconds(0.5);
         return h.Hold("GasPedal");
       },
       keys::Coins, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager::IsEndless = false;
    GameHarness h;
    h.engine().prefs().SetInt(keys::Coins, 500);
    ASSERT_TRUE(c.start(h));
    const int before = h.StoredInt(c.counted);
    int most = before, framesShown = 0;
    for (double t = 0; t < c.seconds && !h.IsShown("CoinPanel"); t += Harness::kFrame) {
      h.Frames(1);
      const std::vector<std::string> figures = CoinFigures(h);
      if (figures.empty()) continue;
      ++framesShown;
      ASSERT_EQ(figures.size(), 1u) << "at " << t << " s";
      ASSERT_EQ(figures[0], std::to_string(h.StoredInt(c.counted))) << "at " << t << " s";
      most = std::max(most, h.StoredInt(c.counted));
    }
    EXPECT_GT(framesShown, 0);
    EXPECT_GT(most, before) << "coins were picked up on the way";
  }
  GameManager::IsEndless = false;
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
