// The coin burst of the results panel: coins shower over the panel, fly to
// the wallet label in its corner, the label rolls up and the run's coins are
// paid in. The double-coins offer asks for an advert and pays them again.
#include <string>

#include "content/UiKit.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSounds.h"
#include "game/driving/Flying_POp.h"
#include "game/driving/LevelComplete_Controller.h"
#include "game/shell/RewardVideoAdCaller_CB.h"
#include "game/wallet/Coin_Update.h"
#include "game/wallet/CoinsGenerator.h"
#include "game/wallet/Coins_AnimationReward.h"
#include "game/wallet/MoveCoins.h"
#include "platform/AudioSource.h"
#include "platform/Template.h"

namespace bb {

using ui::At;

namespace {

TemplateRef FlyingCoin(const std::string& picture, Ref<GameObject> target, Ref<AudioSource> sound) {
  return MakeTemplate("FlyingCoin", [picture, target, sound](GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->sizeDelta = {84, 84};
    auto* img = root.AddComponent<Image>();
    img->sprite = picture;
    img->preserveAspect = true;
    img->raycastTarget = false;
    auto* move = root.AddComponent<MoveCoins>();
    move->target = target;
    move->audioPlay = sound;
  });
}

// A hidden copy of a coin template: the object the burst copies.
GameObject* TemplateObject(Engine& e, GameObject* parent, const TemplateRef& t) {
  GameObject* o = e.Instantiate(t, {}, 0, parent);
  o->SetActive(false);
  return o;
}

}  // namespace

CoinsGenerator* AddCoinPayout(Engine& e, GameObject* panel, GameObject* coinPanel, Vec2 burstCentre,
                              const std::vector<GameObject*>& doubleOffers, [[maybe_unused]] GameObject* next) {
  // The wallet label, top left of the panel: the counter that rolls up.
  GameObject* wallet = ui::Group(e, panel, "WalletBox", At(0.5f, 0.5f, -450, 385, 320, 110));
  Image* icon = ui::Picture(e, wallet, "WalletCoin", "Coin_Flip0", At(0, 0.5f, 55, 0, 100, 100));
  auto* flip = icon->gameObject()->AddComponent<Flying_POp>();
  flip->CoinFlying = icon;
  for (int i = 0; i < 4; ++i) flip->CoinSprite.push_back("Coin_Flip" + std::to_string(i));
  Text* count = ui::Label(e, wallet, "WalletCoins", "0", At(0, 0.5f, 200, 0, 200, 80), 60, Color::Hex(0xffe066),
                          TextAlign::Left);
  auto* label = wallet->AddComponent<Coin_Update>();
  label->Coin_Text = count;

  // The coins fly over everything on the panel.
  GameObject* layer = ui::Group(e, panel, "CoinBurst", At(0.5f, 0.5f, 0, 0, 10, 10));
  AudioSource* sound = AddSound(e, layer, "CoinFly", "coin");
  Ref<GameObject> target = icon->gameObject();
  GameObject* coin = TemplateObject(e, layer, FlyingCoin("Coin", target, sound));
  GameObject* twice = TemplateObject(e, layer, FlyingCoin("Coin_Double", target, sound));

  auto* burst = coinPanel->AddComponent<CoinsGenerator>();
  burst->startingPosition = burstCentre;
  burst->parent = layer;
  burst->coin = coin;
  burst->totalNumOfCoins = 12;
  burst->CoinText = count;
  auto* reward = coinPanel->AddComponent<Coins_AnimationReward>();
  reward->coinObject = twice;

  // The double-coins offers: a picture button each, behind a rewarded advert.
  for (GameObject* offer : doubleOffers) {
    if (auto* rect = offer->GetComponent<RectTransform>()) rect->sizeDelta = {170, 170};
    if (auto* img = offer->GetComponent<Image>()) img->raycastTarget = true;
    auto* button = offer->AddComponent<Button>();
    auto* caller = offer->AddComponent<RewardVideoAdCaller_CB>();
    caller->RewardInteger = 9;
    button->AddListener([caller] { caller->CallRewardedVideo(); });
    AnswerWithoutAdvert(e, button, caller);
  }
  return burst;
}

}  // namespace bb
