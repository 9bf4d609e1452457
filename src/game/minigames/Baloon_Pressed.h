// One balloon: pops on a touch (with a burst in its own colour and, when it
// carries the coin marker, a coin for the wallet); gone by itself after 4 s.
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class Baloon_Pressed : public Component {
 public:
  TemplateRef hit;       // burst particle effect
  TemplateRef coinPart;  // coin effect
  Ref<GameObject> coinObject;
  Color saveColor = Color::White();

  void Start() override;
  void ObjectDestroy();
  void Pressed();

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override { Pressed(); }
};

}  // namespace bb
