// The painting screen's picture: a stack of region images under the outline;
// a touch (or a finger dragged across) fills the region under it with the
// chosen colour.
#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Image;

class ColoringBoard : public Component {
 public:
  std::vector<Ref<Image>> regions;          // bottom to top
  std::function<int(Vec2 uv)> regionAt;     // 0..1 of the picture, y down; -1 for none
  Color paint = Color::Hex(0xFF3B3B);
  std::function<void()> onFill;             // a region took a new colour

  // Fills the region under a point of the screen (layout pixels); returns it or -1.
  int FillAt(Vec2 layout);

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override { FillAt(e.position); }
  void OnDrag(const PointerEvent& e) override { FillAt(e.position); }
};

}  // namespace bb
