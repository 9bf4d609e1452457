// Bodies drawn between their last two physics steps, what follows them drawn
// along, and teleported bodies drawn where they were put: drawn offscreen and
// read back, while the game keeps seeing the poses the steps left.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Particles.h"
#include "platform/Physics.h"
#include "platform/Renderer.h"
#include "platform/Rigidbody2D.h"
#include "platform/SceneRenderer.h"
#include "platform/Sprite.h"

namespace bb {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr float kStep = 0.02f;
constexpr float kSpeed = 6;  // world units a second, along x

Picture Solid(std::uint32_t argb) { return Picture{4, 4, std::vector<std::uint32_t>(16, argb)}; }

// Runs a hook in the frame's updates (after the steps) or in every physics step.
class Hook : public Component {
 public:
  std::function<void()> update, fixedUpdate;
  void Update() override {
    if (update) update();
  }
  void FixedUpdate() override {
    if (fixedUpdate) fixedUpdate();
  }
};

struct DrawnScene : ::testing::Test {
  Engine engine;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<SceneRenderer> scene;
  Camera* camera = nullptr;
  Rigidbody2D* body = nullptr;
  Hook* hook = nullptr;

  void SetUp() override {
    RendererOptions o;
    o.window = false;
    renderer = Renderer::Create(o);
    ASSERT_NE(renderer, nullptr);
    scene = std::make_unique<SceneRenderer>(*renderer, [](const std::string& name) {
      return name == "red" ? Solid(0xFFFF0000u) : name == "blue" ? Solid(0xFF0000FFu) : Picture{};
    });
    engine.physics().SetGravity({0, 0});
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->localPosition = {0, 0, -15};
    camera = cam->AddComponent<Camera>();
    camera->background = Color::Black();
    // On a piece of road, as the endless road's pieces carry their hazards.
    GameObject* piece = engine.CreateObject("piece");
    GameObject* car = engine.CreateObject("car", piece);
    car->localPosition = {-8, 0, 0};
    car->AddComponent<SpriteRenderer>()->sprite = "red";
    body = car->AddComponent<Rigidbody2D>();
    body->SetVelocity({kSpeed, 0});
    hook = engine.CreateObject("hook")->AddComponent<Hook>();
  }

  // The centre of what is drawn in a colour (0xRRGGBB), on the plane z = 0.
  Vec2 Drawn(std::uint32_t rgb) {
    scene->Draw(engine);
    const Picture shot = scene->Screenshot();
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x)
        if ((shot.At(x, y) & 0xFFFFFFu) == rgb) sx += x + 0.5, sy += y + 0.5, ++n;
    if (n == 0) return {NAN, NAN};
    const Vec2 layout = renderer->WindowToLayout({static_cast<float>(sx / n), static_cast<float>(sy / n)});
    return camera->LayoutToWorld(layout, 15).xy();
  }
  float Tolerance() const { return 1.5f * camera->UnitsPerPixel(15) * kLayoutWidth / renderer->WindowSize().x; }
};

TEST_F(DrawnScene, BodiesAndTheirFollowersMoveEvenlyInRealTimeWhileTheGameSeesTheSteps) {
  // A marker kept above the car by a late update, like a name tag.
  GameObject* tag = engine.CreateObject("tag");
  tag->AddComponent<SpriteRenderer>()->sprite = "blue";
  GameObject* car = body->gameObject();
  hook->update = [&] {
    tag->SetPosition(car->position() + Vec3{0, 2, 0});
    engine.DrawWith(tag, car);
  };
  double now = 0;
  for (int frame = 1; frame <= 24; ++frame) {
    engine.Frame(kFrame);
    now += kFrame;
    if (engine.physics().stepCount() < 1) continue;
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    const Vec3 exact = car->position(), exactTag = tag->position();
    // One step behind the clock, whatever share of a step the frame ends in.
    const float shown = -8 + kSpeed * static_cast<float>(now - kStep);
    const Vec2 at = Drawn(0xFF0000u);
    EXPECT_NEAR(at.x, shown, Tolerance());
    EXPECT_NEAR(at.y, 0, Tolerance());
    const Vec2 tagAt = Drawn(0x0000FFu);
    EXPECT_NEAR(tagAt.x, shown, Tolerance());
    EXPECT_NEAR(tagAt.y, 2, Tolerance());
    // Drawing put everything back exactly: the game sees where the last step left the body.
    EXPECT_EQ(car->position(), exact);
    EXPECT_EQ(tag->position(), exactTag);
    EXPECT_EQ(car->position().x, body->position().x);
  }
}

TEST_F(DrawnScene, AStreamOfParticlesLeavesItsEmitterWhereTheEmitterIsDrawn) {
  // A marker kept above the car by a late update, like a name tag.
  GameObject* car = body->gameObject();
  GameObject* tag = engine.CreateObject("tag");
  tag->AddComponent<SpriteRenderer>()->sprite = "blue";
  hook->update = [&] {
    tag->SetPosition(car->position() + Vec3{0, 2, 0});
    engine.DrawWith(tag, car);
  };
  // Emitters 2 units behind what they ride on, their particles standing
  // where they are let out (clear of the pictures measured).
  struct Emitter {
    const char* on;
    GameObject* rides;
    std::uint32_t rgb;
    ParticleSystem* stream = nullptr;
  };
  Emitter emitters[] = {{"the body, as a car's exhaust", car, 0xFF0000u}, {"what follows the body", tag, 0x0000FFu}};
  for (Emitter& m : emitters) {
    GameObject* o = engine.CreateObject("emitter", m.rides);
    o->localPosition = {-2, 0, 0};
    m.stream = o->AddComponent<ParticleSystem>();
    m.stream->startSpeed = 0;
    m.stream->rateOverTime = 600;
    m.stream->startLifetime = 10;
    m.stream->maxParticles = 100000;
  }
  for (int frame = 1; frame <= 24; ++frame) {
    std::size_t before[2] = {emitters[0].stream->particles().size(), emitters[1].stream->particles().size()};
    engine.Frame(kFrame);
    if (engine.physics().stepCount() < 1) continue;
    for (int i = 0; i < 2; ++i) {
      const Emitter& m = emitters[i];
      const auto& particles = m.stream->particles();
      if (particles.size() == before[i]) continue;
      SCOPED_TRACE(testing::Message() << m.on << ", frame " << frame);
      const Vec2 rides = Drawn(m.rgb);
      for (Vec2 p : {particles[before[i]].pos, particles.back().pos}) {
        EXPECT_NEAR(p.x, rides.x - 2, Tolerance());
        EXPECT_NEAR(p.y, rides.y, Tolerance());
      }
    }
  }
}

TEST_F(DrawnScene, ATeleportedBodyIsDrawnAtItsNewPlaceInTheFirstFrameAfter) {
  struct Case {
    const char* how;
    bool inStep;  // moved in a physics step (as a road rescue does) or in the frame's updates
    std::function<void(Rigidbody2D&, Vec2)> move;
  };
  const Case cases[] = {
      {"object moved in an update", false, [](Rigidbody2D& b, Vec2 to) { b.gameObject()->SetPosition({to.x, to.y, 0}); }},
      {"MovePosition in an update", false, [](Rigidbody2D& b, Vec2 to) { b.MovePosition(to); }},
      {"MovePosition in a step", true, [](Rigidbody2D& b, Vec2 to) { b.MovePosition(to); }},
      {"the piece it lies on moved ahead", false,
       [](Rigidbody2D& b, Vec2 to) {
         GameObject& piece = *b.gameObject()->parent();
         piece.SetPosition(piece.position() + Vec3{to.x, to.y, 0} - b.gameObject()->position());
       }},
      {"taken out and shown again elsewhere", false,
       [](Rigidbody2D& b, Vec2 to) {
         b.gameObject()->SetActive(false);
         b.gameObject()->SetPosition({to.x, to.y, 0});
         b.gameObject()->SetActive(true);
       }},
  };
  const Vec2 to{5, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    body->gameObject()->parent()->SetPosition({0, 0, 0});
    body->MovePosition({-8, 0});
    body->SetVelocity({kSpeed, 0});
    for (int i = 0; i < 10; ++i) engine.Frame(kFrame);  // under way, drawn between steps
    bool pending = true;
    std::function<void()> once = [&] {
      if (!pending) return;
      pending = false;
      c.move(*body, to);
    };
    (c.inStep ? hook->fixedUpdate : hook->update) = once;
    // Frames until the move happened (a step comes within two), the first drawn at once.
    while (pending) engine.Frame(kFrame);
    hook->update = hook->fixedUpdate = nullptr;
    const Vec2 first = Drawn(0xFF0000u);
    EXPECT_NEAR(first.x, to.x, Tolerance() + (c.inStep ? kSpeed * kStep : 0));
    EXPECT_NEAR(first.y, to.y, Tolerance());
    // Then on from there, never from between the old and the new place.
    for (int i = 0; i < 4; ++i) {
      engine.Frame(kFrame);
      const Vec2 at = Drawn(0xFF0000u);
      EXPECT_GE(at.x, to.x - Tolerance());
      EXPECT_LE(at.x, body->position().x + Tolerance());
      EXPECT_NEAR(at.y, to.y, Tolerance());
    }
  }
}

}  // namespace
}  // namespace bb
