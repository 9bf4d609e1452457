// What every launch stores before the first screen: the first map is
// selected, and sound effects and music are switched on.
#pragma once

namespace bb {

class SettingsStore;
void ApplyStartupDefaults(SettingsStore& store);

}  // namespace bb
