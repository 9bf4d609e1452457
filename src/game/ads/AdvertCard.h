// The advert card the game draws over every screen while the advertising
// stand-in shows an advert: a bar runs out over the watch time, then a big
// close button pops in. The card blocks taps to the screen below, and the
// back key closes it once the close button is there.
#pragma once

#include "platform/Component.h"

namespace bb {

class Image;

class AdvertCard : public Component {
 public:
  Ref<GameObject> card;         // the whole card, dim backdrop included
  Ref<GameObject> closeButton;
  Ref<Image> watchBar;          // fills up over the watch time
  Ref<GameObject> rewardMark;   // shown on the card of a rewarded advert

  void Close();

  void Update() override;
  void OnDestroy() override;
};

}  // namespace bb
