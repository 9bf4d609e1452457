// Pictures and the words or numbers beside them stand clear of each other:
// a badge never covers the figure it sits by, a label never runs into its
// picture, and the longest text a row can show stays inside its panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "platform/Renderer.h"

namespace bb {
namespace {

struct Box {
  float x0, y0, x1, y1;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};
std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "[" << b.x0 << ", " << b.y0 << " .. " << b.x1 << ", " << b.y1 << "]";
}

// A piece's rectangle in layout pixels.
Box RectOf(const GameObject& o) {
  const UiFrame f = ComputeUiFrame(o);
  const Vec2 c = f.Center();
  const Vec2 half{f.size.x * f.scale.x / 2, f.size.y * f.scale.y / 2};
  return {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y};
}

struct PiecesStandClear : ::testing::Test {
  GameHarness h;
  std::unique_ptr<Renderer> fonts;

  void SetUp() override {
    RendererOptions o;
    o.window = false;
    o.width = 1920;
    o.height = 1080;
    fonts = Renderer::Create(o);
    ASSERT_NE(fonts, nullptr);
  }

  // What a label's text covers as drawn: measured, and placed by its alignment in its rectangle.
  Box TextOf(const std::string& name) {
    GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    const Text* t = o->GetComponent<Text>();
    const Box rect = RectOf(*o);
    const UiFrame f = ComputeUiFrame(*o);
    const Vec2 size = fonts->MeasureText(t->text, t->fontSize * f.scale.y, t->outline * f.scale.y);
    const float cy = (rect.y0 + rect.y1) / 2;
    float left = (rect.x0 + rect.x1 - size.x) / 2;
    if (t->alignment == TextAlign::Left) left = rect.x0;
    if (t->alignment == TextAlign::Right) left = rect.x1 - size.x;
    return {left, cy - size.y / 2, left + size.x, cy + size.y / 2};
  }
  Box Piece(const std::string& name) {
    GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? (o->GetComponent<Text>() ? TextOf(name) : RectOf(*o)) : Box{};
  }
  void SetText(const std::string& name, const std::string& text) {
    if (GameObject* o = h.Find(name))
      if (auto* t = o->GetComponent<Text>()) t->text = text;
  }
};

TEST_F(PiecesStandClear, BadgesAndLabelsLeaveTheirNeighboursClear) {
  struct Case {
    const char* scene;
    std::function<void(PiecesStandClear&)> show;  // puts the longest text the screen shows in place
    std::vector<std::pair<std::string, std::string>> apart;  // pieces that must not overlap
    std::vector<std::pair<std::string, std::string>> within;  // a piece, and the panel it stays inside
  };
  const std::vector<Case> cases = {
      {"Main_Page", [](PiecesStandClear& t) { t.SetText("BestDistance", "0"); },
       {{"BestDistanceIcon", "BestDistance"}}, {}},
      // The meter at 100 %: the advert badges on its buttons leave the bar and the figure free.
      {"GamePlay", [](PiecesStandClear& t) { t.SetText("MeterPercent", "100 %"); },
       {{"MeterIncreaseAdvert", "MeterPercent"}, {"MeterIncreaseAdvert", "MeterBarBack"},
        {"MeterClaimAdvert", "MeterPercent"}, {"MeterClaimAdvert", "MeterBarBack"}},
       {}},
      // Rivals that did not finish: their rows read "Not Reached" beside the clock.
      {"GamePlay",
       [](PiecesStandClear& t) {
         for (int i = 0; i < 3; ++i) t.SetText("RowTime" + std::to_string(i), "Not Reached");
       },
       {{"RowClock0", "RowTime0"}, {"RowClock1", "RowTime1"}, {"RowClock2", "RowTime2"}},
       {{"RowTime0", "Win_menu_Panel"}, {"RowTime1", "Win_menu_Panel"}, {"RowTime2", "Win_menu_Panel"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    h.Load(c.scene);
    h.Frames(2);
    c.show(*this);
    for (const auto& [a, b] : c.apart) {
      const Box pa = Piece(a), pb = Piece(b);
      EXPECT_FALSE(pa.Overlaps(pb)) << a << " " << pa << " covers " << b << " " << pb;
    }
    for (const auto& [piece, panel] : c.within) {
      const Box p = Piece(piece), q = Piece(panel);
      EXPECT_TRUE(p.Inside(q)) << piece << " " << p << " runs out of " << panel << " " << q;
    }
  }
}

}  // namespace
}  // namespace bb
