// Map pictures for the map chooser (a little scene each) and round map icons.
#include <string>

#include "content/art/ArtLibrary.h"
#include "content/art/ArtModules.h"
#include "content/art/SceneArt.h"

namespace bb::art {
namespace {

// The sky, far and near layers squeezed into a square, with the map's ground in front.
void Scene(Canvas& c, int map, float size) {
  c.Save();
  // Maps x from kSkyW / 2 to kSkyW onto 0 to size, so one half of the sky's width fills the
  // square.
  c.Scale(size / kSkyW * 2, size / kSkyH);
  c.Translate(-kSkyW / 2, 0);
  DrawSky(c, map);
  c.Restore();
  const float k = size / 512;
  c.Save();
  // The far layer starts higher than the near one, 1.7 strip heights above the bottom against
  // 1.25, so it shows behind it.
  c.Translate(0, size - kStripH * k * 1.7f);
  c.Scale(k, k);
  DrawFar(c, map);
  c.Restore();
  c.Save();
  c.Translate(0, size - kStripH * k * 1.25f);
  c.Scale(k, k);
  DrawNear(c, map);
  c.Restore();
  const GroundTheme g = GroundThemeFor(map);
  const float top = size * 0.86f;
  // The ground overshoots the square by 4, which keeps its side and bottom edges out of sight
  // under the caller's clip.
  c.MoveTo(-4, top + 6);
  c.CurveTo(size * 0.3f, top - 6, size * 0.7f, top + 10, size + 4, top);
  c.LineTo(size + 4, size + 4);
  c.LineTo(-4, size + 4);
  c.ClosePath();
  c.FillKeep(g.fill);
  c.Stroke(g.edge, size * 0.03f);
}

Picture MapPicture(int map) {
  Canvas c(256, 256);
  c.RoundRect(6, 6, 244, 244, 34);
  c.Save();
  c.Clip();
  c.Translate(6, 6);
  Scene(c, map, 244);
  c.Restore();
  // The frame is built again and stroked after Restore, so the clip does not cut off its outer
  // half.
  c.RoundRect(6, 6, 244, 244, 34);
  c.Stroke(kInk, 8);
  return c.Finish();
}

Picture MapIcon(int map) {
  Canvas c(128, 128);
  c.Circle(64, 64, 58);
  c.Save();
  c.Clip();
  c.Translate(6, 6);
  Scene(c, map, 116);
  c.Restore();
  c.Circle(64, 64, 58);
  c.Stroke(kInk, 6);
  return c.Finish();
}

}  // namespace

void AddMapArt(ArtList& list) {
  for (int map = 1; map <= kMapCount; ++map) {
    // The map number is captured by value, since the loop variable changes before the picture is
    // drawn.
    list.push_back({std::string("Map_") + MapKey(map), [map] { return MapPicture(map); }});
  }
  for (int map = 1; map <= kMapCount; ++map) {
    list.push_back({std::string("MapIcon_") + MapKey(map), [map] { return MapIcon(map); }});
  }
}

}  // namespace bb::art
