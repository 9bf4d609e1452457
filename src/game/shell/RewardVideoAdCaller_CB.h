// A reward button: plays a rewarded advert (or asks first, with showPopup)
// and hands out the prize of its reward kind once the advert was watched.
//
// Kinds: 0 fifty coins, 2 the balloon game's coins again, 5 a hundred coins,
// 9 the run's coins again, 10 the gift box's prize, 11 one step of the unlock
// meter, 12 the unlock meter's car; the others pay nothing of their own.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace bb {

class RewardVideoAdCaller_CB : public Component {
 public:
  bool showPopup = false;
  Ref<GameObject> confirmationPopup;
  int RewardInteger = 0;
  std::vector<std::function<void()>> OnWatchVideoSuccess;
  std::vector<std::function<void()>> OnWatchVideoFailed;
  int CoinAdd = 0;

  void CallRewardedVideo();
  void CallRewardedVideoLovin();
  void RewardedVideoFailed();
  void VideoWatches();

 private:
  void DisableButton();
  void RemoveShine();
  void PayCoins(int amount);
};

}  // namespace bb
