// A car drawn whole (body and wheels) from its body picture's name: the
// screens that show a car as a picture (the garage, the map, the loading
// overlay, the rewards, the advert card) use it.
#pragma once

#include <string>

#include "content/UiKit.h"
#include "platform/Component.h"

namespace bb {

// Shows the whole car (body and wheels) for the body picture another image
// holds: the gift box draws its car prize through it.
class Image;
class WholeCarOf : public Component {
 public:
  Ref<Image> body, whole, rearWheel, frontWheel;
  void LateUpdate() override;

 private:
  std::string shown_;
};

// An image for a car's body picture that is drawn as the whole car; set
// its sprite to a body picture name.
Image* WholeCarPicture(Engine& e, GameObject* parent, const std::string& name, ui::Place place);

}  // namespace bb
