// The first screen: the studio logo plays (arrows meet, lines fly in and
// fill, the face drops in and the name pulses), then the loading screen.
// A touch moves on at once.
#include <tuple>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/MenuComponents.h"
#include "game/ads/AdsManager.h"
#include "game/effects/FillUpFast.h"
#include "game/shell/SplashAnimation.h"
#include "game/shell/splashScript.h"
#include "platform/Sprite.h"

namespace bb {

namespace {

// `at` is relative to `parent`; a null parent is passed for the parts that stand on their own.
GameObject* LogoSprite(Engine& e, GameObject* parent, const std::string& name, const std::string& picture, Vec3 at,
                       Vec2 size) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = at;
  auto* s = o->AddComponent<SpriteRenderer>();
  s->sprite = picture;
  s->size = size;
  return o;
}

// A logo part drawn on its own world canvas (so it can carry a fill or a text).
GameObject* LogoCanvas(Engine& e, GameObject* parent, const std::string& name, Vec3 at, Vec2 size) {
  GameObject* o = e.CreateObject(name, parent);
  o->localPosition = at;
  auto* c = o->AddComponent<bb::Canvas>();
  // In world mode the element's size and font size count in world units, which is why the sizes
  // passed in are as small as 0.6 x 1.
  c->mode = CanvasMode::World;
  c->sortingOrder = 5;
  o->AddComponent<RectTransform>()->sizeDelta = size;
  return o;
}

void AngularLine(Engine& e, const std::string& name, const std::string& picture, Vec3 at) {
  GameObject* o = LogoCanvas(e, nullptr, name, at, {0.6f, 1.0f});
  auto* image = o->AddComponent<Image>();
  image->sprite = picture;
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Vertical;
  // The picture and its fill both start switched off, so the line stays unseen and its fill does
  // not run until other code enables them.
  image->SetEnabled(false);
  o->AddComponent<FillUpFast>()->SetEnabled(false);
}

void NameWord(Engine& e, GameObject* parent, const std::string& name, const std::string& word, Vec3 at, Color color) {
  GameObject* o = LogoCanvas(e, parent, name, at, {2.6f, 1.0f});
  // Squashed to no height, the word is invisible until its y scale is raised; x keeps its full
  // width.
  o->localScale.y = 0;
  auto* t = o->AddComponent<Text>();
  t->text = word;
  t->fontSize = 1.1f;
  t->color = color;
  t->outline = 0.08f;
  t->outlineColor = Color::Hex(0x2B2238);
}

}  // namespace

// Lays out the logo in its starting pose only; the components added at the end carry the sequence.
// Parts they point to are built first: the face before SplashAnimation, and Next before
// SplashHandOver.
void BuildSplash(Engine& e) {
  e.SetPictureRate(kMenuPictureRate);
  AdsManager::Ensure(e);
  GameObject* cam = e.CreateObject("Main Camera");
  cam->tag = "MainCamera";
  // Lowered from the logo's own height of 0 because the name sits further down, at -2.9.
  cam->localPosition = {0, -1.2f, -10};
  cam->AddComponent<Camera>()->background = Color::Hex(0xFFF6E0);

  LogoSprite(e, nullptr, "Pink-Arrow", "Logo_Arrow_Pink", {-12, 0.01f, 0}, {1.6f, 1.2f});
  LogoSprite(e, nullptr, "Blue-Arrow", "Logo_Arrow_Blue", {12, -0.016f, 0}, {1.6f, 1.2f});
  AngularLine(e, "Pink-Angular-Line", "Logo_Angular_Pink", {-1.55f, 0, 0});
  AngularLine(e, "Blue-Angular-Line", "Logo_Angular_Blue", {1.55f, 0, 0});
  for (auto [name, picture, x] : {std::tuple{"Pink-Straight-Line", "Logo_Straight_Pink", -0.25f},
                                  std::tuple{"Blue-Straight-Line", "Logo_Straight_Blue", 0.25f}}) {
    // Bars 0.3 wide centred at -0.25 and 0.25 cover -0.4 to -0.1 and 0.1 to 0.4, leaving a gap of
    // 0.2 between them. Like the words, they start with no height.
    GameObject* bar = LogoSprite(e, nullptr, name, picture, {x, 0, 0}, {0.3f, 1.6f});
    bar->localScale.y = 0;
  }

  GameObject* face = e.CreateObject("FacialParent");
  face->localPosition = {0, 6, -0.5f};
  LogoSprite(e, face, "Face", "Logo_Face", {0, 0, 0}, {2.2f, 2.2f});
  // The small negative z puts the eye just nearer the camera than the face, since the camera looks
  // from z -10.
  LogoSprite(e, face, "Open-Eye", "Logo_Eye", {-0.42f, 0.3f, -0.01f}, {0.5f, 0.5f});
  // Switching off the parent hides the face and the eye together, and one SetActive on it brings
  // both back.
  face->SetActive(false);

  GameObject* name = e.CreateObject("NameParent");
  name->localPosition = {0, -2.9f, 0};
  NameWord(e, name, "zippy", "Zippy", {-1.05f, 0, 0}, Color::Hex(0xFF4F9A));
  NameWord(e, name, "Tots", "Tots", {1.05f, 0, 0}, Color::Hex(0x2F9BFF));

  GameObject* logo = e.CreateObject("Logo");
  // The animation gets the face by pointer, so it need not search for an object that is inactive
  // at the start.
  logo->AddComponent<SplashAnimation>()->FacialParent = face;

  GameObject* next = e.CreateObject("Next");
  next->AddComponent<splashScript>();
  // Next has to start inactive: its splashScript is held back until the object is switched on.
  // SplashHandOver therefore lives on a separate, active object and is given the pointer.
  next->SetActive(false);
  e.CreateObject("HandOver")->AddComponent<SplashHandOver>()->next = next;
}

}  // namespace bb
