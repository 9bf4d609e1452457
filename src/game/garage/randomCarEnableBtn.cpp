#include "game/garage/randomCarEnableBtn.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"

namespace bb {

void randomCarEnableBtn::Start() {
  Invoke([this] { RnadomButtonCheck(); }, 0.1, "RnadomButtonCheck");
}

void randomCarEnableBtn::RnadomButtonCheck() {
  if (randomBtn.empty()) return;  // nothing to draw from
  int k = random().Range(0, static_cast<int>(randomBtn.size()) - 1);
  for (auto& o : randomBtn) SetShown(o, false);
  SetShown(randomBtn[static_cast<std::size_t>(k)], true);
  // A zero or negative pause would redraw every frame: at least one frame apart.
  Invoke([this] { RnadomButtonCheck(); }, std::max(0.02, static_cast<double>(time)), "RnadomButtonCheck");
}

}  // namespace bb
