// Scene settings of a rewarded-advert unlock; no behaviour of its own.
#pragma once

#include "platform/Component.h"

namespace bb {

class Text;

enum class RewardedVideoType { TempUnlock, PremanentUnlock, VideoCountUnlock };

class DestroyableRewardedAdCaller_CB : public Component {
 public:
  bool showPopup = false;
  Ref<GameObject> confirmationPopup;
  RewardedVideoType rewardedVideoType = RewardedVideoType::TempUnlock;
  int unLockOnVideoCount = 0;
  Ref<Text> textToShowCount;
};

}  // namespace bb
