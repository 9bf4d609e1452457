#include "game/save/StartupDefaults.h"

#include <algorithm>

#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/SettingsStore.h"

namespace bb {

void ApplyStartupDefaults(SettingsStore& store) {
  if (store.GetInt(keys::SelectedMap, 0) == 0) store.SetInt(keys::SelectedMap, 1);
  // Sound and music come back on at every launch, unless a grown-up asked
  // for the stored switches to be kept as they were set.
  if (store.GetInt(keys::KeepSoundSettings) != 1) {
    store.SetInt(keys::ClickSound, 1);
    store.SetInt(keys::Music, 1);
  }
  // The wallet holds 0..kMaxCoins; a damaged or edited file may say more or less.
  if (store.HasKey(keys::Coins)) store.SetInt(keys::Coins, std::clamp(store.GetInt(keys::Coins), 0, kMaxCoins));
}

}  // namespace bb
