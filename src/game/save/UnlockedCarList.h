// The unlocked-car list: the stored text "UnlockedCars", decimal car indices
// joined by ",". The text may hold anything an edited or damaged file held.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/save/Keys.h"

namespace bb {

class SettingsStore;

// The restricted maps: each opens for the child who owns its car.
struct RestrictedMapCar {
  int map;
  int car;
  const char* key;  // 1 once the car is owned
};
inline constexpr std::array<RestrictedMapCar, 3> kRestrictedMapCars = {
    {{7, 66, keys::Animalcar}, {8, 72, keys::candycar}, {9, 75, keys::iccreamcar}}};

// The car indices of `text`, in order, duplicates kept. A piece that is not
// a plain decimal number below `carCount` (empty, a word, a sign, too big)
// is skipped, so every index returned can index a per-car list.
std::vector<int> ParseUnlockedCars(std::string_view text, int carCount);

// A car bought or won: appended to the stored list, and when it is the car
// of a restricted map, that map's key is written.
void AddUnlockedCar(SettingsStore& store, int car);

// Writes the key of every restricted map whose car the stored list holds
// (a save from before the keys were written).
void MarkRestrictedMapCars(SettingsStore& store, int carCount);

}  // namespace bb
