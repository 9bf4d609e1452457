// Marks the breaks in a driving scene's play for the advert cards: the scene
// starting begins a race (which may have one card), and each showing of one
// of `breaks` (the results, the try-again panel) is a break at which a card
// owed by an earlier request may come.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class AdvertBreak : public Component {
 public:
  std::vector<Ref<GameObject>> breaks;

  void Start() override;
  void Update() override;

 private:
  std::vector<bool> shown_;
};

}  // namespace bb
