#include "content/scenes/GamePlayNameTag.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/race/MultiPlayer_Controller.h"
#include "game/race/Race_Manager.h"
#include "platform/Engine.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {

namespace {

constexpr float kTagWidth = 3.3f;   // world units, the name plate and a margin
constexpr float kTagHeight = 1.0f;

// Where the content of a tag sits: just above its car's roof.
Vec3 AboveRoof(const GameObject& content) {
  GameObject* root = content.parent();
  GameObject* car = root ? root->parent() : nullptr;
  if (!car) return content.position();
  Vec3 p = car->position();
  return {p.x, p.y + 1.9f, p.z - 0.1f};
}

GameObject* ContentOf(const Ref<Race_Manager>& tag) {
  return tag ? tag->gameObject()->FindChild("Content") : nullptr;
}

// Keeps the tag's content upright just above its car's roof, whatever the
// car does (a tilted name is hard to find for a small child). When cars
// drive on top of each other their tags stack instead of piling up: the
// player's first, then rival 1's, then rival 2's, each a row higher while it
// would cover one placed before it.
class TagFloat : public Component {
 public:
  void LateUpdate() override {
    std::vector<GameObject*> order;
    if (auto* race = MultiPlayer_Controller::instance.get())
      for (const Ref<Race_Manager>* tag : {&race->playerManage, &race->enemy1Manage, &race->enemy2Manage})
        if (GameObject* c = ContentOf(*tag); c && c->activeInHierarchy()) order.push_back(c);
    if (std::find(order.begin(), order.end(), gameObject()) == order.end()) order = {gameObject()};
    std::vector<Vec3> placed;
    for (GameObject* c : order) {
      Vec3 p = AboveRoof(*c);
      // Each step lifts the tag clear of one tag placed before it; a few
      // steps settle it above all of them.
      for (std::size_t step = 0; step <= placed.size(); ++step) {
        auto covered = std::find_if(placed.begin(), placed.end(), [&](const Vec3& q) {
          return std::fabs(p.x - q.x) < kTagWidth && std::fabs(p.y - q.y) < kTagHeight;
        });
        if (covered == placed.end()) break;
        p.y = covered->y + kTagHeight + 0.01f;
      }
      placed.push_back(p);
      if (c == gameObject()) break;
    }
    gameObject()->SetPosition(placed.back());
    gameObject()->SetRotationZ(0);
    if (!following_) {  // drawn between physics steps with its car, upright
      following_ = true;
      GameObject* root = gameObject()->parent();
      engine().DrawWith(gameObject(), root ? root->parent() : nullptr);
    }
  }

 private:
  bool following_ = false;
};

// Shows the tag once the race has set it up (name, flag or marker), so no
// blank tag is ever drawn.
class TagReveal : public Component {
 public:
  void Start() override {
    if (GameObject* c = gameObject()->FindChild("Content")) c->SetActive(true);
  }
};

// The race places a tag 20 units up its car at scale 2; the tag's content
// sits back down so it floats just above the roof.
constexpr float kContentY = -9.1f;

void Build(GameObject& root) {
  Engine& e = root.engine();
  auto* tag = root.AddComponent<Race_Manager>();
  GameObject* content = e.CreateObject("Content", &root);
  content->localPosition = {0, kContentY, -0.1f};
  content->localScale = {0.5f, 0.5f, 1};
  content->AddComponent<TagFloat>();
  content->SetActive(false);  // until the race has set the tag up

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
  root.AddComponent<TagReveal>();  // after the set-up, which starts first
}

}  // namespace

TemplateRef NameTagTemplate() {
  static const TemplateRef tag = MakeTemplate("NameTag", Build);
  return tag;
}

}  // namespace bb
