/*
 * Reloads the active scene by its name when the button is clicked.
 */
#include "game/effects/DemoManager.h"

#include "platform/Engine.h"

namespace bb {

void DemoManager::OnClickRestart() { engine().LoadScene(engine().ActiveSceneName()); }

}  // namespace bb
