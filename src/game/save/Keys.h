// The names of everything the game keeps in the settings store, spelled
// exactly as stored (misspellings included: saved progress depends on them).
#pragma once

#include <string>
#include <string_view>

namespace bb::keys {

// Wallet and run coins.
inline constexpr const char* Coins = "Coins";
// Track coins are added through AddToStored, so this count is bounded by the 32-bit range and not
// by kMaxCoins.
inline constexpr const char* Coinstemp = "Coinstemp";
inline constexpr const char* DoubleCoin = "DoubleCoin";

// Maps, levels and the career chain.
inline constexpr const char* SelectedMap = "SelectedMap";
// The level screen plays this map unless MapChange is 1.
inline constexpr const char* SelectedMapLast = "SelectedMapLast";
// At 1 the level screen takes its map from SelectedMap, otherwise from SelectedMapLast.
inline constexpr const char* MapChange = "MapChange";
// The level screen shows its calAdd object while this is 0.
inline constexpr const char* SelectedTry = "SelectedTry";
inline constexpr const char* NewMap = "NewMap";
inline constexpr const char* AllMap = "AllMap";
inline constexpr const char* AllLevel = "AllLevel";
// The place in the whole career, counted from 1; not to be confused with SelectedLevel, which
// counts from 0 within a map.
inline constexpr const char* SelectLevel = "SelectLevel";
// Zero-based: LoadCarSelection(1) stores 0.
inline constexpr const char* SelectedLevel = "SelectedLevel";
inline constexpr const char* RandomLevel = "RandomLevel";
inline constexpr const char* LevelsHold = "LevelsHold";
// A career step whose division1 is 0 leaves the earlier value in place; MapCount follows the same
// rule.
inline constexpr const char* Division1 = "Division1";
inline constexpr const char* MapCount = "MapCount";
// At 1 the results panel shows the new-map panel before the percentage panel.
inline constexpr const char* MapUnlocked = "MapUnlocked";
inline constexpr const char* SelectedMapUnlock = "SelectedMapUnlock";
// Despite its name, this is read as the count of open levels when SelectedMapLast is 7.
inline constexpr const char* SelectedMapLast1 = "SelectedMapLast1";
// Read as the count of open levels for both map 8 and map 9, so the two share one value.
inline constexpr const char* SelectedMapLast2 = "SelectedMapLast2";
inline constexpr const char* Animalcar = "Animalcar";
inline constexpr const char* candycar = "candycar";
inline constexpr const char* iccreamcar = "iccreamcar";

// Endless records and run results.
inline constexpr const char* BigDistance = "BigDistance";
inline constexpr const char* LevelComplete = "LevelComplete";
// A counter: the shared pop-up close loads the garage when it is exactly 6 and then sets it to 0.
inline constexpr const char* CarSelection = "CarSelection";
inline constexpr const char* isLoadGamePlay = "isLoadGamePlay";
inline constexpr const char* GamePlayNext = "GamePlayNext";

// Garage and car unlocks.
inline constexpr const char* UnlockedCars = "UnlockedCars";
// A value, not a key: a list in the UnlockedCars format that names the cars 0, 1 and 2.
inline constexpr const char* UnlockedCarsDefault = "0,1,2";
inline constexpr const char* SelectedCar = "SelectedCar";
inline constexpr const char* SelectedCarStatic = "SelectedCarStatic";
inline constexpr const char* PercentageCoun = "PercentageCoun";
inline constexpr const char* CurrentCount = "CurrentCount";
inline constexpr const char* FillImage = "FillImage";
inline constexpr const char* ScrollRectMove = "ScrollRectMove";
inline constexpr const char* NormalCarUnlock = "NormalCarUnlock";
inline constexpr const char* ClassicCarUnlock = "ClassicCarUnlock";

// Timers and pop-ups.
inline constexpr const char* TimeStart = "TimeStart";
// The gift box may appear only when this is 0 or less.
inline constexpr const char* RemainingTime = "RemainingTime";
// Also the prefix used by AchievedCarsOf, whose numbered keys are separate entries.
inline constexpr const char* AchievedCars = "AchievedCars";
// The step of the pop-up cycle, advanced at each showing of the pop-up host; 6 is followed by 1.
inline constexpr const char* RandomSelected = "RandomSelected";

// Settings, notices and advert gates.
inline constexpr const char* ClickSound = "ClickSound";
inline constexpr const char* Music = "Music";
inline constexpr const char* Vibration = "Vibration";
inline constexpr const char* EngineVolume = "EngineVolume";
inline constexpr const char* PrivacyPolicy = "PrivacyPolicy";
inline constexpr const char* pp = "pp";
inline constexpr const char* privacy = "privacy";
inline constexpr const char* AppRate = "AppRate";
inline constexpr const char* ratePopupCount = "ratePopupCount";
// Set back to 0 each time Active_Level awakes.
inline constexpr const char* watcAdd = "watcAdd";
inline constexpr const char* Adcounter = "Adcounter";
inline constexpr const char* rateus = "rateus";
// The grown-up switch: 1 turns every advert card off (rewarded offers pay at once).
inline constexpr const char* AdvertCardsOff = "AdvertCardsOff";

// The grown-ups' page.
// 1: a launch keeps the stored sound and music switches (0: both come back on).
inline constexpr const char* KeepSoundSettings = "KeepSoundSettings";
// 0 off, 1 a finger anywhere on the lower half is the gas, 2 the car drives by itself.
inline constexpr const char* EasyDrive = "EasyDrive";
// Minutes of play a day: 0 (no limit), 15, 30 or 60.
inline constexpr const char* ScreenTimeMinutes = "ScreenTimeMinutes";
// The local calendar day counted (days since 1970-01-01), the seconds
// played on it and the seconds a grown-up added to it.
inline constexpr const char* ScreenTimeDay = "ScreenTimeDay";
inline constexpr const char* ScreenTimeUsed = "ScreenTimeUsed";
inline constexpr const char* ScreenTimeExtra = "ScreenTimeExtra";

// Racing and mini-games.
inline constexpr const char* PlayerName = "PlayerName";
inline constexpr const char* player = "player";
inline constexpr const char* Score = "Score";
inline constexpr const char* setplayBaloon = "setplayBaloon";
inline constexpr const char* setplayPuzzlevehicle = "setplayPuzzlevehicle";
inline constexpr const char* palyall = "palyall";
inline constexpr const char* StartToturial = "StartToturial";

// Composite keys: a fixed prefix followed directly by a decimal number
// (no separator, no leading zeros) or by a car picture name.
namespace prefix {
inline constexpr const char* SelectedLevelMap = "SelectedLevelMap";
inline constexpr const char* Map = "Map";  // + map + UnlockedLevels
inline constexpr const char* UnlockedLevels = "UnlockedLevels";
inline constexpr const char* CongratsMap = "CongratsMap";
inline constexpr const char* DistanceCount = "DistanceCount";
inline constexpr const char* BestDistance = "BestDistance";
inline constexpr const char* TimeStart = "TimeStart";
inline constexpr const char* String = "String";
inline constexpr const char* AchievedCars = "AchievedCars";
inline constexpr const char* Engine = "Engine";
inline constexpr const char* Speed = "Speed";
inline constexpr const char* Suspension = "Suspension";
inline constexpr const char* UnlockCarpercent = "UnlockCarpercent";
inline constexpr const char* SelectedCarStatic = "SelectedCarStatic";
}  // namespace prefix

inline std::string WithNumber(const char* prefix, int n) {
  std::string key(prefix);
  key += std::to_string(n);
  return key;
}
inline std::string SelectedLevelMap(int map) { return WithNumber(prefix::SelectedLevelMap, map); }
inline std::string MapUnlockedLevels(int map) { return WithNumber(prefix::Map, map) + prefix::UnlockedLevels; }
inline std::string CongratsMap(int map) { return WithNumber(prefix::CongratsMap, map); }
inline std::string DistanceCount(int map) { return WithNumber(prefix::DistanceCount, map); }
inline std::string BestDistance(int sceneIndexMinusOne) { return WithNumber(prefix::BestDistance, sceneIndexMinusOne); }
inline std::string TimeStartOf(int timer) { return WithNumber(prefix::TimeStart, timer); }
inline std::string StringOf(int timer) { return WithNumber(prefix::String, timer); }
inline std::string AchievedCarsOf(int timer) { return WithNumber(prefix::AchievedCars, timer); }
inline std::string Engine(int upgradeId) { return WithNumber(prefix::Engine, upgradeId); }
inline std::string Speed(int upgradeId) { return WithNumber(prefix::Speed, upgradeId); }
inline std::string Suspension(int upgradeId) { return WithNumber(prefix::Suspension, upgradeId); }
inline std::string UnlockCarpercent(const std::string& picture) { return std::string(prefix::UnlockCarpercent) + picture; }
inline std::string SelectedCarStaticOf(const std::string& picture) {
  return std::string(prefix::SelectedCarStatic) + picture;
}

// True for every key above, composite ones included: what a damaged, too
// large file keeps first.
inline bool IsOwnKey(std::string_view key) {
  static constexpr const char* kNames[] = {
      Coins,
      Coinstemp,
      DoubleCoin,
      SelectedMap,
      SelectedMapLast,
      MapChange,
      SelectedTry,
      NewMap,
      AllMap,
      AllLevel,
      SelectLevel,
      SelectedLevel,
      RandomLevel,
      LevelsHold,
      Division1,
      MapCount,
      MapUnlocked,
      SelectedMapUnlock,
      SelectedMapLast1,
      SelectedMapLast2,
      Animalcar,
      candycar,
      iccreamcar,
      BigDistance,
      LevelComplete,
      CarSelection,
      isLoadGamePlay,
      GamePlayNext,
      UnlockedCars,
      SelectedCar,
      SelectedCarStatic,
      PercentageCoun,
      CurrentCount,
      FillImage,
      ScrollRectMove,
      NormalCarUnlock,
      ClassicCarUnlock,
      TimeStart,
      RemainingTime,
      AchievedCars,
      RandomSelected,
      ClickSound,
      Music,
      Vibration,
      EngineVolume,
      PrivacyPolicy,
      pp,
      privacy,
      AppRate,
      ratePopupCount,
      watcAdd,
      Adcounter,
      rateus,
      AdvertCardsOff,
      KeepSoundSettings,
      EasyDrive,
      ScreenTimeMinutes,
      ScreenTimeDay,
      ScreenTimeUsed,
      ScreenTimeExtra,
      PlayerName,
      player,
      Score,
      setplayBaloon,
      setplayPuzzlevehicle,
      palyall,
      StartToturial,
  };
  static constexpr const char* kPrefixes[] = {
      prefix::SelectedLevelMap, prefix::CongratsMap, prefix::DistanceCount, prefix::BestDistance,
      prefix::TimeStart,        prefix::String,      prefix::AchievedCars,  prefix::Engine,
      prefix::Speed,            prefix::Suspension,  prefix::UnlockCarpercent, prefix::SelectedCarStatic,
  };
  for (const char* name : kNames)
    if (key == name) return true;
  for (const char* p : kPrefixes)
    if (key.starts_with(p)) return true;
  return key.starts_with(prefix::Map) && key.ends_with(prefix::UnlockedLevels);
}

}  // namespace bb::keys
