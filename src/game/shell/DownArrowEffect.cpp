/*
 * Hands its object to Nudge once, with a downward offset.
 */
#include "game/shell/DownArrowEffect.h"

#include "game/effects/rightarrow.h"

namespace bb {

void DownArrowEffect::Start() { Nudge(*gameObject(), {0, -0.2f}, -1); }

}  // namespace bb
