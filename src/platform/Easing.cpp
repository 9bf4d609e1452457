/*
 * Maps progress from 0 to 1 onto an eased value. EaseValue pins both ends and passes only values
 * strictly between them to Curve, so the formulas can rely on that range. Out curves are mostly In
 * curves turned round as 1 - f(1 - t), and in-out curves join two half-size copies at t = 0.5.
 * Back and elastic curves leave the range 0 to 1 on their way.
 */
#include "platform/Easing.h"

#include <cmath>
#include <cstdio>

#include "platform/Math.h"

namespace bb {
namespace {

constexpr float kBackOvershoot = 1.70158f;
// The in-out curve is drawn at half height, so it needs a larger factor to dip equally far: about
// 0.2 halved, against 0.1 for the plain curve.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Elastic period; the in-out curve stretches it by 1.5 like the usual formula.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticPeriodInOut = kElasticPeriod * 1.5f;

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
  // With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, mirrored about the middle.
  return t < 0.5f ? Power(2 * t, n) / 2 : 1 - Power(2 - 2 * t, n) / 2;
}

// Four parabolas of equal steepness, each shifted to its own low point. Since k equals d squared,
// neighbouring pieces meet at exactly 1, and the last one ends there.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// The decaying sine shifted by a quarter period so the wave meets 1 at the end.
float InElastic(float t, float period) {
  // At t = 1 the sine's argument is a quarter turn back, so the sine is -1 and the result 1.
  const float shift = period / 4;
  return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / period);
}

// Negative until t reaches s / (s + 1), about 0.63 for the plain overshoot.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }

float Curve(Ease e, float t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    // The root needs t within 0 to 1; beyond that its argument would be negative.
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack: return InBack(t, kBackOvershoot);
    case Ease::OutBack: return 1 - InBack(1 - t, kBackOvershoot);
    case Ease::InOutBack:
      return t < 0.5f ? InBack(2 * t, kBackOvershootInOut) / 2
                      : 1 - InBack(2 - 2 * t, kBackOvershootInOut) / 2;
    case Ease::InElastic: return InElastic(t, kElasticPeriod);
    case Ease::OutElastic: return 1 - InElastic(1 - t, kElasticPeriod);
    case Ease::InOutElastic:
      return t < 0.5f ? InElastic(2 * t, kElasticPeriodInOut) / 2
                      : 1 - InElastic(2 - 2 * t, kElasticPeriodInOut) / 2;
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      // At t = 0.25 the first half gives (1 - 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the listed cases, which then acts as linear.
  return t;
}

}  // namespace

// A NaN t fails the first comparison and gives 0.
float EaseValue(Ease e, float t) {
  // Pin the ends: several formulas miss 0 or 1 by a rounding error there.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  return Curve(e, t);
}

Ease EaseFromNumber(int n) {
  // Checked before the cast, so a bad number from data ends up as Linear with a log line.
  if (n < 0 || n >= kEaseCount) {
    std::fprintf(stderr, "[tween] unknown ease number %d, using Linear\n", n);
    return Ease::Linear;
  }
  return static_cast<Ease>(n);
}

}  // namespace bb
