/*
 * Looks its targets up by name when the scene ends, and skips a button, task object or sound that
 * is not found.
 */
#include "game/effects/scenefinish.h"

#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/TweenShortcuts.h"

namespace bb {

void scenefinish::endscene() {
  if (GameObject* next = engine().Find("next"))
    DoMove(*next, {8.91f, -1.14f, next->position().z}, 1).SetEase(Ease::OutBounce);
  for (const char* name : {"task5", "task4"})
    if (GameObject* o = engine().Find(name))
      if (auto* sound = o->GetComponent<AudioSource>()) sound->Play();
}

}  // namespace bb
