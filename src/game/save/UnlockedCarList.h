// The unlocked-car list: the stored text "UnlockedCars", decimal car indices
// joined by ",". The text may hold anything an edited or damaged file held.
#pragma once

#include <string_view>
#include <vector>

namespace bb {

// The car indices of `text`, in order, duplicates kept. A piece that is not
// a plain decimal number below `carCount` (empty, a word, a sign, too big)
// is skipped, so every index returned can index a per-car list.
std::vector<int> ParseUnlockedCars(std::string_view text, int carCount);

}  // namespace bb
