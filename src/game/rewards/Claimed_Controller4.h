// A button cooldown timer: while it runs its button is switched off.
#pragma once

#include "game/rewards/ClaimedTimer.h"

namespace bb {

class Claimed_Controller4 final : public CooldownTimer {};

}  // namespace bb
