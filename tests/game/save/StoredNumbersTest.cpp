// Stored whole numbers at the edges of their range, and the unlocked-car list
// as a damaged or edited file may hold it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "game/driving/GameManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/race/Rank_Count.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/save/UnlockedCarList.h"
#include "game/tracks/TerrianHandler.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {
namespace {

TEST(StoredNumbers, SumsSaturateAndTheWalletStaysShowable) {
  struct Case {
    std::int32_t stored;
    std::int64_t amount;
    std::int32_t sum, wallet;
  };
  const Case cases[] = {
      {0, 10, 10, 10},
      {INT_MAX, 1, INT_MAX, kMaxCoins},
      {INT_MAX, 10, INT_MAX, kMaxCoins},
      {INT_MIN, -1, INT_MIN, 0},
      {INT_MIN, 5, INT_MIN + 5, 0},
      {-1, 10, 9, 9},
      {kMaxCoins - 5, 10, kMaxCoins + 5, kMaxCoins},
      {100, -300, -200, 0},
      {0, LLONG_MAX, INT_MAX, kMaxCoins},
      {INT_MAX, LLONG_MIN, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaturatingAdd(c.stored, c.amount), c.sum) << c.stored << " + " << c.amount;
    EXPECT_EQ(AddToWallet(c.stored, c.amount), c.wallet) << c.stored << " + " << c.amount;
  }
  const std::pair<std::int32_t, const char*> labels[] = {
      {0, "0"}, {120, "120"}, {-1, "0"}, {INT_MIN, "0"}, {INT_MAX, "999999"}, {kMaxCoins, "999999"}};
  for (auto [coins, label] : labels) EXPECT_EQ(CoinLabel(coins), label) << coins;
}

// The components that add to stored numbers, each given the largest stored
// value: no overflow (UBSan stops the test on one), a sane result.
TEST(StoredNumbers, ComponentsAddingToStoredValuesNeverOverflow) {
  Harness h;
  Engine& e = h.engine();
  SettingsStore& prefs = e.prefs();

  // A coin pickup on a full wallet.
  prefs.SetInt(keys::Coins, INT_MAX);
  GameObject* gmObject = e.CreateObject("GameManager");
  auto* gm = gmObject->AddComponent<GameManager>();
  Text* label = e.CreateObject("CoinLabel")->AddComponent<Text>();
  gm->CoinTXT = label;
  // The results reveal counts one more results screen.
  prefs.SetInt(keys::CarSelection, INT_MAX);
  auto* lc = e.CreateObject("LevelComplete")->AddComponent<LevelComplete_Controller>();
  // A won race moves the map's level key on.
  prefs.SetInt(keys::SelectedLevelMap(1), INT_MAX);
  auto* terrain = e.CreateObject("Terrain")->AddComponent<TerrianHandler1>();
  h.Frames(2);

  gm->AddCoin(10);
  EXPECT_EQ(prefs.GetInt(keys::Coins), kMaxCoins);
  EXPECT_EQ(label->text, "999999");
  prefs.SetInt(keys::Coins, -50);
  gm->Coins = -50;
  gm->AddCoin(10);
  EXPECT_EQ(prefs.GetInt(keys::Coins), 0);
  EXPECT_EQ(label->text, "0");

  lc->OnCheckPlayBtn();
  EXPECT_EQ(prefs.GetInt(keys::CarSelection), INT_MAX);

  Rank_Count::StarCount = 3;
  terrain->OnCheckLoadLevelwin();
  Rank_Count::StarCount = 0;
  EXPECT_EQ(prefs.GetInt(keys::SelectedLevelMap(1)), INT_MAX);
}

TEST(UnlockedCarList, KeepsEveryUsableIndexInOrder) {
  struct Case {
    const char* text;
    std::vector<int> cars;
  };
  const Case cases[] = {
      {"0,1,2", {0, 1, 2}},
      {"0,1,2,5,5", {0, 1, 2, 5, 5}},
      {"0,1,2,abc,999", {0, 1, 2}},
      {"77,78,-1,+3", {77}},
      {"", {}},
      {",,,", {}},
      {" 4 ,\t6", {4, 6}},
      {"3x,0x1,1e1,2.0,٣", {}},
      {"99999999999999999999,12", {12}},
      {"0,1,2,", {0, 1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUnlockedCars(c.text, 78), c.cars) << c.text;
}

}  // namespace
}  // namespace bb
