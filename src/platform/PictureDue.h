// Whether a window shows the frame it has just built. A still picture is not
// shown again; a change in a small part only goes at most every 30 ms; a
// scene that asks for fewer pictures a second (Engine::pictureRate) gets a
// large change shown no more often than that, except right after a touch
// or a key, so a pressed button answers in the next picture.
#pragma once

#include "platform/SceneRenderer.h"

namespace bb {

struct PictureTiming {
  double sinceShown = 0;   // seconds since the last picture shown
  double refresh = 60;     // the frames a second the loop runs at
  int pictureRate = 0;     // the scene's, 0: every frame
  bool touched = false;    // a press, release, wheel turn or key since the last picture
};

inline bool PictureDue(FrameChange change, const PictureTiming& t) {
  constexpr double kSmallChangeEvery = 0.030;
  if (change == FrameChange::None) return false;
  if (change == FrameChange::Small) return t.sinceShown >= kSmallChangeEvery;
  if (t.touched || t.pictureRate <= 0) return true;
  // Half a frame early, so the loop's own jitter does not cost a whole frame.
  const double halfFrame = t.refresh > 0 ? 0.5 / t.refresh : 0;
  return t.sinceShown >= 1.0 / t.pictureRate - halfFrame;
}

}  // namespace bb
