// Easing curves for tweens: progress 0..1 in, shaped progress out.
#pragma once

namespace bb {

// The order is stored in level data as a number: append new eases at the end.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// Shaped progress for t in 0..1 (t is clamped; NaN counts as 0). Every ease
// gives exactly 0 at t = 0 and exactly 1 at t = 1; Back and Elastic leave
// 0..1 in between.
float EaseValue(Ease e, float t);

// The ease stored as number n in data (the enum order, from 0); anything out
// of range is Linear.
Ease EaseFromNumber(int n);

}  // namespace bb
