// The order of moments on load, on copy and on show/hide, and safe references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Harness.h"

namespace bb {
namespace {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& who, const std::string& what) { lines.push_back(who + "." + what); }
};

class Recorder : public Component {
 public:
  Recorder(Journal& j, std::string id) : j_(j), id_(std::move(id)) {}
  void Awake() override { j_.Add(id_, "Awake"); }
  void OnEnable() override { j_.Add(id_, "OnEnable"); }
  void Start() override { j_.Add(id_, "Start"); }
  void FixedUpdate() override { if (logSteps) j_.Add(id_, "FixedUpdate"); }
  void Update() override { if (logSteps) j_.Add(id_, "Update"); }
  void LateUpdate() override { if (logSteps) j_.Add(id_, "LateUpdate"); }
  void OnDisable() override { j_.Add(id_, "OnDisable"); }
  void OnDestroy() override { j_.Add(id_, "OnDestroy"); }
  bool logSteps = false;

 private:
  Journal& j_;
  std::string id_;
};

using Lines = std::vector<std::string>;

TEST(Lifecycle, SceneLoadRunsMomentsInOrderAfterTheWholeBuild) {
  Journal j;
  Harness h;
  h.engine().RegisterScene("A", [&](Engine& e) {
    GameObject* root = e.CreateObject("root");
    root->AddComponent<Recorder>(j, "root");
    j.Add("build", "afterRoot");  // nothing has woken during the build
    GameObject* child = e.CreateObject("child", root);
    child->AddComponent<Recorder>(j, "child");
    GameObject* hidden = e.CreateObject("hidden", root);
    hidden->SetActive(false);
    hidden->AddComponent<Recorder>(j, "hidden");
  });
  h.Load("A");
  EXPECT_EQ(j.lines, (Lines{"build.afterRoot", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  j.lines.clear();
  h.Frames(1);
  EXPECT_EQ(j.lines, (Lines{"root.Start", "child.Start"}));

  // First activation of the hidden object wakes it; Start follows before its first update.
  j.lines.clear();
  h.Find("hidden")->SetActive(true);
  EXPECT_EQ(j.lines, (Lines{"hidden.Awake", "hidden.OnEnable"}));
  h.Frames(1);
  EXPECT_EQ(j.lines.back(), "hidden.Start");
}

TEST(Lifecycle, FrameOrderIsStartFixedUpdateUpdateLateUpdate) {
  Journal j;
  Harness h;
  GameObject* o = h.engine().CreateObject("o");
  auto* r = o->AddComponent<Recorder>(j, "o");
  r->logSteps = true;
  j.lines.clear();
  // A frame of 1/60 s is 1000 ticks and a physics step 1200: the first frame has no step, the second one.
  h.Frames(1);
  EXPECT_EQ(j.lines, (Lines{"o.Start", "o.Update", "o.LateUpdate"}));
  j.lines.clear();
  h.Frames(1);
  EXPECT_EQ(j.lines, (Lines{"o.FixedUpdate", "o.Update", "o.LateUpdate"}));
}

TEST(Lifecycle, HideAndShowEnableAgainWithoutASecondStart) {
  Journal j;
  Harness h;
  GameObject* parent = h.engine().CreateObject("p");
  GameObject* child = h.engine().CreateObject("c", parent);
  child->AddComponent<Recorder>(j, "c");
  h.Frames(1);
  j.lines.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  h.Frames(2);
  EXPECT_EQ(j.lines, (Lines{"c.OnDisable", "c.OnEnable"}));

  // A component switched off alone.
  j.lines.clear();
  auto* rec = child->GetComponent<Recorder>();
  rec->SetEnabled(false);
  rec->SetEnabled(true);
  EXPECT_EQ(j.lines, (Lines{"c.OnDisable", "c.OnEnable"}));
  // Hiding an already hidden child under a hidden parent says nothing twice.
  j.lines.clear();
  child->SetActive(false);
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(j.lines.size() == 1 && j.lines[0] == "c.OnDisable");
}

TEST(Lifecycle, CopiesOfTemplatesWakeAfterTheirBuildAndCopyAgain) {
  Journal j;
  Harness h;
  Engine& e = h.engine();
  int builds = 0;
  e.RegisterResource("Things/Box", [&](GameObject& root) {
    ++builds;
    root.AddComponent<Recorder>(j, "box");
    GameObject* lid = root.engine().CreateObject("lid", &root);
    lid->localPosition = {0, 1, 0};
    j.Add("build", "done");
  });
  GameObject* parent = e.CreateObject("parent");
  parent->localPosition = {10, 0, 0};
  GameObject* a = e.Instantiate(e.LoadResource("Things/Box"), {12, 3, 0}, 90, parent);
  EXPECT_EQ(j.lines, (Lines{"build.done", "box.Awake", "box.OnEnable"}));
  EXPECT_EQ(a->parent(), parent);
  EXPECT_FLOAT_EQ(a->position().x, 12);
  EXPECT_FLOAT_EQ(a->localPosition.x, 2);
  // The child turns with the copy: (0,1) rotated by 90 degrees is (-1,0).
  EXPECT_NEAR(a->GetChild(0)->position().x, 11, 1e-4);
  // A copy of a copy runs the recipe again.
  GameObject* b = e.Instantiate(*a, {0, 0, 0});
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(b->childCount(), 1);
  EXPECT_EQ(e.LoadResource("Things/Missing"), nullptr);
  EXPECT_EQ(e.Instantiate(TemplateRef{}, {}), nullptr);
}

TEST(Lifecycle, DestructionAtEndOfFrameAndSafeReferences) {
  Journal j;
  Harness h;
  Engine& e = h.engine();
  GameObject* o = e.CreateObject("doomed");
  GameObject* kid = e.CreateObject("kid", o);
  Ref<Recorder> rec = kid->AddComponent<Recorder>(j, "kid");
  Ref<GameObject> ref = o;
  h.Frames(1);
  j.lines.clear();
  e.Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_NE(e.Find("doomed"), nullptr);
  h.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  EXPECT_EQ(rec.get(), nullptr);
  EXPECT_EQ(e.Find("kid"), nullptr);
  EXPECT_EQ(j.lines, (Lines{"kid.OnDisable", "kid.OnDestroy"}));

  // Delayed destruction after t seconds of game time.
  GameObject* later = e.CreateObject("later");
  Ref<GameObject> laterRef = later;
  e.Destroy(later, 0.5);
  h.Seconds(0.45);
  EXPECT_TRUE(laterRef);
  h.Seconds(0.1);
  EXPECT_FALSE(laterRef);
}

TEST(Lifecycle, FindsByNameTagAndType) {
  Harness h;
  Engine& e = h.engine();
  GameObject* a = e.CreateObject("GameManager");
  a->tag = "GameManager";
  GameObject* b = e.CreateObject("Hidden");
  b->tag = "Car";
  b->SetActive(false);
  EXPECT_EQ(e.FindWithTag("GameManager"), a);
  EXPECT_EQ(e.FindWithTag("Car"), nullptr);  // hidden objects are not found
  EXPECT_EQ(e.FindIncludingInactive("Hidden"), b);
  GameObject* c = e.CreateObject("c", a);
  c->SetSiblingIndex(0);
  EXPECT_EQ(a->GetChild(0), c);
  EXPECT_EQ(a->GetChild(1), nullptr);
  EXPECT_EQ(a->FindChild("c"), c);
}

}  // namespace
}  // namespace bb
