// Pictures and the words or numbers beside them stand clear of each other:
// a badge never covers the figure it sits by, a label never runs into its
// picture, and the longest text a row can show stays inside its panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flows/FlowSupport.h"
#include "flows/PieceBoxes.h"

namespace bb {
namespace {

struct PiecesStandClear : ::testing::Test {
  GameHarness h;
  std::unique_ptr<Renderer> fonts;

  void SetUp() override {
    fonts = FontsOnly();
    ASSERT_NE(fonts, nullptr);
  }

  Box Piece(const std::string& name) {
    GameObject* o = h.Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    const Text* t = o->GetComponent<Text>();
    return t ? TextBoxOf(*fonts, *o, *t) : RectOf(*o);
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
