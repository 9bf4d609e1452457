#include "content/scenes/MiniGameParts.h"

#include <algorithm>
#include <cstdio>

#include "game/app/AdsManager.h"
#include "game/app/Sound_Effect.h"
#include "game/save/Keys.h"
#include "game/save/StoredNumbers.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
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
  GameObject* sm = e.CreateObject("Sound_Manager");
  sm->AddComponent<AudioSource>();
  auto* fx = sm->AddComponent<Sound_Effect>();
  fx->Click_Sound = {"click"};
  fx->Drag_sound = {"whoosh"};
  fx->Effect_Sound = {"boing", "pop"};
  return cam;
}

void WorldBackdrop(Engine& e, const std::string& sprite, Color tint) {
  GameObject* o = e.CreateObject("Backdrop");
  o->localPosition = {0, 0, 0};
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = sprite;
  s->size = {25.2f, 14.2f};
  s->color = tint;
  s->sortingLayer = "Sky";
}

void LoadSceneOrFirst(Engine& e, const std::string& scene) {
  if (e.SceneIndex(scene) < 0) {
    std::fprintf(stderr, "[minigames] no scene '%s'; going to the first screen\n", scene.c_str());
    e.LoadScene(0);
    return;
  }
  e.LoadScene(scene);
}

GameObject* BackButton(Engine& e, GameObject* canvas, const std::string& scene, const std::string& icon) {
  Engine* engine = &e;
  Button* b = ui::PictureButton(e, canvas, "BackButton", icon, At(0, 1, 120, -120, 180, 180), [engine, scene] {
    if (Sound_Effect::instance) Sound_Effect::instance->Click_SoundPlay();
    engine->SetTimeScale(1);
    LoadSceneOrFirst(*engine, scene);
  });
  b->gameObject()->AddComponent<BackKeyTo>()->scene = scene;
  return b->gameObject();
}

Text* WalletBox(Engine& e, GameObject* canvas) {
  GameObject* box = ui::Group(e, canvas, "CoinBox", At(1, 1, -200, -90, 330, 120));
  ui::Picture(e, box, "CoinIcon", "Icon_Coin", At(0, 0.5f, 60, 0, 110, 110));
  Text* t = ui::Label(e, box, "CoinText", "0", At(0, 0.5f, 210, 0, 200, 90), 64, Color::Hex(0xffe066), TextAlign::Left);
  t->gameObject()->AddComponent<LiveWallet>();
  return t;
}

PadPointer* AddPadPointer(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "PointerCanvas", 100);
  Image* hand = ui::Picture(e, canvas, "PadHand", "Hand_Pointer", At(0, 0, 0, 0, 130, 130));
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  auto* p = canvas->AddComponent<PadPointer>();
  p->hand = hand->gameObject();
  return p;
}

void CoinFloatUp(GameObject& coin) {
  DoMoveY(coin, coin.position().y + 2.5f, 0.8f).SetEase(Ease::OutQuad);
  if (auto* s = coin.GetComponent<SpriteRenderer>()) DoFade(*s, 0, 0.8f).SetDelay(0.3f);
  coin.engine().Destroy(&coin, 1.2);
}

void BackKeyTo::Update() {
  if (!engine().input().BackKeyDown()) return;
  engine().SetTimeScale(1);
  LoadSceneOrFirst(engine(), scene);
}

void LiveWallet::LateUpdate() {
  if (auto* t = GetComponent<Text>()) t->text = CoinLabel(Prefs().GetInt(keys::Coins, 0));
}

void PadPointer::Update() {
  Input& in = engine().input();
  Vec2 move;
  if (in.GetKey(InputKey::Left)) move.x -= 1;
  if (in.GetKey(InputKey::Right)) move.x += 1;
  if (in.GetKey(InputKey::Up)) move.y -= 1;
  if (in.GetKey(InputKey::Down)) move.y += 1;
  const bool press = in.GetKeyDown(InputKey::Space) || in.GetKeyDown(InputKey::Enter);
  const bool lift = in.GetKeyUp(InputKey::Space) || in.GetKeyUp(InputKey::Enter);
  const bool moved = move.x != 0 || move.y != 0;
  if ((moved || press) && hand && !hand->activeSelf()) hand->SetActive(true);
  if (moved) {
    const float step = speed * time().unscaledDeltaTime;
    position.x = std::clamp(position.x + move.x * step, 0.0f, 1920.0f);
    position.y = std::clamp(position.y + move.y * step, 0.0f, 1080.0f);
    if (down_) in.QueuePointer({RawPointer::Move, pointerId_, position});
  }
  if (press && !down_) {
    down_ = true;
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
      rt->anchoredPosition = {c.x + 45, c.y - 55};
    }
}

}  // namespace bb
