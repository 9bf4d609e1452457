/*
 * Activates its direct children on each enable, including those switched off one by one.
 */
#include "game/effects/Object_Holder.h"

namespace bb {

void Object_Holder::OnEnable() {
  GameObject& o = *gameObject();
  for (int i = 0; i < o.childCount(); ++i) o.GetChild(i)->SetActive(true);
}

}  // namespace bb
