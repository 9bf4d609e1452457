// The free-coins advert buttons rest after paying: switched off and dimmed,
// with their countdown, while the wall-clock cooldown runs (on across a scene
// load), and back once the time is up. The wall clock is injected.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flows/FlowSupport.h"
#include "game/garage/Car_Selection.h"
#include "game/save/Keys.h"
#include "platform/SettingsStore.h"
#include "platform/WallClock.h"

namespace bb {
namespace {

constexpr int kRestSeconds = 15 * 60;

struct CooldownButtons : ::testing::Test {
  GameHarness h;
  ManualWallClock* clock = nullptr;
  void SetUp() override {
    auto c = std::make_unique<ManualWallClock>(1790000000, 3600);
    clock = c.get();
    h.engine().SetWallClock(std::move(c));
    h.engine().prefs().SetInt(keys::AdvertCardsOff, 1);  // the prize comes at once
    h.engine().prefs().SetInt(keys::ScrollRectMove, 1);  // no first-visit glide of the garage list
  }
  void TearDown() override { Car_Selection::id = 0; }
};

// Where each offer is and how a child opens it.
struct Offer {
  const char* scene;
  const char* opener;  // nothing: the garage's tip of the first visit holds it
  const char* watch;
  int coins;
  int timer;
  const char* walletLabel;
};
constexpr Offer kOffers[] = {
    {"MiniGames", "CoinOfferButton", "CoinOfferWatch", 50, 2, "CoinText"},
    {"Car_Selection", "Price5", "NotenoughWatch", 50, 3, "WalletCoins"},
    {"Car_Selection", nullptr, "UnlockCoinsWatch", 100, 4, "WalletCoins"},
};

TEST_F(CooldownButtons, FreeCoinsButtonRestsForItsTimeThenComesBack) {
  for (const Offer& o : kOffers) {
    SCOPED_TRACE(o.watch);
    h.engine().prefs().SetInt(keys::Coins, 0);
    const std::string countdown = std::string(o.watch) + "Countdown";
    auto open = [&] {
      Car_Selection::id = 0;
      h.Load(o.scene);
      h.Frames(2);
      if (o.opener) {
        if (h.IsShown("UnlockCoins")) { ASSERT_TRUE(h.Tap("UnlockCoinsClose")); }
        ASSERT_TRUE(h.Tap(o.opener));
        h.Frames(1);
      }
      ASSERT_TRUE(h.IsShown(o.watch));
    };
    auto ready = [&] { return h.Find(o.watch)->GetComponent<Button>()->enabled(); };

    open();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(ready());
    EXPECT_FALSE(h.IsShown(countdown));
    ASSERT_TRUE(h.Tap(o.watch));
    h.Frames(3);
    EXPECT_EQ(h.StoredInt(keys::Coins), o.coins);
    EXPECT_EQ(h.Label(o.walletLabel), std::to_string(o.coins)) << "the wallet shows them";
    EXPECT_EQ(h.StoredInt(keys::TimeStartOf(o.timer)), 1);

    // The screen again, five minutes later: resting from its first frame.
    clock->Advance(5 * 60);
    open();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(ready());
    h.Seconds(1.1);
    EXPECT_FALSE(ready());
    EXPECT_TRUE(h.IsShown(countdown));
    EXPECT_EQ(h.Label(countdown), "00:09:59");
    h.Tap(o.watch);
    h.Frames(3);
    EXPECT_EQ(h.StoredInt(keys::Coins), o.coins) << "a resting button pays nothing";

    // The rest is over: the next tick brings the button back.
    clock->Advance(kRestSeconds - 5 * 60);
    h.Seconds(1.1);
    EXPECT_TRUE(ready());
    EXPECT_FALSE(h.IsShown(countdown));
    EXPECT_EQ(h.StoredInt(keys::TimeStartOf(o.timer)), 0);
    ASSERT_TRUE(h.Tap(o.watch));
    h.Frames(3);
    EXPECT_EQ(h.StoredInt(keys::Coins), 2 * o.coins);
  }
}

}  // namespace
}  // namespace bb
