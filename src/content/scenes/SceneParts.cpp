/*
 * Builds the furniture that driving scenes and menus have in common: sounds, buttons, overlays,
 * banks at the road's ends, and skies. The functions keep no state between calls; they create
 * objects on the engine, wire components together through fields and Ref handles, and mostly
 * return the piece a caller may want to adjust. Some rest on others: AddRoadEnds goes through
 * AddRoadEnd to RoadEndBank, and WorldSky and ScreenSky lay out the same theme pieces, as world
 * sprites and as interface images.
 */
#include "content/scenes/SceneParts.h"

#include <algorithm>
#include <cmath>

#include "content/UiKit.h"
#include "content/art/ArtLibrary.h"
#include "content/scenes/MenuHelpers.h"
#include "game/audio/Sound_Effect.h"
#include "game/audio/UiBgSound_Controll.h"
#include "game/driving/GameManager.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/effects/NotYetAnswer.h"
#include "game/navigation/BackHome.h"
#include "game/navigation/Back_ToMainPage.h"
#include "game/rewards/PopupTurn.h"
#include "game/save/SaveWarning.h"
#include "game/shell/ParentalGate.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Sprite.h"
#include "platform/Terrain.h"
#include "platform/Ui.h"

namespace bb {

// A child object per sound lets one parent carry several sources. Nothing is started here; the
// caller sets what else it needs on the returned source, such as playOnAwake.
AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
  GameObject* o = e.CreateObject(name, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  return s;
}

NotYetAnswer* AnswerNotYet(Engine& e, GameObject* target, GameObject* wobble, GameObject* why) {
  // The picture may have been set to let presses through, and then the answer could not be
  // triggered by touch. A target without an Image is left as it is.
  if (auto* image = target->GetComponent<Image>()) image->raycastTarget = true;
  auto* answer = target->AddComponent<NotYetAnswer>();
  answer->wobble = wobble;
  answer->why = why;
  answer->sound = AddSound(e, target, target->name + "_NotYet", "boing");
  return answer;
}

GameObject* AddSaveWarning(Engine& e) {
  GameObject* canvas = ui::Canvas(e, "SaveWarning", 1000);
  // Top middle, small and out of the way of every button; taps pass through.
  Image* icon = ui::Picture(e, canvas, "SaveWarningIcon", "Icon_SaveWarning", ui::At(0.5f, 1, 0, -46, 72, 72));
  icon->raycastTarget = false;
  icon->gameObject()->SetActive(false);
  // The component sits on the canvas, which stays active, and not on the icon, which starts hidden
  // and could not be relied on to switch itself on.
  canvas->AddComponent<SaveWarning>()->icon = icon->gameObject();
  e.DontDestroyOnLoad(canvas);
  return canvas;
}

std::vector<Vec2> RoadEndBank(Vec2 edge, int outwards) {
  // The slope steepens from level to 50 degrees over the first 14 units and
  // keeps it up to 32 units above the road: a car reversing at full speed
  // climbs a third of it and rolls back.
  constexpr float kRamp = 14, kSteepest = 50, kHeight = 32;
  std::vector<Vec2> out{edge};
  float d = 0, y = edge.y;
  // The first step out rises at 50/14, about 3.6 degrees, adding 0.06; from step 14 on each adds
  // tan 50, about 1.19. The last point may therefore overshoot the height by up to about one step.
  while (y < edge.y + kHeight) {
    d += 1;
    const float deg = kSteepest * std::min(1.0f, d / kRamp);
    y += std::tan(deg * kDeg2Rad);
    out.push_back({edge.x + static_cast<float>(outwards) * d, y});
  }
  // A left bank is walked from the road outwards, so x falls: an edge at 0 gives 0, -1, -2.
  // Reversing restores left-to-right order and makes the road's edge the last point.
  if (outwards < 0) std::reverse(out.begin(), out.end());
  return out;
}

GameObject* AddRoadEnd(Engine& e, GameObject* parent, Vec2 edge, int outwards, const GroundTheme& theme, float bottom) {
  GameObject* bank = e.CreateObject(outwards < 0 ? "RoadStartBank" : "RoadEndBank", parent);
  bank->tag = "Ground";
  auto* draw = bank->AddComponent<TerrainRenderer>();
  draw->points = RoadEndBank(edge, outwards);
  draw->fill = theme.fill;
  draw->fillDark = theme.fillDark;
  draw->edge = theme.edge;
  draw->edgeHighlight = theme.edgeHighlight;
  draw->edgeWidth = theme.edgeWidth;
  draw->bottom = bottom;
  auto* chain = bank->AddComponent<ChainCollider2D>();
  // Collider and drawing take the same points, so cars roll on exactly the line that is seen.
  chain->points = draw->points;
  chain->friction = theme.friction;
  return bank;
}

void AddRoadEnds(Engine& e, GameObject* parent, const std::vector<Vec2>& road, const GroundTheme& theme, float bottom) {
  // Also keeps front() and back() from being called on an empty list.
  if (road.size() < 2) return;
  AddRoadEnd(e, parent, road.front(), -1, theme, bottom);
  AddRoadEnd(e, parent, road.back(), +1, theme, bottom);
}

SceneCore BuildSceneCore(Engine& e) {
  SceneCore core;
  core.camera = e.CreateObject("Main Camera");
  core.camera->tag = "MainCamera";
  core.camera->localPosition = {0, 3, -15};
  auto* cam = core.camera->AddComponent<Camera>();
  cam->fieldOfView = 50;
  core.camera->AddComponent<SmoothFollow2D>();

  AddClickSounds(e);

  GameObject* gmObject = e.CreateObject("GameManager");
  gmObject->tag = "GameManager";
  core.manager = gmObject->AddComponent<GameManager>();
  core.coinSound = AddSound(e, gmObject, "CoinSound", "coin");
  // Manager and caller share this one source, so a change made through core.coinSound affects the
  // manager's coin sound too.
  core.manager->coinSound = core.coinSound;
  core.manager->crowd = AddSound(e, gmObject, "Crowd", "cheer");
  return core;
}

Sound_Effect* AddClickSounds(Engine& e) {
  GameObject* sm = e.CreateObject("Sound_Manager");
  // The source goes on first, so it is already there when Sound_Effect is added.
  sm->AddComponent<AudioSource>();
  auto* effects = sm->AddComponent<Sound_Effect>();
  effects->Click_Sound = {"click"};
  effects->Effect_Sound = {"boing"};
  effects->Drag_sound = {"whoosh"};
  return effects;
}

UiBgSound_Controll* AddMenuMusic(Engine& e) {
  GameObject* o = e.CreateObject("MenuMusic");
  auto* source = o->AddComponent<AudioSource>();
  source->clip = "music_menu";
  source->loop = true;
  return o->AddComponent<UiBgSound_Controll>();
}

Button* ScreenBackButton(Engine& e, GameObject* canvas, const std::string& scene, bool adPlay) {
  GameObject* o = e.CreateObject("BackButtonLogic");
  auto* back = o->AddComponent<Back_ToMainPage>();
  back->SceneString = scene;
  back->adPlay = adPlay;
  Ref<Back_ToMainPage> b = back;
  Button* button = ui::PictureButton(e, canvas, "BackButton", "Icon_Back", ui::At(0, 1, 110, -110, 170, 170),
                                     [b] { if (b) b->OnClickBackToHome(); });
  // It has to be on the button's own object, because ClickOnBackKey looks for the Button beside
  // itself.
  button->gameObject()->AddComponent<ClickOnBackKey>();
  return button;
}

Button* HomeButton(Engine& e, GameObject* canvas) {
  GameObject* o = e.CreateObject("HomeButtonLogic");
  Ref<BackHome> home = o->AddComponent<BackHome>();
  // Placed 190 to the right of the back button, which at a width of 170 leaves a gap of 20. The
  // back key is not wired to this one.
  return ui::PictureButton(e, canvas, "HomeButton", "Icon_Home", ui::At(0, 1, 300, -110, 170, 170),
                           [home] { if (home) home->LoadHome(); });
}

ParentalGate* BuildParentalGate(Engine& e, GameObject* canvas) {
  GameObject* root = ui::Fill(e, canvas, "ParentalGate", Color::Hex(0x102040, 0.82f));
  // ClickOnBackKey looks for this tag: while it finds the gate, buttons outside it leave the back
  // key alone.
  root->tag = kPopupTag;
  root->GetComponent<Image>()->raycastTarget = true;  // nothing behind it can be touched
  auto* gate = root->AddComponent<ParentalGate>();
  ui::Picture(e, root, "GatePanel", "Panel", ui::At(0.5f, 0.5f, 0, 0, 1600, 760))->type = ImageType::Sliced;
  Ref<ParentalGate> g = gate;
  const float xs[2] = {-520, 520};
  // Index 0 is the left spot, A, and 1 the right, B. Each reports both press and release under its
  // index, so the gate can tell whether the two are held together.
  for (int i = 0; i < 2; ++i) {
    const std::string n = i == 0 ? "A" : "B";
    Image* ring = ui::Picture(e, root, "GateRing" + n, "Gate_Ring", ui::At(0.5f, 0.5f, xs[i], 0, 380, 380));
    ring->type = ImageType::Filled;
    ring->fillMethod = FillMethod::Radial360;
    ring->raycastTarget = false;
    auto* spot = ui::HoldButton(e, root, "GateSpot" + n, "Gate_Spot", ui::At(0.5f, 0.5f, xs[i], 0, 300, 300),
                                [g, i] { if (g) g->SetHeld(i, true); }, [g, i] { if (g) g->SetHeld(i, false); });
    (i == 0 ? gate->spotA : gate->spotB) = spot->gameObject();
    (i == 0 ? gate->progressA : gate->progressB) = ring;
  }
  ui::PictureButton(e, root, "GateClose", "Icon_Close", ui::At(0.5f, 0.5f, 700, 290, 160, 160),
                    [g] { if (g) g->Cancel(); });
  root->SetActive(false);
  return gate;
}

namespace {

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

}  // namespace

SpriteRenderer* WorldSky(Engine& e, GameObject* sky, int map, Vec2 size, int tiles, Color tint) {
  const SkyTheme theme = SkyThemeFor(map);
  // The width is divided by this count below, so zero or a negative number becomes one.
  tiles = std::max(tiles, 1);
  auto* s = sky->AddComponent<SpriteRenderer>();
  s->color = Tinted(theme.top, tint);
  s->gradientBottom = Tinted(theme.bottom, tint);
  s->size = size;
  s->tiling = {static_cast<float>(tiles), 1};
  s->sortingLayer = "Sky";
  // World units per pixel of the frame; y goes up in the world, down in the frame.
  const Vec2 k{size.x / static_cast<float>(tiles) / kSkyFrameWidth, size.y / kSkyFrameHeight};
  for (int tile = 0; tile < tiles; ++tile) {
    // A sky 100 wide with 2 tiles has frames of 50, whose left edges are at -50 and 0 from the
    // sky's middle.
    const float left = -size.x / 2 + static_cast<float>(tile) * kSkyFrameWidth * k.x;
    int order = 1;
    for (const SkyPiece& p : theme.pieces) {
      GameObject* o = e.CreateObject("SkyPiece", sky);
      // A piece's x and y are its top left corner in the frame, while a sprite is placed by its
      // centre, hence the added half sizes.
      o->localPosition = {left + (p.x + p.w / 2) * k.x, size.y / 2 - (p.y + p.h / 2) * k.y, 0};
      auto* piece = o->AddComponent<SpriteRenderer>();
      piece->sprite = p.picture;
      piece->size = {p.w * k.x, p.h * k.y};
      piece->color = Tinted({1, 1, 1, p.alpha}, tint);
      piece->sortingLayer = "Sky";
      piece->sortingOrder = order++;  // back to front, as the picture painted them
    }
  }
  return s;
}

Image* ScreenSky(Engine& e, GameObject* parent, const std::string& name, int map) {
  constexpr Vec2 kSize{1920, 1080};
  const SkyTheme theme = SkyThemeFor(map);
  Image* sky = ui::Picture(e, parent, name, "", ui::At(0.5f, 0.5f, 0, 0, kSize.x, kSize.y), theme.top);
  sky->gradientBottom = theme.bottom;
  sky->preserveAspect = false;
  const Vec2 k{kSize.x / kSkyFrameWidth, kSize.y / kSkyFrameHeight};
  for (const SkyPiece& p : theme.pieces) {
    // Turns the frame's top left origin into an offset from the middle: a piece centred in the
    // frame lands at (0, 0), one in the upper half gets a positive y.
    const Vec2 centre{(p.x + p.w / 2) * k.x - kSize.x / 2, kSize.y / 2 - (p.y + p.h / 2) * k.y};
    Image* piece = ui::Picture(e, sky->gameObject(), name + "_Piece", p.picture,
                               ui::At(0.5f, 0.5f, centre.x, centre.y, p.w * k.x, p.h * k.y), {1, 1, 1, p.alpha});
    // Width and height are scaled separately, so a piece must be free to stretch with the frame.
    piece->preserveAspect = false;
    piece->raycastTarget = false;
  }
  return sky;
}

}  // namespace bb
