/*
 * Starts a delayed, eased move of an object found by name and, on completion, runs a named action
 * on the receiver. If the target is not found, a message is logged and neither happens.
 */
#include "game/effects/MoveTo.h"

#include <cstdio>

#include "game/effects/NamedActions.h"
#include "platform/Engine.h"
#include "platform/TweenShortcuts.h"

namespace bb {

void MoveTo::Moveto(const std::string& gameobjectname, float X, float Y, float time, float delaytime, int easingEffect,
                    const std::string& oncompltefunction, GameObject* obj) {
  GameObject* target = engine().Find(gameobjectname);
  if (!target) {
    std::fprintf(stderr, "[MoveTo] no object named \"%s\"\n", gameobjectname.c_str());
    return;
  }
  Ref<GameObject> receiver = obj;
  // The target keeps its own z; just x and y are tweened to new values.
  DoMove(*target, {X, Y, target->position().z}, time)
      .SetDelay(delaytime)
      .SetEase(EaseFromNumber(easingEffect))
      .OnComplete([receiver, oncompltefunction] {
        // The receiver is tested at completion, since it may be null or gone by then.
        if (!receiver) return;
        // Stops at the first component that knows the name, so at most one action runs.
        for (auto* actions : receiver->GetComponents<NamedActions>())
          if (actions->Call(oncompltefunction)) return;
      });
}

}  // namespace bb
