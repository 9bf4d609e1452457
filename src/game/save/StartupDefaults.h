// What every launch stores before the first screen: the first map is
// selected, sound effects and music are switched on (unless the grown-ups'
// "keep my sound settings" is on), and the wallet is brought within what it
// can hold.
#pragma once

namespace bb {

class SettingsStore;
void ApplyStartupDefaults(SettingsStore& store);

}  // namespace bb
