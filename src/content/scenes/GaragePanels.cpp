// The garage's top row, pop-ups, purchase effects and loading overlay.
#include <algorithm>

#include "content/UiKit.h"
#include "content/scenes/GarageUi.h"
#include "content/scenes/SharedLoadingOverlay.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSounds.h"
#include "game/audio/Sound_Effect.h"
#include "game/garage/Car_Selection.h"
#include "game/garage/randomCarEnableBtn.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"
#include "platform/ScrollRect.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

namespace {
void Click(Engine& e) {
  if (GameObject* sm = e.Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
}

// A button on the pop-up's panel that hides the whole pop-up.
Button* CloseButton(Engine& e, GameObject* popup, const std::string& name, const std::string& sprite, Vec2 at) {
  Ref<GameObject> p = popup;
  Engine* engine = &e;
  GameObject* panel = popup->FindChild(popup->name + "_Panel");
  return ui::PictureButton(e, panel, name, sprite, At(0.5f, 0.5f, at.x, at.y, 190, 190), [p, engine] {
    Click(*engine);
    SetShown(p, false);
  });
}

void NotInTheWay(Image* image) { image->raycastTarget = false; }
}  // namespace

GarageUi BuildGarageTop(Engine& e, GameObject* canvas, Car_Selection* garage) {
  GarageUi ui;
  Ref<Car_Selection> g = garage;
  Engine* engine = &e;
  ui.back = ui::PictureButton(e, canvas, "BackButton", "Icon_Back", At(0, 1, 130, -120, 170, 170), [g, engine] {
    Click(*engine);
    if (g) g->checkback();
  });

  // The wallet: how many coins there are to spend.
  Image* wallet = ui::Picture(e, canvas, "Wallet", "Panel", At(1, 1, -250, -110, 400, 140));
  wallet->preserveAspect = false;
  wallet->type = ImageType::Sliced;
  NotInTheWay(wallet);
  NotInTheWay(ui::Picture(e, wallet->gameObject(), "WalletCoin", "Icon_Coin", At(0, 0.5f, 70, 0, 110, 110)));
  garage->coinprice = ui::Label(e, wallet->gameObject(), "WalletCoins", "0", At(0.5f, 0.5f, 50, 0, 260, 100), 64,
                                Color::Hex(0xffe066));
  // Coins from the coin tip's advert refresh the label through the wallet display.
  garage->coinprice->gameObject()->AddComponent<Coin_Update>()->Coin_Text = garage->coinprice;

  // A little sparkle that hops between three places by the wallet.
  GameObject* sparkles = ui::Group(e, canvas, "Sparkles", At(1, 1, -250, -110, 400, 140));
  auto* hop = sparkles->AddComponent<randomCarEnableBtn>();
  hop->time = 0.8f;
  const Vec2 spots[3] = {{-210, 60}, {190, 70}, {-30, -80}};
  for (int i = 0; i < 3; ++i) {
    Image* star = ui::Picture(e, sparkles, "Sparkle" + std::to_string(i), "Star", At(0.5f, 0.5f, spots[i].x, spots[i].y, 60, 60));
    NotInTheWay(star);
    star->gameObject()->SetActive(false);
    hop->randomBtn.emplace_back(star->gameObject());
  }

  // The swipe hint: an arrow that beckons for the first seconds. Pressed, it
  // glides the list on by most of a screen, and from the end back to the start.
  Ref<GameObject> content = garage->carContent;
  Button* hint = ui::PictureButton(e, canvas, "SwipeHint", "Icon_Next", At(0.5f, 0, 0, 100, 170, 170), [content, engine] {
    Click(*engine);
    auto* rt = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!rt) return;
    if (GameObject* view = content->parent())
      if (auto* scroll = view->GetComponent<ScrollRect>()) scroll->StopMovement();
    const float start = rt->sizeDelta.x / 2 - 960, end = -start;
    const float x = rt->anchoredPosition.x;
    const float to = x <= end + 1 ? start : std::clamp(x - 1500, end, start);
    DoAnchorPos(*rt, {to, rt->anchoredPosition.y}, 0.6f).SetEase(Ease::OutQuad);
  });
  auto* beckon = hint->gameObject()->AddComponent<SimpleAnimation>();
  beckon->kind = AnimationKind::Pulse;
  beckon->amount = 0.15f;
  beckon->speed = 1.5f;
  garage->contentDisable = hint->gameObject();
  return ui;
}

GaragePopups BuildGaragePopups(Engine& e, GameObject* canvas, Car_Selection* garage) {
  GaragePopups out;

  // Purchase: confetti from both sides and a fanfare.
  for (int side = 0; side < 2; ++side) {
    GameObject* fx = ui::Group(e, canvas, "PurchaseConfetti" + std::to_string(side),
                               At(side == 0 ? 0.2f : 0.8f, 0.5f, 0, 0, 10, 10));
    auto* p = fx->AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->burstCount = 70;
    p->randomColors = true;
    p->spread = 360;
    p->startSpeed = 7;
    garage->allParticle.emplace_back(p);
  }
  garage->CarPuchasing = AddSound(e, canvas, "CarPuchasing", "purchase");

  // Not enough coins: the empty wallet and the locked car.
  // Its pieces on the panel, so they grow in with it.
  GameObject* poor = ui::PopupPanel(e, canvas, "Notenough", {900, 620});
  GameObject* poorPanel = poor->FindChild("Notenough_Panel");
  NotInTheWay(ui::Picture(e, poorPanel, "NotenoughCoin", "Icon_Coin", At(0.5f, 0.5f, -150, 105, 220, 220)));
  NotInTheWay(ui::Picture(e, poorPanel, "NotenoughLock", "Icon_Lock", At(0.5f, 0.5f, 150, 105, 220, 220)));
  out.notEnoughClose = CloseButton(e, poor, "NotenoughClose", "Icon_Close", {-250, -150});
  // Or fifty coins for an advert the child chooses (it rests a while after).
  CooldownRewardButton(e, poorPanel, "NotenoughWatch", 0, At(0.5f, 0.5f, 100, -140, 220, 220), 3, kFreeCoinsRestHours);
  ui::Label(e, poorPanel, "NotenoughWatchAmount", "+50", At(0.5f, 0.5f, 300, -140, 160, 80), 64, Color::Hex(0xffe066))
      ->raycastTarget = false;
  poor->SetActive(false);
  garage->Notenough = poor;

  // Every third visit: coins from races unlock cars.
  GameObject* tip = ui::PopupPanel(e, canvas, "UnlockCoins", {1100, 660});
  GameObject* tipPanel = tip->FindChild("UnlockCoins_Panel");
  NotInTheWay(ui::Picture(e, tipPanel, "UnlockCoinsFlag", "Finish_Flag", At(0.5f, 0.5f, -340, 110, 210, 210)));
  NotInTheWay(ui::Picture(e, tipPanel, "UnlockCoinsCoin", "Icon_Coin", At(0.5f, 0.5f, -60, 110, 200, 200)));
  NotInTheWay(ui::Picture(e, tipPanel, "UnlockCoinsArrow", "Icon_Next", At(0.5f, 0.5f, 120, 110, 110, 110)));
  NotInTheWay(ui::Picture(e, tipPanel, "UnlockCoinsGift", "Icon_Gift", At(0.5f, 0.5f, 330, 110, 220, 220)));
  out.unlockCoinsClose = CloseButton(e, tip, "UnlockCoinsClose", "Icon_Check", {-200, -180});
  // A hundred coins to start with, for an advert (it rests a while after).
  CooldownRewardButton(e, tipPanel, "UnlockCoinsWatch", 5, At(0.5f, 0.5f, 200, -170, 220, 220), 4, kFreeCoinsRestHours);
  ui::Label(e, tipPanel, "UnlockCoinsWatchAmount", "+100", At(0.5f, 0.5f, 400, -170, 160, 80), 60, Color::Hex(0xffe066))
      ->raycastTarget = false;
  tip->SetActive(false);
  garage->UnlockCoins = tip;

  // Choosing a car: the loading overlay carries on to the map screen.
  garage->Loading = BuildLoadingOverlay(e, canvas, "Loading", 2.5, "Map_Selection");
  return out;
}

}  // namespace bb
