// As FillUp, ten times as fast: 0.05 per frame (20 frames).
#pragma once

#include "game/effects/FillUp.h"

namespace bb {

class FillUpFast : public FillUp {
 protected:
  float Step() const override { return 0.05f; }
};

}  // namespace bb
