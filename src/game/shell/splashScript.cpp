/*
 * Requests the "Loading" scene straight from Start, without delay or condition.
 */
#include "game/shell/splashScript.h"

#include "platform/Engine.h"

namespace bb {

void splashScript::Start() { engine().LoadScene("Loading"); }

}  // namespace bb
