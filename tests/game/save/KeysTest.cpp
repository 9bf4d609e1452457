// Composite keys are the prefix followed directly by the suffix.
#include <gtest/gtest.h>

#include <string>

#include "game/save/Keys.h"

namespace bb {
namespace {

// Pins the exact spelling of the settings keys, because a saved game is found again only under the
// same text. The first test builds composite keys and compares them with literals; the second
// checks which names count as the game's own.
TEST(Keys, CompositeKeysHaveNoSeparator) {
  EXPECT_EQ(keys::DistanceCount(3), "DistanceCount3");
  EXPECT_NE(keys::DistanceCount(3), keys::DistanceCount(30));
  EXPECT_EQ(keys::SelectedLevelMap(9), "SelectedLevelMap9");
  EXPECT_EQ(keys::BestDistance(0), "BestDistance0");
  // Here the number sits inside the name, so a plain prefix check would not do for this key.
  EXPECT_EQ(keys::MapUnlockedLevels(2), "Map2UnlockedLevels");
  EXPECT_EQ(keys::UnlockCarpercent("Car_Toys_01"), "UnlockCarpercentCar_Toys_01");
  EXPECT_EQ(keys::StringOf(4), "String4");
}

TEST(Keys, OwnKeysAreTheNamedAndCompositeOnesOnly) {
  for (const std::string& own : {std::string(keys::Coins), std::string(keys::UnlockedCars), keys::DistanceCount(9),
                                 keys::MapUnlockedLevels(6), keys::UnlockCarpercent("Car_Toys_01"), keys::StringOf(2),
                                 keys::SelectedCarStaticOf("Car_Toys_01"), std::string(keys::SelectedCarStatic),
                                 std::string(keys::AdvertCardsOff), std::string(keys::KeepSoundSettings),
                                 std::string(keys::EasyDrive), std::string(keys::ScreenTimeMinutes),
                                 std::string(keys::ScreenTimeDay), std::string(keys::ScreenTimeUsed),
                                 std::string(keys::ScreenTimeExtra)})
    EXPECT_TRUE(keys::IsOwnKey(own)) << own;
  // Matching is case-sensitive, and the beginning of a composite key alone, such as "Map", is not
  // enough.
  for (const char* other : {"Junk1", "coins", "", "Map", "MapJunk", "Unlocked"}) EXPECT_FALSE(keys::IsOwnKey(other)) << other;
}

}  // namespace
}  // namespace bb
