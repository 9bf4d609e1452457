/*
 * Hands its object to the shared Nudge with an offset of -0.2 on both axes.
 */
#include "game/effects/arrowneweffect.h"

#include "game/effects/rightarrow.h"

namespace bb {

void arrowneweffect::Start() { Nudge(*gameObject(), {-0.2f, -0.2f}, 0); }

}  // namespace bb
