// The advert door: placement names, the rewarded advert's single reward, offline.
#include <gtest/gtest.h>

#include "game/ads/AdsManager.h"
#include "platform/Harness.h"
#include "support/GateSupport.h"

namespace bb {
namespace {

TEST(AdsManager, PlacementNamesAreTheMembersNames) {
  EXPECT_EQ(AdsprefName(Adspref::Menu), "Menu");
  EXPECT_EQ(AdsprefName(Adspref::GameEnd), "GameEnd");
  EXPECT_EQ(AdsprefName(Adspref::Ingame), "Ingame");
}

// The scene load falls half a second into the watch, so the manager and the waiting callback must
// both outlive the scene they began in. The count goes from 0 at 0.5 s to 1 by 5.5 s and is still
// 1 at 8.5 s.
TEST(AdsManager, RewardArrivesOnceAfterTheWatchAndSurvivesSceneLoads) {
  Harness h;
  h.engine().RegisterScene("A", [](Engine&) {});
  AdsManager& ads = AdsManager::Ensure(h.engine());
  EXPECT_EQ(&AdsManager::Ensure(h.engine()), &ads);  // one only
  int rewards = 0;
  ads.ShowRewarded([&] { ++rewards; }, "WatchAdReward5");
  h.Seconds(0.5);
  EXPECT_EQ(rewards, 0);  // still watching
  h.engine().LoadScene("A");
  h.Seconds(5);
  EXPECT_EQ(rewards, 1);
  h.Seconds(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(ads.service.Count(AdRequest::Rewarded, "WatchAdReward5"), 1);
}

TEST(AdsManager, OfflineGrantsNothingAndRecordsEveryCall) {
  Harness h;
  AdsManager& ads = AdsManager::Ensure(h.engine());
  ads.service.online = false;
  int rewards = 0;
  ads.ShowRewarded([&] { ++rewards; }, "x");
  ads.ShowInterstitial("LevelComplete");
  ads.ShowBanner();
  ads.ShowBanner();
  ads.HideBanner();
  // Opening the policy goes through the gate. It stays the last request made, because the final
  // check compares the opened address with the newest record.
  PassGate(h, [&ads] { ads.VisitPrivacyPolicy(); });
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ads.IsOnline());
  EXPECT_FALSE(ads.service.bannerShown());
  EXPECT_EQ(ads.service.Count(AdRequest::ShowBanner), 2);
  EXPECT_EQ(ads.service.Count(AdRequest::Interstitial, "LevelComplete"), 1);
  // ASSERT rather than EXPECT, as the next line reads element 0 of this list.
  ASSERT_EQ(h.engine().openedUrls().size(), 1u);
  EXPECT_EQ(h.engine().openedUrls()[0], ads.service.requests().back().placement);
}

}  // namespace
}  // namespace bb
