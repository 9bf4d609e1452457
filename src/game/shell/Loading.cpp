/*
 * Applies the start-up defaults and zeroes the progress at start.
 */
#include "game/shell/Loading.h"

#include "game/save/StartupDefaults.h"
#include "platform/Engine.h"

namespace bb {

void Loading::Start() {
  ApplyStartupDefaults(Prefs());
  progress = 0;
}

}  // namespace bb
