// A button's rewarded advert whose reward is whatever the screen wires to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class RewardedAdAdapter : public Component {
 public:
  std::string PlacementName;
  std::vector<std::function<void()>> OnRewardComplete;

  void CallRewardedAd();
};

}  // namespace bb
