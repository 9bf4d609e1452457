/*
 * Puts the coin balance on screen together with a way to get more. WalletBox makes the label and
 * its Coin_Update, then hands that component to AddCoinOffer, which builds a hidden pop-up and
 * stores it there. Opening and closing both go through the Coin_Update. CoinFloatUp is independent
 * of these and works on a coin in the scene.
 */
#include "content/scenes/SharedCoins.h"

#include <string>

#include "content/UiKit.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedRewards.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Sprite.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

Text* WalletBox(Engine& e, GameObject* canvas) {
  GameObject* box = ui::Group(e, canvas, "CoinBox", At(1, 1, -200, -90, 330, 120));
  ui::Picture(e, box, "CoinIcon", "Icon_Coin", At(0, 0.5f, 60, 0, 110, 110));
  Text* t = ui::Label(e, box, "CoinText", "0", At(0, 0.5f, 210, 0, 200, 90), 64, Color::Hex(0xffe066), TextAlign::Left);
  auto* wallet = t->gameObject()->AddComponent<Coin_Update>();
  wallet->Coin_Text = t;
  AddCoinOffer(e, box, wallet);
  return t;
}

void AddCoinOffer(Engine& e, GameObject* walletBox, Coin_Update* wallet) {
  // The pop-up lies over the whole screen, on a canvas of its own.
  GameObject* canvas = ui::Canvas(e, "CoinOfferCanvas", 40);
  GameObject* pop = ui::PopupPanel(e, canvas, "GetCoinToPlayVideo", {900, 620});
  // The panel is looked up by the pop-up's name plus "_Panel", so the two strings must change
  // together.
  GameObject* panel = pop->FindChild("GetCoinToPlayVideo_Panel");
  // The coins overlap in a zigzag: they land at (-300, 120), (-210, 100) and (-120, 120), each 150
  // wide.
  for (int i = 0; i < 3; ++i)
    ui::Picture(e, panel, "CoinOfferCoin" + std::to_string(i), "Icon_Coin",
                At(0.5f, 0.5f, -300.0f + 90.0f * static_cast<float>(i), 120.0f - 20.0f * static_cast<float>(i % 2), 150, 150));
  ui::Label(e, panel, "CoinOfferAmount", "+50", At(0.5f, 0.5f, -150, -80, 260, 110), 90, Color::Hex(0xffe066));
  // The 2 selects the cooldown timer and its saved start key, so the rest period is remembered
  // under that number.
  CooldownRewardButton(e, panel, "CoinOfferWatch", 0, At(0.5f, 0.5f, 200, 20, 260, 260), 2, kFreeCoinsRestHours);
  Ref<Coin_Update> w = wallet;
  ui::PictureButton(e, panel, "CoinOfferClose", "Icon_Close", At(1, 1, -10, -10, 160, 160), [w] {
    if (w) w->OnClickPopUpDisable();
  })->gameObject()->AddComponent<ClickOnBackKey>();  // the back key closes it before leaving the screen
  pop->SetActive(false);
  wallet->GetCoinToPlayVideo = pop;
  ui::PictureButton(e, walletBox, "CoinOfferButton", "Icon_Ad", At(0, 0.5f, -90, 0, 150, 150), [w] {
    if (w) w->PlayVideoBtn();
  });
}

// The rise ends at 0.8 s and the fade, delayed by 0.3 s, at 1.1 s. Destruction at 1.2 s must stay
// later than both, or the coin vanishes before its animation ends.
void CoinFloatUp(GameObject& coin) {
  DoMoveY(coin, coin.position().y + 2.5f, 0.8f).SetEase(Ease::OutQuad);
  if (auto* s = coin.GetComponent<SpriteRenderer>()) DoFade(*s, 0, 0.8f).SetDelay(0.3f);
  coin.engine().Destroy(&coin, 1.2);
}

}  // namespace bb
