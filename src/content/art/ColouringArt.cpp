// The colouring pictures: each picture's regions, drawn white with their own
// outline so a tint colours them, the thumbnails of the choice screen, the
// paint blob and the selection ring, and which region lies under a point.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/art/ArtModules.h"
#include "content/art/Canvas.h"
#include "content/art/MiniGameArt.h"

namespace bb::art {
namespace {

const Color kWhite = Color::White();

using Region = std::function<void(Canvas&)>;

// The place in this list is the region number and also the paint order. ColouringRegionAt searches
// it from the back, so a shape must come after whatever it lies on. The functions only lay a path
// and leave the filling to the caller. A number outside 1 to 6 gives an empty list.
std::vector<Region> RegionsOf(int picture) {
  switch (picture) {
    case 1:  // a car under the sun
      return {
          [](Canvas& c) { c.Circle(520, 120, 70); },
          [](Canvas& c) { c.RoundedPolygon({{60, 420, 30}, {80, 300, 30}, {200, 290, 20}, {260, 190, 40}, {440, 190, 40}, {500, 290, 20}, {590, 310, 30}, {590, 420, 30}}); },
          [](Canvas& c) { c.RoundedPolygon({{230, 290, 10}, {280, 215, 20}, {340, 215, 10}, {340, 290, 8}}); },
          [](Canvas& c) { c.RoundedPolygon({{370, 290, 8}, {370, 215, 10}, {425, 215, 20}, {470, 290, 10}}); },
          [](Canvas& c) { c.Circle(180, 440, 70); },
          [](Canvas& c) { c.Circle(470, 440, 70); },
          [](Canvas& c) { c.Rect(0, 520, 640, 120); },
      };
    case 2:  // a house
      return {
          [](Canvas& c) { c.Rect(120, 280, 400, 280); },
          [](Canvas& c) { c.RoundedPolygon({{80, 300, 10}, {320, 90, 20}, {560, 300, 10}}); },
          [](Canvas& c) { c.Rect(420, 110, 60, 120); },
          [](Canvas& c) { c.RoundRect(270, 400, 100, 160, 20); },
          [](Canvas& c) { c.RoundRect(160, 330, 90, 90, 10); },
          [](Canvas& c) { c.RoundRect(390, 330, 90, 90, 10); },
          [](Canvas& c) { c.Rect(0, 560, 640, 80); },
      };
    case 3:  // a fish
      return {
          [](Canvas& c) { c.RoundedPolygon({{440, 320, 20}, {600, 190, 30}, {600, 450, 30}}); },
          [](Canvas& c) { c.Ellipse(280, 320, 220, 150); },
          [](Canvas& c) { c.RoundedPolygon({{200, 190, 20}, {300, 90, 30}, {360, 190, 20}}); },
          [](Canvas& c) { c.Circle(160, 280, 46); },
          [](Canvas& c) { c.Ellipse(300, 340, 60, 90); },
          [](Canvas& c) { c.Circle(90, 120, 48); },
          [](Canvas& c) { c.Circle(180, 72, 38); },  // a bubble, clear of the card's top edge
      };
    case 4: {  // a flower in a pot
      std::vector<Region> r;
      for (int i = 0; i < 5; ++i) {
        const float a = (-90.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
        // The petals sit 95 from (320, 200), the first straight up and the rest 72 degrees apart:
        // i = 0 gives (320, 105), i = 1 about (410, 171). The lambda copies x and y because it
        // runs after the loop has ended.
        const float x = 320 + 95 * std::cos(a), y = 200 + 95 * std::sin(a);
        r.push_back([x, y](Canvas& c) { c.Circle(x, y, 70); });
      }
      // The centre becomes region 5, after petals 0 to 4, and covers their inner ends. The pot
      // comes last and hides the lowest 20 units of the stem, which runs down to 490.
      r.push_back([](Canvas& c) { c.Circle(320, 200, 60); });
      r.push_back([](Canvas& c) { c.Rect(305, 290, 30, 200); });
      r.push_back([](Canvas& c) { c.Ellipse(400, 400, 70, 30); });
      r.push_back([](Canvas& c) { c.RoundedPolygon({{200, 470, 10}, {440, 470, 10}, {400, 620, 16}, {240, 620, 16}}); });
      return r;
    }
    case 5:  // a butterfly
      return {
          [](Canvas& c) { c.Ellipse(190, 220, 140, 120); },
          [](Canvas& c) { c.Ellipse(450, 220, 140, 120); },
          [](Canvas& c) { c.Ellipse(220, 440, 110, 90); },
          [](Canvas& c) { c.Ellipse(420, 440, 110, 90); },
          [](Canvas& c) { c.Ellipse(190, 220, 50, 45); },
          [](Canvas& c) { c.Ellipse(450, 220, 50, 45); },
          [](Canvas& c) { c.RoundRect(295, 130, 50, 420, 25); },
      };
    case 6:  // an ice cream, its cherry clear of the card's top edge
      return {
          [](Canvas& c) { c.RoundedPolygon({{185, 350, 10}, {455, 350, 10}, {320, 615, 16}}); },
          [](Canvas& c) { c.Circle(235, 300, 95); },
          [](Canvas& c) { c.Circle(405, 300, 95); },
          [](Canvas& c) { c.Circle(320, 200, 105); },
          [](Canvas& c) { c.Circle(330, 88, 40); },
      };
    default: return {};
  }
}

// Must match the cases in RegionsOf, which are numbered from 1 without a gap; a larger value would
// add a thumbnail with no regions.
constexpr int kColouringPictures = 6;

// A region in white with its own outline: tinted, the white takes the colour
// and the ink stays dark, and regions stacked above hide the lines below.
Picture RegionPicture(int picture, int region, bool outline) {
  Canvas c(kColouringSize, kColouringSize);
  const std::vector<Region> regions = RegionsOf(picture);
  if (region >= 0 && region < static_cast<int>(regions.size())) {
    regions[static_cast<std::size_t>(region)](c);
    // The plain form serves as the touch mask, where an outline would widen the region beyond its
    // own path.
    if (outline) {
      c.FillKeep(kWhite);
      c.Stroke(kInk, 9);
    } else {
      c.Fill(kWhite);
    }
  }
  return c.Finish();
}

Picture Thumb(int picture) {
  static constexpr unsigned kTints[8] = {0xFF6B6B, 0xFFD93D, 0x6BCB77, 0x4D96FF, 0xFF9A3C, 0xC77DFF, 0x9FD8FF, 0xFF8FC7};
  Canvas c(kColouringSize, kColouringSize);
  c.RoundRect(6, 6, kColouringSize - 12, kColouringSize - 12, 60);
  c.FillKeep(kWhite);
  c.Save();
  // FillKeep left the card's path in place, so it now clips the regions to the rounded corners.
  c.Clip();
  const std::vector<Region> regions = RegionsOf(picture);
  for (std::size_t i = 0; i < regions.size(); ++i) {
    regions[i](c);
    // Adding the picture number shifts the starting tint from picture to picture. The flower has
    // nine regions, so its pot, region 8, wraps round to the tint of petal 0: (8 + 4) % 8 = 4.
    c.FillKeep(Color::Hex(kTints[(i + static_cast<std::size_t>(picture)) % 8]));
    c.Stroke(kInk, 9);
  }
  c.Restore();
  // The border is laid afresh after Restore, so the clip does not cut it and no region covers it.
  c.RoundRect(6, 6, kColouringSize - 12, kColouringSize - 12, 60);
  c.Stroke(kInk, 12);
  return c.Finish();
}

Picture PaintBlob() {
  Canvas c(160, 160);
  c.RoundedPolygon({{80, 8, 30}, {148, 52, 30}, {134, 142, 30}, {30, 150, 30}, {10, 60, 30}});
  c.Fill(kWhite);
  c.Ellipse(56, 46, 18, 10);
  c.Fill(Color{0.85f, 0.85f, 0.85f, 1});
  return c.Finish();
}

Picture PaintBlobLine() {
  Canvas c(160, 160);
  // The same corners as in PaintBlob; change both together or the line no longer fits the blob.
  c.RoundedPolygon({{80, 8, 30}, {148, 52, 30}, {134, 142, 30}, {30, 150, 30}, {10, 60, 30}});
  c.Stroke(kInk, 7);
  return c.Finish();
}

Picture SelectRing() {
  Canvas c(200, 200);
  c.Circle(100, 100, 88);
  c.Stroke(kInk, 16);
  c.Circle(100, 100, 88);
  c.Stroke(kWhite, 8);
  return c.Finish();
}

}  // namespace

int ColouringPictureCount() { return kColouringPictures; }
int ColouringRegionCount(int picture) { return static_cast<int>(RegionsOf(picture).size()); }

int ColouringRegionAt(int picture, Vec2 uv) {
  // Exactly 1 counts as outside, as it would scale to one pixel past the last.
  if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1) return -1;
  // Masks are drawn once per picture and kept.
  static std::map<int, std::vector<Picture>> masks;
  auto it = masks.find(picture);
  if (it == masks.end()) {
    std::vector<Picture> m;
    for (int r = 0; r < ColouringRegionCount(picture); ++r) m.push_back(RegionPicture(picture, r, false));
    // An unknown picture stores an empty list here, and the search below then returns -1.
    it = masks.emplace(picture, std::move(m)).first;
  }
  const int x = static_cast<int>(uv.x * kColouringSize), y = static_cast<int>(uv.y * kColouringSize);
  // Topmost first: in picture 1 the canvas point (300, 250) lies in both the body, region 1, and a
  // window, region 2, and the window wins.
  for (int r = static_cast<int>(it->second.size()) - 1; r >= 0; --r) {
    const Picture& p = it->second[static_cast<std::size_t>(r)];
    // The top byte is alpha, so a smoothed edge pixel counts only when it is about half covered or
    // more.
    if (!p.Empty() && (p.At(x, y) >> 24) > 127) return r;
  }
  return -1;
}

void AddColouringArt(ArtList& list) {
  for (int p = 1; p <= kColouringPictures; ++p) {
    // The r in the name is the number ColouringRegionAt returns. Both p and r are captured by
    // value because the drawing waits until the entry's function is called.
    for (int r = 0; r < ColouringRegionCount(p); ++r)
      list.push_back({"Colour_" + std::to_string(p) + "_" + std::to_string(r), [p, r] { return RegionPicture(p, r, true); }});
    list.push_back({"Colour_" + std::to_string(p) + "_Thumb", [p] { return Thumb(p); }});
  }
  list.push_back({"Paint_Blob", PaintBlob});
  list.push_back({"Paint_Blob_Line", PaintBlobLine});
  list.push_back({"Select_Ring", SelectRing});
}

}  // namespace bb::art
