/*
 * Applies the startup defaults to the stored settings and resets progress.
 */
#include "game/app/Loading.h"

#include "game/app/StartupDefaults.h"
#include "platform/Engine.h"

namespace bb {

void Loading::Start() {
  ApplyStartupDefaults(Prefs());
  progress = 0;
}

}  // namespace bb
