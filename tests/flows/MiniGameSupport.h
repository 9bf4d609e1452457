// Helpers for playing the mini-game screens: touching world objects where a
// finger would, dragging, and stand-ins for screens other people build.
#pragma once

#include <string>

#include "flows/FlowSupport.h"
#include "platform/Engine.h"

namespace bb {

struct MiniGameHarness : GameHarness {
  long long nextFinger = 5000;

  // Presses and lifts a finger on the object's place on screen.
  bool TapObject(const GameObject& o) {
    Vec2 p;
    if (!ScreenPoint(o, p)) return false;
    const long long id = nextFinger++;
    engine().input().QueuePointer({RawPointer::Down, id, p});
    Frames(1);
    engine().input().QueuePointer({RawPointer::Up, id, p});
    Frames(1);
    return true;
  }
  // A finger put down at `from`, moved in steps to `to` (one frame each), and
  // left down; returns its id for Lift.
  long long Drag(Vec2 from, Vec2 to, int steps = 12) {
    const long long id = nextFinger++;
    engine().input().QueuePointer({RawPointer::Down, id, from});
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      engine().input().QueuePointer({RawPointer::Move, id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
      Frames(1);
    }
    return id;
  }
  void Lift(long long id, Vec2 at) {
    engine().input().QueuePointer({RawPointer::Up, id, at});
    Frames(2);
  }
  // Screens built elsewhere may not be registered in this tree yet.
  void EnsureScene(const std::string& name) {
    if (engine().SceneIndex(name) < 0) engine().RegisterScene(name, [](Engine&) {});
  }
};

}  // namespace bb
