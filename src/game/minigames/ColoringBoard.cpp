/*
 * A screen point becomes a 0..1 position on the drawn picture, regionAt turns that into a region
 * number, and the region's image takes the paint colour.
 */
#include "game/minigames/ColoringBoard.h"

#include "platform/Ui.h"

namespace bb {

int ColoringBoard::FillAt(Vec2 layout) {
  if (!regionAt) return -1;
  const UiFrame f = ComputeUiFrame(*gameObject());
  const Vec2 size{f.size.x * f.scale.x, f.size.y * f.scale.y};
  if (size.x <= 0 || size.y <= 0) return -1;
  const Vec2 p = LayoutToCanvas(layout);
  const float u = (p.x - (f.pivotPos.x - size.x * f.pivot.x)) / size.x;
  // Canvas y grows upwards but v grows downwards: a point a quarter up from the bottom gives 0.75.
  const float v = 1 - (p.y - (f.pivotPos.y - size.y * f.pivot.y)) / size.y;
  const int r = regionAt({u, v});
  if (r < 0 || r >= static_cast<int>(regions.size()) || !regions[static_cast<std::size_t>(r)]) return -1;
  Image& image = *regions[static_cast<std::size_t>(r)];
  // A drag repeats the call within one region, so onFill is raised only on a real change.
  if (!(image.color == paint)) {
    image.color = paint;
    if (onFill) onFill();
  }
  return r;
}

}  // namespace bb
