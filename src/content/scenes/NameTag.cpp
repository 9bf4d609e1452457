/*
 * Builds the template of the tag over a race car: a flag, a marker for the player, a crown and a
 * name board. Build hangs them all from one "Content" child and hands them to the Race_Manager on
 * the root through its fields. TagFloat then re-places that child from the car's position, so the
 * whole tag moves as one.
 */
#include "content/scenes/NameTag.h"

#include "game/race/Race_Manager.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {

// Keeps the tag's content upright just above its car's roof, whatever the
// car does (a tilted name is hard to find for a small child).
class TagFloat : public Component {
 public:
  // The car is two parents above the content (content, tag root, car); without one the frame is
  // skipped. A car at (10, 2, 0) puts the content at (10, 3.9, -0.1).
  void LateUpdate() override {
    GameObject* root = gameObject()->parent();
    GameObject* car = root ? root->parent() : nullptr;
    if (!car) return;
    Vec3 p = car->position();
    gameObject()->SetPosition({p.x, p.y + 1.9f, p.z - 0.1f});
    gameObject()->SetRotationZ(0);
  }
};

// The race places a tag 20 units up its car at scale 2; the tag's content
// sits back down so it floats just above the roof.
constexpr float kContentY = -9.1f;

void Build(GameObject& root) {
  Engine& e = root.engine();
  auto* tag = root.AddComponent<Race_Manager>();
  GameObject* content = e.CreateObject("Content", &root);
  // At scale 2 this offset becomes -18.2, leaving the content 1.8 above the car, close to the 1.9
  // that TagFloat sets.
  content->localPosition = {0, kContentY, -0.1f};
  // Halving cancels the root's scale of 2, so the sizes below read as world units.
  content->localScale = {0.5f, 0.5f, 1};
  content->AddComponent<TagFloat>();

  GameObject* flag = e.CreateObject("Flag", content);
  flag->localPosition = {-1.6f, 0, 0};
  auto* flagSprite = flag->AddComponent<SpriteRenderer>();
  flagSprite->size = {1.2f, 0.8f};
  flagSprite->sortingLayer = "Front";
  tag->flag = flagSprite;
  for (int i = 0; i < 12; ++i) tag->flag_Sprite.push_back("Flag_" + std::to_string(i));

  GameObject* point = e.CreateObject("PlayerPoint", content);
  point->localPosition = {-1.6f, 0, 0};
  auto* pointSprite = point->AddComponent<SpriteRenderer>();
  pointSprite->sprite = "Player_Point";
  pointSprite->size = {1, 1};
  pointSprite->sortingLayer = "Front";
  // The marker shares the flag's place, so it starts hidden to keep the two from overlapping.
  point->SetActive(false);
  tag->playerPoint = point;

  GameObject* crown = e.CreateObject("Crown", content);
  crown->localPosition = {0, 1.1f, 0};
  auto* crownSprite = crown->AddComponent<SpriteRenderer>();
  crownSprite->sprite = "Crown";
  crownSprite->size = {1.4f, 1.0f};
  crownSprite->sortingLayer = "Front";
  crown->SetActive(false);
  tag->Crown = crown;

  GameObject* canvasObject = e.CreateObject("NameCanvas", content);
  // At this scale the 320 x 90 board measures 3.2 x 0.9 units.
  canvasObject->localScale = {0.01f, 0.01f, 1};
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->mode = CanvasMode::World;
  canvas->sortingLayer = "Front";
  canvasObject->AddComponent<RectTransform>()->sizeDelta = {320, 90};
  GameObject* back = e.CreateObject("NameBack", canvasObject);
  back->AddComponent<RectTransform>()->Stretch();
  auto* backImage = back->AddComponent<Image>();
  backImage->sprite = "Name_Tag";
  GameObject* label = e.CreateObject("Name", canvasObject);
  label->AddComponent<RectTransform>()->Stretch();
  auto* text = label->AddComponent<Text>();
  text->fontSize = 52;
  text->text = "Player0";
  text->outline = 3;
  tag->nameText = text;
}

}  // namespace

TemplateRef NameTagTemplate() {
  // The static is set up on the first call; later calls return the same template.
  static const TemplateRef tag = MakeTemplate("NameTag", Build);
  return tag;
}

}  // namespace bb
