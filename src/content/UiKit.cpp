/*
 * Builds UI objects out of components: most helpers make their object through Element, which pins
 * a RectTransform to one anchor point, then add the components that give it looks or behaviour.
 * The larger helpers stand on the smaller ones, so WordButton goes through PictureButton and
 * Picture, and PopupPanel through Fill and Picture. A returned component is already attached to
 * its object, so a caller can still change what the helper set.
 */
#include "content/UiKit.h"
#include "game/rewards/PopupTurn.h"

#include "platform/TweenShortcuts.h"

namespace bb::ui {

namespace {
GameObject* Element(Engine& e, GameObject* parent, const std::string& name, Place place) {
  GameObject* o = e.CreateObject(name, parent);
  auto* rt = o->AddComponent<RectTransform>();
  // Both anchors are one point, so place.size is the element's own size and does not follow the
  // parent's.
  rt->anchorMin = rt->anchorMax = place.anchor;
  rt->anchoredPosition = place.offset;
  rt->sizeDelta = place.size;
  return o;
}
}  // namespace

GameObject* Canvas(Engine& e, const std::string& name, int sortingOrder, GameObject* parent) {
  GameObject* o = e.CreateObject(name, parent);
  auto* c = o->AddComponent<bb::Canvas>();
  c->sortingOrder = sortingOrder;
  return o;
}

GameObject* Fill(Engine& e, GameObject* parent, const std::string& name, Color color) {
  GameObject* o = e.CreateObject(name, parent);
  o->AddComponent<RectTransform>()->Stretch();
  // A clear colour adds no Image, so a default Fill is a bare container.
  if (color.a > 0) {
    auto* img = o->AddComponent<Image>();
    img->color = color;
  }
  return o;
}

GameObject* Group(Engine& e, GameObject* parent, const std::string& name, Place place) {
  return Element(e, parent, name, place);
}

Image* Picture(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite, Place place, Color color) {
  GameObject* o = Element(e, parent, name, place);
  auto* img = o->AddComponent<Image>();
  img->sprite = sprite;
  img->color = color;
  img->preserveAspect = true;
  return img;
}

Text* Label(Engine& e, GameObject* parent, const std::string& name, const std::string& text, Place place, float fontSize,
            Color color, TextAlign align) {
  GameObject* o = Element(e, parent, name, place);
  auto* t = o->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  // The outline grows with the letters: about 4.7 at the default size of 56.
  t->outline = fontSize / 12;
  t->outlineColor = Color::Hex(0x203040);
  return t;
}

Button* PictureButton(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite, Place place,
                      std::function<void()> onClick) {
  Image* img = Picture(e, parent, name, sprite, place);
  auto* b = img->gameObject()->AddComponent<Button>();
  // An empty function is not registered, so onClick may be left out.
  if (onClick) b->AddListener(std::move(onClick));
  return b;
}

Button* WordButton(Engine& e, GameObject* parent, const std::string& name, const std::string& words, Place place,
                   float fontSize, const std::string& sprite, std::function<void()> onClick) {
  Button* b = PictureButton(e, parent, name, sprite, place, std::move(onClick));
  // Picture keeps the sprite's proportions; the pill has to take the whole of place.size, which
  // the label is laid out from.
  b->GetComponent<Image>()->preserveAspect = false;
  // The label is 30 narrower than the button, 15 clear at each end, so a 300 wide button gives the
  // words 270.
  Label(e, b->gameObject(), name + "_Label", words, At(0.5f, 0.5f, 0, 0, place.size.x - 30, place.size.y), fontSize);
  return b;
}

PointerEvents* HoldButton(Engine& e, GameObject* parent, const std::string& name, const std::string& sprite, Place place,
                          std::function<void()> onDown, std::function<void()> onUp) {
  Image* img = Picture(e, parent, name, sprite, place);
  auto* p = img->gameObject()->AddComponent<PointerEvents>();
  if (onDown) p->onDown.push_back(std::move(onDown));
  if (onUp) p->onUp.push_back(std::move(onUp));
  return p;
}

bb::Slider* Bar(Engine& e, GameObject* parent, const std::string& name, Place place, const std::string& back,
                const std::string& fill) {
  GameObject* o = Element(e, parent, name, place);
  auto* bg = o->AddComponent<Image>();
  bg->sprite = back;
  // Neither of the bar's pictures is a raycast target: it shows a value and takes no taps.
  bg->raycastTarget = false;
  GameObject* f = e.CreateObject(name + "_Fill", o);
  f->AddComponent<RectTransform>()->Stretch();
  auto* fillImage = f->AddComponent<Image>();
  fillImage->sprite = fill;
  // A Filled image draws only part of its area, so the rectangle itself stays stretched over the
  // whole bar.
  fillImage->type = ImageType::Filled;
  fillImage->fillMethod = FillMethod::Horizontal;
  fillImage->raycastTarget = false;
  auto* s = o->AddComponent<bb::Slider>();
  s->fill = fillImage;
  return s;
}

GameObject* PopupPanel(Engine& e, GameObject* canvas, const std::string& name, Vec2 size) {
  // The alpha must stay above zero, or Fill would add no Image here.
  GameObject* root = Fill(e, canvas, name, Color{0.05f, 0.08f, 0.15f, 0.55f});
  root->tag = kPopupTag;  // pop-ups that open by themselves wait while it is open
  Image* panel = Picture(e, root, name + "_Panel", "Panel", {{0.5f, 0.5f}, {0, 0}, size});
  panel->preserveAspect = false;
  panel->type = ImageType::Sliced;
  // The tween sits on the panel, so the backdrop keeps its full size while the panel grows from
  // 0.6 to 1, passing it slightly because of OutBack.
  auto* pop = panel->gameObject()->AddComponent<TweenAnimation>();
  pop->kind = PreparedTween::Scale;
  pop->from = {0.6f, 0.6f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.35f;
  pop->ease = Ease::OutBack;
  return root;
}

}  // namespace bb::ui
