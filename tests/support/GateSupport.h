// Running something as the parental gate does once a grown-up has passed it.
#pragma once

#include <functional>
#include <utility>

#include "game/shell/ParentalGate.h"
#include "platform/Engine.h"
#include "platform/Harness.h"

namespace bb {

// A gate of its own on the current scene, asked, held at both spots until it opens.
inline void PassGate(Harness& h, std::function<void()> action) {
  auto* gate = h.engine().CreateObject("TestGate")->AddComponent<ParentalGate>();
  gate->Ask(std::move(action));
  gate->SetHeld(0, true);
  gate->SetHeld(1, true);
  h.Seconds(gate->holdSeconds + 0.1);
}

}  // namespace bb
