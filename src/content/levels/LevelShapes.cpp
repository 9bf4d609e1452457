#include "content/levels/LevelShapes.h"

#include <cmath>
#include <functional>

namespace bb::levels {

namespace {

using Feature = std::function<void(Track&)>;

constexpr float kGravity = 9.81f * 3.0f;  // the cars fall with gravity scale 3
constexpr float kJumpSpeed = 32.0f;       // a little above the fastest car

// Adds the feature if it ends level by endX; the track is unchanged otherwise.
bool TryAdd(Track& track, float endX, const Feature& feature) {
  Track trial = track;
  feature(trial);
  if (trial.ground.x() > endX || std::fabs(trial.ground.angle()) > 1e-3f) return false;
  track = std::move(trial);
  return true;
}

// Fills the track with features from `pick` until the next few no longer fit.
void Fill(Track& track, float endX, LevelRng& rng, const std::function<Feature(LevelRng&)>& pick) {
  int misses = 0;
  while (misses < 4) {
    if (TryAdd(track, endX, pick(rng))) {
      misses = 0;
    } else {
      ++misses;
    }
  }
  // Low gentle humps where the map's own features no longer fit.
  const Feature hump = [](Track& t) {
    const float base = t.ground.y();
    t.ground.GoTo(base + 1.5f, 8);
    t.ground.Hold(4);
    t.ground.GoTo(base, 8);
    t.ground.Hold(8);
  };
  while (TryAdd(track, endX, hump)) {
  }
}

// A ramp of `rise` at `rampDeg`, then a landing slope at -landDeg long enough
// for a car leaving the lip at full speed to come down on it, then level.
void Jump(GroundProfile& g, float rampDeg, float rise, float landDeg) {
  const float rate = g.turnRate();
  g.Turn(0);
  const float y0 = g.y();
  g.SetTurnRate(6);
  g.Turn(rampDeg);
  g.Hold((y0 + rise - g.y()) / std::tan(rampDeg * kDeg2Rad));
  g.SetTurnRate(7.5f);
  g.Turn(-landDeg);
  const float cr = std::cos(rampDeg * kDeg2Rad);
  const float flight = (std::tan(rampDeg * kDeg2Rad) + std::tan(landDeg * kDeg2Rad)) * 2.0f *
                       kJumpSpeed * kJumpSpeed * cr * cr / kGravity;
  g.Hold(flight * 1.25f + 4.0f);
  g.SetTurnRate(rate);
  g.Turn(0);
}

// A hill of `height` above the current level: up at upDeg, down at downDeg.
void Hill(GroundProfile& g, float height, float upDeg, float downDeg, float top = 0) {
  const float base = g.y();
  g.GoTo(base + height, upDeg);
  g.Hold(top);
  g.GoTo(base, downDeg);
}

Feature Flat(float length) {
  return [length](Track& t) { t.ground.Hold(length); };
}

// City: flat streets, small hills, ramps and a bridge.
void City(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(3);
  auto bridge = [d](LevelRng& r) {
    const float height = r.Range(4.0f, 5.0f) + 3.0f * d;
    const float span = r.Range(40.0f, 55.0f) + 30.0f * d;
    return Feature([height, span, d](Track& t) {
      const float base = t.ground.y();
      t.ground.GoTo(base + height, 10 + 4 * d);
      const float from = t.ground.x();
      t.ground.Hold(span);
      t.bridges.emplace_back(from, t.ground.x());
      t.ground.GoTo(base, 10 + 4 * d);
    });
  };
  TryAdd(track, endX, Flat(rng.Range(15.0f, 30.0f)));
  TryAdd(track, endX, bridge(rng));
  Fill(track, endX, rng, [&](LevelRng& r) -> Feature {
    const float y = track.ground.y();
    if (y < -1.0f) return [d](Track& t) { t.ground.GoTo(0, 6 + 6 * d); t.ground.Hold(10); };
    switch (r.Range(0, 4)) {
      case 0: case 1: return Flat(r.Range(20.0f, 45.0f));
      case 2: {
        const float h = r.Range(1.5f, 3.0f) + 4.0f * d;
        return [h, d](Track& t) { Hill(t.ground, h, 8 + 8 * d, 8 + 8 * d, 6); };
      }
      case 3: {
        const float rise = 1.0f + 0.8f * d;
        return [rise, d](Track& t) { Jump(t.ground, 9 + 3 * d, rise, 12 + 4 * d); };
      }
      default: return bridge(r);
    }
  });
}

// Candy: soft sine waves.
void Candy(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(2.5f);
  Fill(track, endX, rng, [d](LevelRng& r) -> Feature {
    const float h = r.Range(2.0f, 3.0f) + 5.0f * d;
    const float period = r.Range(50.0f, 70.0f);
    const int count = r.Range(2, 4);
    const float flat = r.Range(8.0f, 25.0f);
    return [=](Track& t) {
      t.ground.Waves(h, period, count, 12 + 10 * d);
      t.ground.Hold(flat);
    };
  });
}

// Beach: dunes, a long gentle windward side and a steeper lee side.
void Beach(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(3);
  Fill(track, endX, rng, [d](LevelRng& r) -> Feature {
    const float h = r.Range(2.5f, 4.0f) + 6.0f * d;
    const float top = r.Range(0.0f, 4.0f);
    const float flat = r.Range(10.0f, 30.0f);
    return [=](Track& t) {
      Hill(t.ground, h, 8 + 8 * d, 14 + 12 * d, top);
      t.ground.Hold(flat);
    };
  });
}

// Country: long rolling fields.
void Country(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(2);
  Fill(track, endX, rng, [d](LevelRng& r) -> Feature {
    const float h = r.Range(4.0f, 6.0f) + 8.0f * d;
    const float period = r.Range(90.0f, 140.0f);
    const int count = r.Range(1, 2);
    const float flat = r.Range(15.0f, 40.0f);
    return [=](Track& t) {
      t.ground.Waves(h, period, count, 10 + 10 * d);
      t.ground.Hold(flat);
    };
  });
}

// Forest: frequent small bumps between a few hills.
void Forest(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  Fill(track, endX, rng, [d](LevelRng& r) -> Feature {
    if (r.Chance(0.35f)) {
      const float h = r.Range(2.0f, 3.0f) + 4.0f * d;
      const float top = r.Range(2.0f, 8.0f);
      return [=](Track& t) {
        t.ground.SetTurnRate(3);
        Hill(t.ground, h, 10 + 10 * d, 10 + 10 * d, top);
        t.ground.Hold(8);
      };
    }
    const float h = r.Range(0.5f, 0.7f) + 0.7f * d;
    const float period = r.Range(14.0f, 18.0f);
    const int count = r.Range(3, 6);
    const float flat = r.Range(6.0f, 16.0f);
    return [=](Track& t) {
      t.ground.SetTurnRate(6);
      t.ground.Waves(h, period, count, 14);
      t.ground.Hold(flat);
    };
  });
}

// Ice cream: gentle slopes between soft plateaus.
void IceCream(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(2);
  Fill(track, endX, rng, [d, &track](LevelRng& r) -> Feature {
    const float top = 3.0f + 8.0f * d;
    float target = r.Range(0.0f, top);
    if (std::fabs(target - track.ground.y()) < 1.5f) target = track.ground.y() > top / 2 ? 0 : top;
    const float hold = r.Range(10.0f, 30.0f);
    return [=](Track& t) {
      t.ground.GoTo(target, 6 + 8 * d);
      t.ground.Hold(hold);
    };
  });
}

// Mountain: long steep climbs and descents, near the limits late on.
void Mountain(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(3);
  Fill(track, endX, rng, [d, &track](LevelRng& r) -> Feature {
    const float y = track.ground.y();
    const float top = 15.0f + 40.0f * d;
    const bool up = y < top * 0.3f || (y < top * 0.8f && r.Chance(0.5f));
    const float step = r.Range(8.0f, 12.0f) + 25.0f * d;
    const float target = up ? std::min(top, y + step) : std::max(0.0f, y - step);
    const float hold = r.Range(5.0f, 15.0f);
    // Long climbs stay at 20 degrees, which the cars hold without momentum;
    // short pitches up to 25 degrees are taken on the run.
    if (up && r.Chance(0.3f)) {
      const float pitch = 3.0f + 3.0f * d;
      return [=](Track& t) {
        t.ground.GoTo(t.ground.y() + pitch, 14 + 11 * d);
        t.ground.Hold(hold);
      };
    }
    // Descents tip over slowly so a fast car stays on the ground at the brow.
    return [=](Track& t) {
      t.ground.SetTurnRate(up ? 3.0f : 1.5f);
      t.ground.GoTo(target, up ? 14 + 6 * d : 18 + 12 * d);
      t.ground.SetTurnRate(3);
      t.ground.Hold(hold);
    };
  });
}

// Racing: long fast straights with small jump ramps.
void Racing(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(3);
  Fill(track, endX, rng, [d, &track](LevelRng& r) -> Feature {
    const float straight = r.Range(40.0f, 80.0f);
    if (track.ground.y() < -6.0f) {
      return [=](Track& t) { t.ground.GoTo(0, 4 + 4 * d); t.ground.Hold(straight * 0.5f); };
    }
    if (r.Chance(0.5f)) return Flat(straight);
    const float rise = 0.8f + 0.8f * d;
    return [=](Track& t) {
      Jump(t.ground, 8 + 4 * d, rise, 12 + 6 * d);
      t.ground.Hold(straight * 0.5f);
    };
  });
}

// Snow: smooth medium hills, kept gentle for the slippery ground.
void Snow(int level, Track& track, LevelRng& rng, float endX) {
  const float d = static_cast<float>(level) / 5.0f;
  track.ground.SetTurnRate(2.5f);
  Fill(track, endX, rng, [d](LevelRng& r) -> Feature {
    const float flat = r.Range(15.0f, 30.0f);
    if (r.Chance(0.4f)) {
      const float h = r.Range(3.0f, 4.0f) + 5.0f * d;
      return [=](Track& t) {
        Hill(t.ground, h, 10 + 8 * d, 10 + 8 * d, 4);
        t.ground.Hold(flat);
      };
    }
    const float h = r.Range(3.0f, 4.0f) + 6.0f * d;
    const float period = r.Range(60.0f, 90.0f);
    const int count = r.Range(1, 3);
    return [=](Track& t) {
      t.ground.Waves(h, period, count, 10 + 8 * d);
      t.ground.Hold(flat);
    };
  });
}

}  // namespace

void BuildShape(int map, int level, Track& track, LevelRng& rng, float endX) {
  switch (map) {
    case 1: City(level, track, rng, endX); break;
    case 2: Candy(level, track, rng, endX); break;
    case 3: Beach(level, track, rng, endX); break;
    case 4: Country(level, track, rng, endX); break;
    case 5: Forest(level, track, rng, endX); break;
    case 6: IceCream(level, track, rng, endX); break;
    case 7: Mountain(level, track, rng, endX); break;
    case 8: Racing(level, track, rng, endX); break;
    default: Snow(level, track, rng, endX); break;
  }
  track.ground.Turn(0);
}

}  // namespace bb::levels
