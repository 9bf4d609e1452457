/*
 * Turns a press into a rewarded advert and hands out the prize afterwards. CallRewardedVideo goes
 * one of three ways: offline or without AdsManager it raises the failure handlers, with showPopup
 * it only opens the confirmation panel, and otherwise it asks for the advert with VideoWatches as
 * the callback. VideoWatches raises the success handlers, then pays by RewardInteger, either
 * through PayCoins or by calling other screens' instances. Those are tested for null first,
 * because a button can sit on a screen where they don't exist.
 */
#include "game/shell/RewardVideoAdCaller_CB.h"

#include <string>

#include "game/ads/AdsManager.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/garage/Car_Selection.h"
#include "game/garage/Percentage_Controller.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/minigames/Baloon_Score.h"
#include "game/rewards/GifBoxMain_Controller.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "game/tracks/Level_Selection.h"
#include "game/tracks/Map_Selection.h"
#include "game/wallet/Coin_Update.h"
#include "game/wallet/CoinsGenerator.h"
#include "game/wallet/Coins_AnimationReward.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Calls the handlers in list order and skips empty ones, since calling an empty std::function
// throws.
void Raise(const std::vector<std::function<void()>>& event) {
  auto handlers = event;  // a handler may change the list
  for (auto& f : handlers)
    if (f) f();
}
}  // namespace

void RewardVideoAdCaller_CB::CallRewardedVideo() {
  if (!AdsManager::Instance || !AdsManager::Instance->IsOnline()) {
    RewardedVideoFailed();
    return;
  }
  // Tested after the connection, so an offline player gets the failure handlers and not the
  // question.
  if (showPopup) {
    SetShown(confirmationPopup, true);
    return;
  }
  Ref<RewardVideoAdCaller_CB> self = this;
  AdsManager::Instance->ShowRewarded(
      [self] {
        if (self) self->VideoWatches();  // the button may have gone with its screen
      },
      "WatchAdReward" + std::to_string(RewardInteger));
}

void RewardVideoAdCaller_CB::CallRewardedVideoLovin() { CallRewardedVideo(); }

void RewardVideoAdCaller_CB::RewardedVideoFailed() { Raise(OnWatchVideoFailed); }

void RewardVideoAdCaller_CB::VideoWatches() {
  // The handlers run before the switch, so one that reads the wallet sees it without this prize.
  Raise(OnWatchVideoSuccess);
  switch (RewardInteger) {
    case 0:
      PayCoins(50);
      if (Coin_Update::instance) Coin_Update::instance->OnClickPopUpDisable();
      if (auto* garage = Car_Selection::instance.get()) {
        // Read back after PayCoins, so the label shows the stored total with the new coins in it.
        if (garage->coinprice) garage->coinprice->text = CoinLabel(Prefs().GetInt(keys::Coins));
        SetShown(garage->Notenough, false);
      }
      if (auto* maps = Map_Selection::instance.get()) SetShown(maps->Back, true);
      if (auto* levels = Level_Selection::instance.get()) SetShown(levels->back, true);
      break;
    case 2:
      // The balloon game's coins are paid a second time.
      Prefs().SetInt(keys::watcAdd, 1);
      // With an EarnCoin of 40 this pays 40 more and the result below reads 80; without a balloon
      // game the amount is 0.
      PayCoins(Baloon_Handler::instance ? Baloon_Handler::instance->EarnCoin : 0);
      // The result shows what this game put in the wallet, twice over now.
      if (Baloon_Handler::instance && Baloon_Score::instance && Baloon_Score::instance->CoinsScore)
        Baloon_Score::instance->CoinsScore->text = std::to_string(2 * Baloon_Handler::instance->EarnCoin);
      DisableButton();
      break;
    case 5:
      PayCoins(100);
      if (auto* garage = Car_Selection::instance.get()) SetShown(garage->UnlockCoins, false);
      break;
    case 9:
      DisableButton();
      if (auto* level = LevelComplete_Controller::instance.get()) level->ShowNext();
      if (auto* tween = GetComponent<TweenAnimation>()) engine().Destroy(tween);
      if (Coins_AnimationReward::instance) Coins_AnimationReward::instance->OnCheckLoadDoubleCoin();
      // The burst runs on the generator, so it plays even if this button hides.
      if (CoinsGenerator* burst = CoinsGenerator::instance.get()) {
        burst->InstentiateCoins();
        burst->doubleCoin = true;
      }
      RemoveShine();
      break;
    case 10:
      if (auto* gift = GifBoxMain_Controller::instance.get()) gift->OnClickClaimGif();
      break;
    case 11:
      if (auto* meter = Percentage_Controller::instance.get()) meter->OnClickPercentageIncrease();
      DisableButton();
      RemoveShine();
      break;
    case 12:
      if (auto* meter = Percentage_Controller::instance.get()) meter->OnClickClaimFunction();
      break;
    default:
      break;  // kinds 1, 3, 4, 6, 7, 8 and unknown kinds pay nothing
  }
  // Reached by every kind, also those that pay nothing, because each case ends in a break.
  if (showPopup) SetShown(confirmationPopup, false);
}

// The new total is stored before the display is told to update, so a display that reads the store
// finds it there.
void RewardVideoAdCaller_CB::PayCoins(int amount) {
  Prefs().SetInt(keys::Coins, AddToWallet(Prefs().GetInt(keys::Coins), amount));
  if (Coin_Update::instance) Coin_Update::instance->OnCheckCoiUpdate();
}

// Used by kinds 2, 9 and 11, whose offer is taken once; kinds 0 and 5 leave the button live.
void RewardVideoAdCaller_CB::DisableButton() {
  if (auto* button = GetComponent<Button>()) button->interactable = false;
}

// The sparkle that draws the eye to an offer: its pulsing animation.
void RewardVideoAdCaller_CB::RemoveShine() {
  // Only the animation component is destroyed; the button's object stays.
  if (auto* shine = GetComponent<SimpleAnimation>()) engine().Destroy(shine);
}

}  // namespace bb
