// The balloon pop: balloons float up from the bottom; a tap pops one (some
// carry a coin); the first to reach the line at the top ends the game.
#include <algorithm>
#include <string>

#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedCoins.h"
#include "content/scenes/SharedPadPointer.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSceneCores.h"
#include "content/scenes/SharedSkies.h"
#include "content/scenes/SharedSounds.h"
#include "game/minigames/Baloon_GameOver.h"
#include "game/minigames/Baloon_Handler.h"
#include "game/minigames/Baloon_Pressed.h"
#include "game/minigames/Baloon_Score.h"
#include "game/minigames/Baloon_Warning.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Collider2D.h"
#include "platform/Particles.h"
#include "platform/Rigidbody2D.h"
#include "platform/Sprite.h"

namespace bb {

using ui::At;

namespace {

// Builds the balloon scene: walls, a handler with five spawn points, the canvas with the live
// count, a hidden result panel, and the line near the top that the game-over and warning
// components sit on. Balloons come from a shared template whose random lift is capped by a pace
// component living beside the handler. The result panel is built before the line, because the
// game-over component is handed its dim and panel. The balloon, burst and coin templates are
// static and outlast one scene, while everything else is made anew on each build.
constexpr float kSpawnY = -8.6f;
constexpr float kLineY = 4.7f;
// The balloon beside the live count and beside the result: the same look.
constexpr const char* kCountBalloon = "Balloon_0";

// The static template is built on the first call and reused by later scenes, so the builder
// captures nothing and takes the engine from root.
TemplateRef Burst() {
  static const TemplateRef burst = MakeTemplate("BalloonBurst", [](GameObject& root) {
    auto* p = root.AddComponent<ParticleSystem>();
    p->playOnAwake = false;
    p->loop = false;
    p->duration = 0.1f;
    // With no steady rate, all 26 pieces come from the burst. They are gone by about 0.8 s (0.1 s
    // duration plus 0.7 s lifetime), well before the object is destroyed at 1.5 s.
    p->rateOverTime = 0;
    p->burstCount = 26;
    p->startSpeed = 6;
    p->startSize = 0.45f;
    p->startLifetime = 0.7f;
    p->spread = 360;
    p->gravity = {0, -6};
    root.engine().Destroy(&root, 1.5);
  });
  return burst;
}

TemplateRef CoinEffect() {
  static const TemplateRef coin = MakeTemplate("BalloonCoin", [](GameObject& root) {
    auto* s = root.AddComponent<SpriteRenderer>();
    s->sprite = "Coin";
    s->size = {1.4f, 1.4f};
    s->sortingLayer = "Top";
    CoinFloatUp(root);
  });
  return coin;
}

// How fast the game's balloons may rise: gently for the first seconds, so a
// child has time to find the balloons, then up to full pace after 10 s.
class BalloonPace : public Component {
 public:
  // Elapsed time counts from here, so a new component in a new scene starts the gentle phase over.
  void Start() override { startedAt_ = time().time(); }
  // The cap climbs by 0.01 a second and then holds: 0.12 at the start, 0.17 after 5 s, 0.22 from
  // 10 s on. It stays above the 0.08 that Balloon() uses as its lower bound, so that range is
  // never reversed.
  float MaxGravity() const { return 0.12f + std::min(0.10f, static_cast<float>(time().time() - startedAt_) * 0.01f); }

 private:
  double startedAt_ = 0;
};

TemplateRef Balloon() {
  static const TemplateRef balloon = MakeTemplate("Baloon", [](GameObject& root) {
    root.tag = "Player";
    auto* s = root.AddComponent<SpriteRenderer>();
    s->sprite = "Balloon_0";
    s->size = {2.4f, 4.0f};
    s->sortingLayer = "Front";
    auto* body = root.AddComponent<Rigidbody2D>();
    Random& rnd = root.engine().random();
    // Once the pace is up, some rise fast enough to reach the line within
    // their 4 s; most do not.
    const BalloonPace* pace = root.engine().FindFirst<BalloonPace>();
    // The minus sign turns gravity into lift. The scale is drawn once as the builder runs, from
    // 0.08 up to the current cap, so a later rise in the cap does not speed up this balloon.
    // Without a BalloonPace in the scene the cap is the full 0.22.
    body->SetGravityScale(-rnd.Range(0.08f, pace ? pace->MaxGravity() : 0.22f));
    body->SetVelocity({rnd.Range(-0.6f, 0.6f), 0.5f});
    body->SetFixedRotation(true);
    auto* c = root.AddComponent<CircleCollider2D>();
    c->radius = 1.45f;  // a little wider than the balloon: small fingers miss
    // Shifted up, the circle spans 0.9 below to 2.0 above the balloon's origin. Its top therefore
    // meets the line's trigger, whose lower edge is at 4.45, once the origin has risen to 2.45.
    c->offset = {0, 0.55f};
    c->bounciness = 0.3f;
    GameObject* marker = root.engine().CreateObject("CoinMarker", &root);
    // The small step in z and the higher sorting order keep the coin in front of the balloon,
    // which shares its layer.
    marker->localPosition = {0, 0.6f, -0.01f};
    auto* m = marker->AddComponent<SpriteRenderer>();
    m->sprite = "Coin";
    m->size = {1.1f, 1.1f};
    m->sortingLayer = "Front";
    m->sortingOrder = 1;
    auto* spin = marker->AddComponent<SimpleAnimation>();
    spin->kind = AnimationKind::Pulse;
    spin->speed = 2;
    spin->amount = 0.12f;
    auto* pressed = root.AddComponent<Baloon_Pressed>();
    pressed->hit = Burst();
    pressed->coinPart = CoinEffect();
    pressed->coinObject = marker;
  });
  return balloon;
}

// Plain pointers to scene objects, owned by the engine; BuildBalloonPop passes the dim and the
// panel on to the game-over component.
struct ResultPanel {
  GameObject* dim = nullptr;
  GameObject* panel = nullptr;
  Baloon_Score* score = nullptr;
};

ResultPanel BuildResult(Engine& e, GameObject* canvas) {
  ResultPanel r;
  r.dim = ui::Fill(e, canvas, "GameOver", Color{0.1f, 0.1f, 0.2f, 0.55f});
  r.dim->SetActive(false);
  Image* bg = ui::Picture(e, canvas, "GameOverbg", "Panel", At(0.5f, 0.5f, 0, 0, 980, 760));
  bg->type = ImageType::Sliced;
  bg->preserveAspect = false;
  r.panel = bg->gameObject();
  // The panel waits at a fifth of its size, 196 by 152 instead of 980 by 760, so opening it takes
  // both activating it and scaling it up to 1.
  r.panel->localScale = {0.2f, 0.2f, 1};
  r.panel->SetActive(false);
  // The score keeper stays active while its panel waits hidden.
  auto* score = e.CreateObject("BaloonScore")->AddComponent<Baloon_Score>();
  r.score = score;

  // This game's count, large, with a balloon beside it.
  GameObject* current = ui::Group(e, r.panel, "currentObj", At(0.5f, 0.5f, 0, 150, 700, 220));
  ui::Picture(e, current, "CurrentBalloon", kCountBalloon, At(0.5f, 0.5f, -190, 0, 130, 210));
  current->SetActive(false);
  GameObject* best = ui::Group(e, r.panel, "bestObj", At(0.5f, 0.5f, 0, 150, 700, 220));
  ui::Picture(e, best, "BestCrown", "Crown", At(0.5f, 0.5f, -210, 20, 200, 160));
  auto* happy = best->AddComponent<ParticleSystem>();
  happy->loop = false;
  happy->burstCount = 50;
  happy->randomColors = true;
  happy->spread = 360;
  happy->startSpeed = 6;
  best->SetActive(false);
  // The count hangs on the panel itself, not in either group, so it shows whichever group is
  // active. It spans x -90 to 210, clear of the balloon (ends at -125) and the crown (ends at
  // -110).
  score->CurrentScore = ui::Label(e, r.panel, "CurrentScore", "0", At(0.5f, 0.5f, 60, 150, 300, 190), 150, Color::Hex(0xffe066));
  score->BestScore = ui::Label(e, best, "BestScore", "0", At(0.5f, 0.5f, 260, 0, 160, 110), 80);

  GameObject* high = ui::Group(e, r.panel, "HighScoreobj", At(0.5f, 0.5f, -190, -40, 360, 130));
  ui::Picture(e, high, "BestTrophy", "Icon_Trophy", At(0.5f, 0.5f, -80, 0, 120, 120));
  score->HighScore = ui::Label(e, high, "HighScore", "0", At(0.5f, 0.5f, 70, 0, 160, 100), 72);
  high->SetActive(false);
  GameObject* coins = ui::Group(e, r.panel, "CoinsBox", At(0.5f, 0.5f, 190, -40, 360, 130));
  ui::Picture(e, coins, "CoinsIcon", "Icon_Coin", At(0.5f, 0.5f, -80, 0, 110, 110));
  score->CoinsScore = ui::Label(e, coins, "CoinsScore", "0", At(0.5f, 0.5f, 70, 0, 160, 100), 72, Color::Hex(0xffe066));
  // The balloon coins once more, for an advert the child chooses.
  RewardButton(e, r.panel, "BalloonCoinsAgain", 2, At(0.5f, 0.5f, 405, -40, 150, 150));
  score->bestObj = best;
  score->currentObj = current;
  score->HighScoreobj = high;

  // The button callbacks run long after this function returns, so they hold a copied pointer; the
  // engine must outlive the buttons.
  Engine* engine = &e;
  ui::PictureButton(e, r.panel, "ReplayButton", "Icon_Retry", At(0.5f, 0.5f, -170, -250, 240, 240),
                    [engine] { engine->LoadScene("Balloon_Pop"); });
  ui::PictureButton(e, r.panel, "HomeButton", "Icon_Back", At(0.5f, 0.5f, 170, -250, 240, 240),
                    [engine] { engine->LoadScene("MiniGames"); });
  return r;
}

}  // namespace

void BuildBalloonPop(Engine& e) {
  BuildMiniGameCore(e, Color::Hex(0x9fe3ff));
  WorldBackdrop(e, 3);

  // Side walls keep the balloons in view.
  for (float x : {-12.9f, 12.9f}) {
    // Each wall is 1 wide, so the inner faces stand at x -12.4 and 12.4. A balloon from the
    // outermost point, x 9, has its circle's edge at 10.45 and can drift 1.95 before it bounces.
    GameObject* wall = e.CreateObject("Wall");
    wall->localPosition = {x, 0, 0};
    wall->AddComponent<BoxCollider2D>()->size = {1, 30};
  }

  GameObject* handlerObject = e.CreateObject("BaloonHandler");
  auto* h = handlerObject->AddComponent<Baloon_Handler>();
  // This must be in the scene before the first balloon is made, since the balloon builder looks it
  // up with FindFirst.
  handlerObject->AddComponent<BalloonPace>();
  h->Baloon = Balloon();
  // Six names, Balloon_0 to Balloon_5, beside the six colours below; nothing ties the two lengths
  // together, so change both at once.
  for (int i = 0; i < 6; ++i) h->Balonsprite.push_back("Balloon_" + std::to_string(i));
  h->baloonColor = {Color::Hex(0xFF3B3B), Color::Hex(0xFF9A1F), Color::Hex(0xFFD92E),
                    Color::Hex(0x3CC64B), Color::Hex(0x2F8CFF), Color::Hex(0xA05CE6)};
  for (int i = 0; i < 5; ++i) {
    GameObject* p = e.CreateObject("Point" + std::to_string(i + 1), handlerObject);
    // The points are 4.5 apart, at x -9, -4.5, 0, 4.5 and 9. They are local to the handler object,
    // which is given no position of its own here.
    p->localPosition = {-9.0f + 4.5f * static_cast<float>(i), kSpawnY, 0};
    h->Point.emplace_back(p);
  }
  h->baloonBlast = AddSound(e, handlerObject, "BaloonBlast", "pop");
  h->coinPLay = AddSound(e, handlerObject, "CoinPlay", "coin");

  GameObject* canvas = ui::Canvas(e, "Canvas", 10);
  GameObject* scoreBox = ui::Group(e, canvas, "ScoreBox", At(0.5f, 1, 0, -90, 360, 140));
  ui::Picture(e, scoreBox, "ScoreBalloon", kCountBalloon, At(0.5f, 0.5f, -90, 0, 80, 130));
  h->Score = ui::Label(e, scoreBox, "Score", "0", At(0.5f, 0.5f, 60, 0, 200, 120), 96);
  BackButton(e, canvas, "MiniGames");
  WalletBox(e, canvas);
  ResultPanel result = BuildResult(e, canvas);

  // The game-over line, a trigger across the top of the view.
  GameObject* line = e.CreateObject("GameOverLine");
  line->localPosition = {0, kLineY, 0};
  auto* ls = line->AddComponent<SpriteRenderer>();
  ls->sprite = "GameOver_Line";
  ls->size = {25, 0.7f};
  ls->sortingLayer = "Near";
  auto* trigger = line->AddComponent<BoxCollider2D>();
  trigger->size = {25, 0.5f};
  trigger->isTrigger = true;
  auto* over = line->AddComponent<Baloon_GameOver>();
  over->GameOver = result.dim;
  over->GameOverbg = result.panel;
  auto* warn = line->AddComponent<Baloon_Warning>();
  // The warning gets the same height as the line object, so moving kLineY moves the picture, the
  // trigger and the warning together.
  warn->lineY = kLineY;
  warn->line = ls;
  warn->warningSound = AddSound(e, line, "LineWarning", "beep");
  AddPadPointer(e);
}

}  // namespace bb
