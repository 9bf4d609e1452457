/*
 * Turns one picture name into a car with wheels. WholeCarPicture returns an invisible image that
 * merely holds the name, with the visible body and two wheels as its children. WholeCarOf compares
 * that name with the last one drawn and, on a change, copies it to the body and lays out the
 * wheels from the catalogue, so callers just set the returned image's sprite.
 */
#include "content/scenes/SharedCarPicture.h"

#include "content/CarCatalogue.h"
#include "content/art/ArtLibrary.h"
#include "platform/Ui.h"

namespace bb {

using ui::At;

Image* WholeCarPicture(Engine& e, GameObject* parent, const std::string& name, ui::Place place) {
  Image* car = ui::Picture(e, parent, name, "", place);
  car->raycastTarget = false;
  car->color = Color::Clear();  // the whole car is drawn on top of it
  auto* whole = car->gameObject()->AddComponent<WholeCarOf>();
  whole->body = car;
  whole->whole = ui::Picture(e, car->gameObject(), name + "Body", "", At(0.5f, 0.5f, 0, 0, place.size.x, place.size.y));
  whole->rearWheel = ui::Picture(e, car->gameObject(), name + "Rear", "", At(0.5f, 0.5f, 0, 0, 40, 40));
  whole->frontWheel = ui::Picture(e, car->gameObject(), name + "Front", "", At(0.5f, 0.5f, 0, 0, 40, 40));
  // Like the holder, the parts ignore touches, so the car doesn't block what lies under it.
  for (Image* part : {whole->rearWheel.get(), whole->frontWheel.get(), whole->whole.get()}) part->raycastTarget = false;
  return car;
}

// `shown_` makes this cheap: the catalogue is searched only when the sprite name differs from the
// last one handled.
void WholeCarOf::LateUpdate() {
  if (!body || !whole || body->sprite == shown_) return;
  shown_ = body->sprite;
  whole->sprite = shown_;
  for (const CarInfo& car : Cars()) {
    if (car.picture != shown_) continue;
    const CarPictureLayout layout = CarLayout(car);
    auto place = [&](const Ref<Image>& wheel, Vec2 at) {
      if (!wheel) return;
      wheel->sprite = car.wheel;
      auto* rt = wheel->GetComponent<RectTransform>();
      // Picture pixels to the image's own size.
      const float sx = whole->GetComponent<RectTransform>()->sizeDelta.x / static_cast<float>(layout.width);
      const float sy = whole->GetComponent<RectTransform>()->sizeDelta.y / static_cast<float>(layout.height);
      // Picture coordinates start at the top left with y down, while anchored positions start at
      // the centre with y up, hence the swapped subtraction. For a layout 512 wide shown at 256,
      // sx is 0.5 and a wheel at x 100 lands at (100 - 256) * 0.5 = -78.
      rt->anchoredPosition = {(at.x - static_cast<float>(layout.width) / 2) * sx, (static_cast<float>(layout.height) / 2 - at.y) * sy};
      rt->sizeDelta = {2 * layout.wheelRadius * sx, 2 * layout.wheelRadius * sy};
    };
    place(rearWheel, layout.rearWheel);
    place(frontWheel, layout.frontWheel);
  }
}

}  // namespace bb
