/*
 * Reads the comma-separated list of owned cars and keeps the restricted maps' keys in step with
 * it. Adding a car writes its map's key at once, while marking derives the keys from the list
 * already stored. Neither removes a car or clears a key.
 */
#include "game/save/UnlockedCarList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/SettingsStore.h"

namespace bb {

namespace {
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

std::vector<int> ParseUnlockedCars(std::string_view text, int carCount) {
  std::vector<int> cars;
  // Runs at least once, so the piece after the last comma is read too. With carCount 70, "
  // 5,,12x,66,72" gives 5 and 66.
  while (true) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = Trimmed(text.substr(0, comma));
    int k = -1;
    const char* end = piece.data() + piece.size();
    // from_chars takes no sign, no spaces and no base prefix: digits only.
    if (!piece.empty() && piece.front() != '-') {
      auto [ptr, ec] = std::from_chars(piece.data(), end, k);
      // A number followed by other characters stops short of `end`, and one too big for an int
      // sets `ec`; both count as no index.
      if (ec != std::errc() || ptr != end) k = -1;
    }
    if (k >= 0 && k < carCount) cars.push_back(k);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return cars;
}

void AddUnlockedCar(SettingsStore& store, int car) {
  // The list is not searched first, so adding an owned car repeats it. When nothing is stored, the
  // default cars are written out ahead of the new one.
  const std::string cars = store.GetText(keys::UnlockedCars, keys::UnlockedCarsDefault);
  store.SetText(keys::UnlockedCars, cars + "," + std::to_string(car));
  for (const RestrictedMapCar& r : kRestrictedMapCars)
    if (r.car == car) store.SetInt(r.key, 1);
}

void MarkRestrictedMapCars(SettingsStore& store, int carCount) {
  const std::vector<int> owned = ParseUnlockedCars(store.GetText(keys::UnlockedCars, keys::UnlockedCarsDefault), carCount);
  for (const RestrictedMapCar& r : kRestrictedMapCars)
    if (std::find(owned.begin(), owned.end(), r.car) != owned.end() && store.GetInt(r.key, 0) != 1) store.SetInt(r.key, 1);
}

}  // namespace bb
