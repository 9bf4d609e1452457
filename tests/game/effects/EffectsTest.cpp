// The small presentation effects: fills stepping per frame, the counting
// label, the scrolling background, the one-way marker, the turning, swinging
// and nudging tweens, the sprites taking turns.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/driving/CarController.h"
#include "game/driving/SmoothFollow2D.h"
#include "game/effects/FPSDisplay.h"
#include "game/effects/FillDown.h"
#include "game/effects/FillUp.h"
#include "game/effects/FillUpFast.h"
#include "game/effects/LoopRotate.h"
#include "game/effects/Marker_Script_f.h"
#include "game/effects/Object_Holder.h"
#include "game/effects/ScrollTexture.h"
#include "game/effects/TextEnable.h"
#include "game/effects/TreeEffectForThree.h"
#include "game/effects/Z.h"
#include "game/effects/filAmountBothOrigen.h"
#include "game/effects/hearteffect.h"
#include "game/effects/niddle.h"
#include "game/effects/rightarrow.h"
#include "platform/Collider2D.h"
#include "platform/Harness.h"
#include "platform/Sprite.h"
#include "platform/Ui.h"

namespace bb {
namespace {

// One scene built by the test, loaded once.
struct Effects : ::testing::Test {
  Harness h;
  // The builder runs during Load, so the Refs that a test captures by reference are filled by the
  // time this returns.
  void Build(std::function<void(Engine&)> build) {
    h.engine().RegisterScene("S", std::move(build));
    h.Load("S");
  }
  Image* ImageObject(Engine& e, const std::string& name, GameObject* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    o->AddComponent<RectTransform>();
    auto* img = o->AddComponent<Image>();
    img->type = ImageType::Filled;
    return img;
  }
  // The flag is static, and the scrolling test sets it; later tests would otherwise start in a
  // finished game.
  void TearDown() override { SmoothFollow2D::isGameOver = false; }
};

// Frames until the fill reaches `target`, or -1 within `limit` frames.
int FramesUntil(Harness& h, const Image& image, float target, int limit) {
  // The comparison is exact, so a fill has to land on its target and not just come near it. The
  // value is checked before stepping: 0 means it was already there.
  for (int f = 0; f <= limit; ++f) {
    if (image.fillAmount == target) return f;
    h.Frames(1);
  }
  return -1;
}

// The three effects run side by side, so each is restarted just before its own count. Down takes
// as many frames as Up, which means that it starts from full: from the 0.3 set here, at the same
// pace, it would need only about 60.
TEST_F(Effects, FillsStepPerFrameNotPerSecond) {
  Ref<Image> up, fast, down;
  Build([&](Engine& e) {
    up = ImageObject(e, "Up");
    up->gameObject()->AddComponent<FillUp>();
    fast = ImageObject(e, "Fast");
    fast->gameObject()->AddComponent<FillUpFast>();
    down = ImageObject(e, "Down");
    down->fillAmount = 0.3f;
    down->gameObject()->AddComponent<FillDown>();
  });
  const struct {
    Ref<Image>* image;
    float target;
    int frames;
  } cases[] = {{&fast, 1, 20}, {&up, 1, 200}, {&down, 0, 200}};
  for (const auto& c : cases) {
    // Each restarts at its start value when shown again, then counts frames.
    GameObject* o = (*c.image)->gameObject();
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_NEAR(FramesUntil(h, **c.image, c.target, 400), c.frames, 1) << o->name;
  }
  // Further frames must leave the fills resting exactly at their ends, with no overshoot and no
  // new round.
  h.Frames(10);
  EXPECT_EQ(up->fillAmount, 1.0f);
  EXPECT_EQ(down->fillAmount, 0.0f);
}

// The wipe fills from origin 0, turns, empties from origin 1, turns again and repeats, and b_start
// is true during the emptying half. The child rises with it the first time and then stays full.
TEST_F(Effects, WipeInAndOutWhileTheChildFillsOnce) {
  Ref<Image> wipe, child;
  Ref<filAmountBothOrigen> fx;
  Build([&](Engine& e) {
    wipe = ImageObject(e, "Wipe");
    child = ImageObject(e, "Child", wipe->gameObject());
    // Both origins start at the wrong value, so the zeros below must have been set by the
    // component.
    wipe->fillOrigin = child->fillOrigin = 1;
    fx = wipe->gameObject()->AddComponent<filAmountBothOrigen>();
  });
  EXPECT_EQ(wipe->fillOrigin, 0);
  EXPECT_EQ(child->fillOrigin, 0);
  ASSERT_NE(FramesUntil(h, *wipe, 1, 260), -1);
  h.Frames(1);  // the turn: origin switches, no change this frame
  EXPECT_TRUE(fx->b_start);
  EXPECT_EQ(wipe->fillOrigin, 1);
  EXPECT_EQ(wipe->fillAmount, 1.0f);
  EXPECT_EQ(child->fillAmount, 1.0f);
  ASSERT_NE(FramesUntil(h, *wipe, 0, 260), -1);
  h.Frames(1);
  EXPECT_FALSE(fx->b_start);
  EXPECT_EQ(wipe->fillOrigin, 0);
  h.Frames(10);
  EXPECT_GT(wipe->fillAmount, 0.0f) << "and in again";
  EXPECT_EQ(child->fillAmount, 1.0f) << "the child stays full";
}

TEST_F(Effects, CountingLabelSettlesOnTheEndValue) {
  // All the cases end at 42, but the start decides what is seen on the way: 0 and -3 stand still,
  // while 10 has climbed to 15 by 1.1 s.
  const struct {
    int startVal;
    const char* whileCounting;  // after 1.1 s
  } cases[] = {{0, "0"}, {-3, "-3"}, {10, "15"}};
  for (const auto& c : cases) {
    // Each case has its own harness, since each needs a freshly loaded scene with its clock at the
    // start.
    Harness g;
    Ref<Text> label;
    g.engine().RegisterScene("S", [&](Engine& e) {
      GameObject* o = e.CreateObject("Count");
      label = o->AddComponent<Text>();
      auto* t = o->AddComponent<TextEnable>();
      t->startVal = c.startVal;
      t->endVal = 42;
      t->i_wait = 2;
    });
    g.Load("S");
    g.Seconds(1.1);
    EXPECT_EQ(label->text, c.whileCounting) << c.startVal;
    // This reading is at about 2.05 s, just past the wait of 2, where the label is blank for a
    // moment. The next, at 2.35 s, finds the end value.
    g.Seconds(0.95);
    EXPECT_EQ(label->text, "") << "empty once the wait is over";
    g.Seconds(0.3);
    EXPECT_EQ(label->text, "42");
  }
}

TEST_F(Effects, BackgroundScrollsWithTheCarUntilGameOver) {
  Ref<CarController> car;
  Ref<SpriteRenderer> sky;
  Build([&](Engine& e) {
    GameObject* c = e.CreateObject("Car");
    c->tag = "Car";
    car = c->AddComponent<CarController>();
    car->SetEnabled(false);  // only its speed is read here
    GameObject* bg = e.CreateObject("Sky");
    sky = bg->AddComponent<SpriteRenderer>();
    bg->AddComponent<ScrollTexture>()->scrollSpeed = 0.5f;
  });
  // The speed is written again before each frame, so the background sees a steady value for the
  // whole run; 60 frames make one second.
  auto drive = [&](float speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      car->speed = speed;
      h.Frames(1);
    }
  };
  // One frame first gets the starting of the components out of the way, so the distance is
  // measured from a settled offset.
  drive(2, 1);
  const float start = sky->uvOffset.x;
  drive(2, 60);
  const float forward = sky->uvOffset.x;
  // A larger scrollSpeed scrolls more slowly, because it divides: 2 / 0.5 = 4 a second here, and
  // -1 / 0.5 = -2 for the reverse run below.
  EXPECT_NEAR(forward - start, 4.0f, 0.1f) << "speed / scrollSpeed per second";
  drive(-1, 60);
  EXPECT_NEAR(sky->uvOffset.x, forward - 2.0f, 0.1f) << "backwards when the car reverses";
  SmoothFollow2D::isGameOver = true;
  const float stopped = sky->uvOffset.x;
  drive(2, 60);
  EXPECT_EQ(sky->uvOffset.x, stopped);
}

TEST_F(Effects, MarkerOnlyMovesRightAndStopsAtTheEnd) {
  Ref<GameObject> marker;
  Build([&](Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    marker = e.CreateObject("");  // the marker the component answers to
    marker->localPosition = {-2, -1, 0};
    auto* box = marker->AddComponent<BoxCollider2D>();
    box->size = {1, 1};
    // The camera stands 10 units in front of the marker's plane, and this distance matches it.
    marker->AddComponent<Marker_Script_f>()->distance = 10;
  });
  h.Frames(1);
  Camera* cam = MainCamera(h.engine());
  auto* m = marker->GetComponent<Marker_Script_f>();
  // Turns a world position into the pointer position that would lie over it, so the test can speak
  // in world units.
  auto dragTo = [&](float worldX) {
    PointerEvent ev;
    ev.position = cam->WorldToLayout({worldX, -1, 0});
    m->OnDrag(ev);
  };
  dragTo(0);
  EXPECT_NEAR(marker->position().x, 0, 0.05);
  dragTo(-1);
  EXPECT_NEAR(marker->position().x, 0, 0.05) << "never back to the left";
  EXPECT_EQ(marker->position().y, -1);
  // The pointer goes beyond kEndX, and the marker has to stop at the end of the line instead of
  // following it.
  dragTo(5);
  EXPECT_NEAR(marker->position().x, Marker_Script_f::kEndX, 1e-4) << "held at the end of the line";
  h.Frames(1);
  EXPECT_EQ(marker->GetComponent<Marker_Script_f>(), nullptr) << "and no longer dragged";
}

TEST_F(Effects, NamedObjectIsNotTheMarker) {
  Ref<GameObject> marker;
  Build([&](Engine& e) {
    GameObject* cam = e.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    marker = e.CreateObject("Marker");
    marker->AddComponent<Marker_Script_f>();
  });
  h.Frames(1);
  PointerEvent ev;
  // The drag goes to the right, the way an accepted marker would move, so standing still can only
  // come from the name.
  ev.position = MainCamera(h.engine())->WorldToLayout({2, 0, 0});
  marker->GetComponent<Marker_Script_f>()->OnDrag(ev);
  EXPECT_EQ(marker->position().x, 0) << "only an object with the empty name reacts";
}

TEST_F(Effects, TurnsSwingsAndNudges) {
  Ref<GameObject> loop, needle, arrow, heart, spin;
  Build([&](Engine& e) {
    loop = e.CreateObject("Loop");
    loop->AddComponent<LoopRotate>();
    needle = e.CreateObject("Needle");
    needle->AddComponent<niddle>();
    arrow = e.CreateObject("Arrow");
    arrow->localPosition = {1, 2, 0};
    arrow->AddComponent<rightarrow>();
    heart = e.CreateObject("Heart");
    heart->AddComponent<hearteffect>();
    spin = e.CreateObject("Spin");
    spin->AddComponent<Z>();
  });
  h.Frames(1);
  EXPECT_NEAR(needle->localEulerAngles.z, -5, 0.5) << "a turn of -5 first";
  h.Seconds(12);
  // The angle isn't wrapped into one turn: 12 s at 45 degrees give -540, not -180.
  EXPECT_NEAR(loop->localEulerAngles.z, -540, 2) << "45 degrees a second";
  // Now a little past 24 s, or 1080 degrees and three full turns, the loop has jumped back to its
  // start and is only a few degrees in.
  h.Seconds(12.05);
  EXPECT_GT(loop->localEulerAngles.z, -10) << "and from the start again";
  // 24.1 s in: the yoyo tweens are on their way back or forth.
  const Vec3 a = arrow->position();
  // Only the range is checked: x swings between its starting 1 and 0.8, z between 0 and -1, and
  // the exact point depends on the phase reached.
  EXPECT_GE(a.x, 0.8f - 1e-3);
  EXPECT_LE(a.x, 1.0f + 1e-3);
  EXPECT_GE(a.z, -1.0f - 1e-3);
  EXPECT_LE(a.z, 0.0f + 1e-3);
  EXPECT_GE(needle->localEulerAngles.z, -5.01f);
  EXPECT_LE(needle->localEulerAngles.z, 5.01f);
  EXPECT_LT(spin->localEulerAngles.z, -1000) << "clockwise, ever faster";
}

TEST_F(Effects, ThreeSpritesTakeTurnsWithTheFourthInTheThird) {
  Ref<TreeEffectForThree> fx;
  Build([&](Engine& e) {
    fx = e.CreateObject("Trees")->AddComponent<TreeEffectForThree>();
    fx->Go1 = e.CreateObject("Go1");
    fx->Go2 = e.CreateObject("Go2");
    fx->Go3 = e.CreateObject("Go3");
    for (auto* go : {&fx->Go1, &fx->Go2, &fx->Go3}) (*go)->AddComponent<SpriteRenderer>();
    // The fourth object has no sprite; it is shown by its active state, where the other three are
    // shown by their alpha.
    fx->Go4 = e.CreateObject("Go4");
  });
  auto alpha = [&](const Ref<GameObject>& o) { return o->GetComponent<SpriteRenderer>()->color.a; };
  const struct {
    double at;
    float a1, a2, a3;
    bool four;
  } steps[] = {{0.5, 1, 0, 0, false}, {1.5, 0, 1, 0, false}, {2.5, 0, 0, 1, true}, {3.5, 1, 0, 0, false}};
  double now = 0;
  for (const auto& s : steps) {
    h.Seconds(s.at - now);
    now = s.at;
    EXPECT_EQ(alpha(fx->Go1), s.a1) << s.at;
    EXPECT_EQ(alpha(fx->Go2), s.a2) << s.at;
    EXPECT_EQ(alpha(fx->Go3), s.a3) << s.at;
    EXPECT_EQ(fx->Go4->activeSelf(), s.four) << s.at;
  }
}

// The component is added while its holder is hidden, and the child is expected to be visible
// straight after SetActive(true), without a frame. The work must therefore be done as the holder
// is enabled.
TEST_F(Effects, HolderShowsItsChildrenAndTheRateIsShown) {
  Ref<GameObject> holder, child;
  Ref<Text> fps;
  Build([&](Engine& e) {
    holder = e.CreateObject("Holder");
    child = e.CreateObject("Child", holder.get());
    child->SetActive(false);
    holder->SetActive(false);
    holder->AddComponent<Object_Holder>();
    GameObject* f = e.CreateObject("Fps");
    fps = f->AddComponent<Text>();
    f->AddComponent<FPSDisplay>()->display_Text = fps.get();
  });
  holder->SetActive(true);
  EXPECT_TRUE(child->activeSelf());
  h.Frames(1);
  // A frame of 1/60 s has no exact binary value, so the rate worked out from it can fall just
  // short of 60 and show as 59.
  EXPECT_TRUE(fps->text == "60 FPS" || fps->text == "59 FPS") << fps->text;
}

}  // namespace
}  // namespace bb
