/*
 * Gives a bubble its colour from BubbleLoad at the start and removes it after 6 seconds, or
 * earlier on a tap, which also leaves a tinted burst and raises the shared count.
 */
#include "game/driving/BubbleClick.h"

#include "game/wallet/BubbleLoad.h"
#include "platform/Engine.h"
#include "platform/Particles.h"

namespace bb {

void BubbleClick::Start() {
  if (BubbleLoad::instance) {
    const auto& colors = BubbleLoad::instance->CheckColor;
    int i = BubbleLoad::instance->ColorCount;
    // An index outside the list keeps the default white.
    if (i >= 0 && i < static_cast<int>(colors.size())) SaveColor = colors[static_cast<std::size_t>(i)];
  }
  Invoke([this] { OnDestroyObject(); }, 6, "OnDestroyObject");
}

void BubbleClick::OnDestroyObject() { engine().Destroy(gameObject()); }

void BubbleClick::OnPointerDown(const PointerEvent&) {
  if (GameObject* burst = engine().Instantiate(hit, gameObject()->position(), gameObject()->rotationZ()))
    if (auto* p = burst->GetComponentInChildren<ParticleSystem>()) p->startColor = SaveColor;
  if (BubbleLoad::instance) BubbleLoad::instance->BubbleCount += 1;
  engine().Destroy(gameObject());
}

}  // namespace bb
