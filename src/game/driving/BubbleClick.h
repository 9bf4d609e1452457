// A bubble that bursts when tapped (it lives at most 6 s).
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

namespace bb {

class BubbleClick : public Component {
 public:
  TemplateRef hit;  // burst effect
  Color SaveColor = Color::White();

  void Start() override;
  void OnDestroyObject();
  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bb
