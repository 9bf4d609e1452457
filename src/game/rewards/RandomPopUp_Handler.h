// The pop-up host of the main page: each time it is shown it asks for the
// banner and shows at most one pop-up, walking a stored cycle through the
// rating pop-up and the gift box; the pop-up opens once nothing else is open
// over the page and no finger is down. Its shared close sends the child to the
// garage once six levels have been completed since the last visit.
#pragma once

#include <vector>

#include "game/rewards/PopupTurn.h"
#include "platform/Component.h"

namespace bb {

class RandomPopUp_Handler : public Component {
 public:
  static inline Ref<RandomPopUp_Handler> instance;

  std::vector<Ref<GameObject>> RandomPopup;
  Ref<GameObject> RateUs;
  Ref<GameObject> GifBox;

  void OnChechRandomPopup();
  void CommonCross();

  void OnEnable() override;
  void Update() override;

 private:
  int GiftTimeLeft();
  PopupTurn turn_;
};

}  // namespace bb
