/*
 * Loads scene 0, the first one, whenever LoadHome is called.
 */
#include "game/navigation/BackHome.h"

#include "platform/Engine.h"

namespace bb {

void BackHome::LoadHome() { engine().LoadScene(0); }

}  // namespace bb
