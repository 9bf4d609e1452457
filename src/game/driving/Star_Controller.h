// Reveals the stars of a results panel one after another, then offers the
// rating link with a "maybe later" button.
#pragma once

#include <vector>

#include "platform/Component.h"

namespace bb {

class Star_Controller : public Component {
 public:
  std::vector<Ref<GameObject>> Star;
  Ref<GameObject> Rate_Us;
  Ref<GameObject> Mayb_Later;
  bool isStar = false;

  void OnCheckRate();
  void Start() override;

 private:
  Routine StarActive();
  Routine StarActiveCompleted();
  void ShowStar(std::size_t i);
};

}  // namespace bb
