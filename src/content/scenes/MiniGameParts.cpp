/*
 * Sets up what the mini-games share, from camera and sky to wallet and back button, and lets keys
 * or a pad work games made for touch. PadPointer turns held directions into a position in the 1920
 * by 1080 layout and queues pointer events there, so presses arrive as raw pointer input. The hand
 * picture only shows where that pointer is.
 */
#include "content/scenes/MiniGameParts.h"

#include <algorithm>

#include "content/scenes/RewardPanels.h"
#include "content/scenes/SceneParts.h"
#include "game/ads/AdsManager.h"
#include "game/audio/Sound_Effect.h"
#include "game/wallet/Coin_Update.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/TweenShortcuts.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

GameObject* BuildMiniGameCore(Engine& e, Color sky) {
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  cam->localPosition = {0, 0, -15};
  auto* c = cam->AddComponent<Camera>();
  c->fieldOfView = 50;
  c->background = sky;
  AddClickSounds(e)->Effect_Sound = {"boing", "pop"};
  AddMenuMusic(e);
  return cam;
}

void WorldBackdrop(Engine& e, int skyMap, Color tint) {
  GameObject* o = e.CreateObject("Backdrop");
  o->localPosition = {0, 0, 0};
  WorldSky(e, o, skyMap, {25.2f, 14.2f}, 1, tint);
}

GameObject* BackButton(Engine& e, GameObject* canvas, const std::string& scene) {
  return ScreenBackButton(e, canvas, scene)->gameObject();
}

Text* WalletBox(Engine& e, GameObject* canvas) {
  GameObject* box = ui::Group(e, canvas, "CoinBox", At(1, 1, -200, -90, 330, 120));
  ui::Picture(e, box, "CoinIcon", "Icon_Coin", At(0, 0.5f, 60, 0, 110, 110));
  Text* t = ui::Label(e, box, "CoinText", "0", At(0, 0.5f, 210, 0, 200, 90), 64, Color::Hex(0xffe066), TextAlign::Left);
  auto* wallet = t->gameObject()->AddComponent<Coin_Update>();
  wallet->Coin_Text = t;
  AddCoinOffer(e, box, wallet);
  return t;
}

PadPointer* AddPadPointer(Engine& e) {
  // Named so that the menu focus leaves the arrows to this pointer.
  GameObject* canvas = ui::Canvas(e, "PadControls", 100);
  Image* hand = ui::Picture(e, canvas, "PadHand", "Hand_Pointer", At(0, 0, 0, 0, 130, 130));
  // The picture covers the very spot being pressed, so as a raycast target it could catch the tap
  // meant for what lies beneath.
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  auto* p = canvas->AddComponent<PadPointer>();
  p->hand = hand->gameObject();
  return p;
}

// The rise ends at 0.8 s and the fade, starting at 0.3, at 1.1, so destroying the coin at 1.2 cuts
// neither short.
void CoinFloatUp(GameObject& coin) {
  DoMoveY(coin, coin.position().y + 2.5f, 0.8f).SetEase(Ease::OutQuad);
  if (auto* s = coin.GetComponent<SpriteRenderer>()) DoFade(*s, 0, 0.8f).SetDelay(0.3f);
  coin.engine().Destroy(&coin, 1.2);
}

void PadPointer::Update() {
  Input& in = engine().input();
  Vec2 move;
  if (in.GetKey(InputKey::Left)) move.x -= 1;
  if (in.GetKey(InputKey::Right)) move.x += 1;
  // Layout y grows downwards, so Up lowers it.
  if (in.GetKey(InputKey::Up)) move.y -= 1;
  if (in.GetKey(InputKey::Down)) move.y += 1;
  const bool press = in.GetKeyDown(InputKey::Space) || in.GetKeyDown(InputKey::Enter) || in.GetKeyDown(InputKey::PadA);
  const bool lift = in.GetKeyUp(InputKey::Space) || in.GetKeyUp(InputKey::Enter) || in.GetKeyUp(InputKey::PadA);
  const bool moved = move.x != 0 || move.y != 0;
  if ((moved || press) && hand && !hand->activeSelf()) hand->SetActive(true);
  if (moved) {
    const float step = speed * time().unscaledDeltaTime;
    position.x = std::clamp(position.x + move.x * step, 0.0f, 1920.0f);
    position.y = std::clamp(position.y + move.y * step, 0.0f, 1080.0f);
    // Moves are sent only during a press, which makes the arrows drag.
    if (down_) in.QueuePointer({RawPointer::Move, pointerId_, position});
  }
  // The three keys share one finger: a second key adds nothing while one is held, and the first
  // let go lifts it.
  if (press && !down_) {
    down_ = true;
    // A new id makes each press a new finger; its moves and lift reuse that id.
    ++pointerId_;
    in.QueuePointer({RawPointer::Down, pointerId_, position});
  } else if (lift && down_) {
    down_ = false;
    in.QueuePointer({RawPointer::Up, pointerId_, position});
  }
  if (hand)
    if (auto* rt = hand->GetComponent<RectTransform>()) {
      // The fingertip is the picture's top left corner.
      Vec2 c = LayoutToCanvas(position);
      // Half the 130 picture is 65, so this offset puts the pointed spot 20 in from its left edge
      // and 10 below its top.
      rt->anchoredPosition = {c.x + 45, c.y - 55};
    }
}

}  // namespace bb
