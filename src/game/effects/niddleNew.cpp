/*
 * Reuses the shared needle swing with a narrower pair of angles.
 */
#include "game/effects/niddleNew.h"

#include "game/effects/niddle.h"

namespace bb {

void niddleNew::Start() { SwingNeedle(*gameObject(), -3, 3); }

}  // namespace bb
