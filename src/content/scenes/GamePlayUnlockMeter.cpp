// The gameplay scene's unlock meter: the next car to win, its progress bar
// and percentage, the buttons that follow, the map of the next race and the
// division's markers; and the division strip it shares with the results.
#include "content/CarCatalogue.h"
#include "content/UiKit.h"
#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSounds.h"
#include "game/garage/Percentage_Controller.h"
#include "game/tracks/MapUnlock_Division.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

namespace {
// The frame is scaled to 0.7 when the meter shows: everything in it is laid
// out 1/0.7 as large as it appears.
constexpr float kUp = 1 / 0.7f;

Button* MeterButton(Engine& e, GameObject* frame, const std::string& name, const std::string& sprite, Vec2 at, Vec2 size) {
  Button* b = ui::PictureButton(e, frame, name, sprite, At(0.5f, 0.5f, at.x, at.y, size.x, size.y));
  b->GetComponent<Image>()->preserveAspect = false;
  b->gameObject()->SetActive(false);
  return b;
}

// Reward kinds paid by the meter's advert buttons.
constexpr int kStepReward = 11;
constexpr int kClaimReward = 12;

// A meter button that plays a rewarded advert: the green button with the
// advert picture in its corner, so the child sees an advert comes first.
Button* MeterAdvertButton(Engine& e, GameObject* frame, const std::string& name, int kind, Vec2 at, Vec2 size) {
  Button* b = RewardButton(e, frame, name, kind, At(0.5f, 0.5f, at.x, at.y, size.x, size.y));
  auto* face = b->GetComponent<Image>();
  face->sprite = "Button_Green";
  face->preserveAspect = false;
  // The advert badge sits inside the button's corner, well below the bar and its percentage.
  ui::Picture(e, b->gameObject(), name + "Advert", "Icon_Ad", At(1, 1, -40, -40, 130, 130))->raycastTarget = false;
  // The sparkle rocks instead of pulsing: the meter's own tween scales the button.
  if (auto* shine = b->GetComponent<SimpleAnimation>()) {
    shine->kind = AnimationKind::Swing;
    shine->amount = 3;
  }
  b->gameObject()->SetActive(false);
  return b;
}

void Beckon(GameObject* o, float amount) {
  auto* t = o->AddComponent<TweenAnimation>();
  t->kind = PreparedTween::Scale;
  t->from = {1, 1, 1};
  t->to = {1 + amount, 1 + amount, 1};
  t->duration = 0.6f;
  t->ease = Ease::InOutSine;
  t->loops = -1;
  t->loopType = LoopType::Yoyo;
}
}  // namespace

void BuildDivisionStrip(Engine& e, GameObject* parent, const std::string& prefix, ui::Place place,
                        MapUnlock_Division* source) {
  DivisionView v = BuildDivisionView(e, parent, prefix, place);
  auto* mirror = v.root->AddComponent<DivisionMirror>();
  mirror->source = source;
  mirror->icon = v.icon;
  for (std::size_t r = 0; r < v.rows.size(); ++r) {
    mirror->rows.emplace_back(v.rows[r]);
    mirror->markers.emplace_back(v.markers[r].begin(), v.markers[r].end());
  }
}

GameObject* BuildUnlockMeter(Engine& e, GameObject* canvas, MapUnlock_Division* division) {
  BuildCarWonCheer(e);
  GameObject* root = ui::Fill(e, canvas, "UnlockMeter", Color{0.05f, 0.08f, 0.15f, 0.55f});
  auto* meter = root->AddComponent<Percentage_Controller>();
  meter->percentageObject = root;
  for (const CarInfo& car : Cars()) meter->VehicleSprite.push_back(car.picture);

  Image* frameImage = ui::Picture(e, root, "MeterFrame", "Panel", At(0.5f, 0.5f, 0, 0, 1500, 1120));
  frameImage->preserveAspect = false;
  frameImage->type = ImageType::Sliced;
  frameImage->SetEnabled(false);  // switched on when the meter advances
  GameObject* frame = frameImage->gameObject();
  frame->localScale = {0.3f, 0.3f, 1};
  meter->percentagebg = frame;

  // The car to win, shown large at its picture's own size.
  GameObject* stage = ui::Group(e, frame, "MeterStage", At(0.5f, 0.5f, 0, 230, 256, 128));
  stage->localScale = {2.2f, 2.2f, 1};
  Image* car = WholeCarPicture(e, stage, "MeterCar", At(0.5f, 0.5f, 0, 0, 256, 128));
  car->sprite = Cars()[3].picture;
  meter->precntangeVehicles = car;
  ui::Picture(e, frame, "MeterGift", "Icon_Gift", At(0.5f, 0.5f, -560, 380, 200, 200))->raycastTarget = false;

  // The bar and the percentage.
  Image* back = ui::Picture(e, frame, "MeterBarBack", "Bar_Back", At(0.5f, 0.5f, 0, -50, 1100, 110));
  back->preserveAspect = false;
  meter->fillBgImage = back->gameObject();
  Image* fill = ui::Picture(e, frame, "MeterBarFill", "Bar_Fill", At(0.5f, 0.5f, 0, -50, 1100, 110));
  fill->preserveAspect = false;
  fill->type = ImageType::Filled;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  meter->FillImage = fill;
  meter->PercentageCountText = ui::Label(e, frame, "MeterPercent", "0 %", At(0.5f, 0.5f, 0, -50, 500, 110), 90);

  // The buttons, shown by the meter's routine. Sizes are as they appear x 1/0.7.
  // A further step and the claim are each a rewarded advert the child
  // chooses (reward kinds 11 and 12); with no connection the meter does the
  // step all the same (as every reward button does), so a child offline is
  // never left with only give-up.
  Ref<Percentage_Controller> m = meter;
  Button* increase = MeterAdvertButton(e, frame, "MeterIncrease", kStepReward, {-280, -370}, {470, 330});
  ui::Label(e, increase->gameObject(), "MeterIncreaseText", "+25", At(0.5f, 0.5f, 40, 0, 300, 200), 120);
  ui::Picture(e, increase->gameObject(), "MeterIncreaseStar", "Star", At(0.5f, 0.5f, -150, 0, 130, 130))->raycastTarget = false;
  Beckon(increase->gameObject(), 0.06f);
  meter->GetincreaseHealthBtn = increase->gameObject();
  Button* noThanks = MeterButton(e, frame, "MeterNoThanks", "Icon_Next", {330, -370}, {330, 330});
  noThanks->gameObject()->localScale = {0, 0, 1};
  meter->noThankxbtn = noThanks->gameObject();
  Button* claim = MeterAdvertButton(e, frame, "MeterClaim", kClaimReward, {-160, -370}, {560, 340});
  ui::Picture(e, claim->gameObject(), "MeterClaimIcon", "Icon_Check", At(0.5f, 0.5f, 0, 0, 240, 240))->raycastTarget = false;
  Beckon(claim->gameObject(), 0.1f);
  meter->claimBtn = claim->gameObject();
  Button* giveUp = MeterButton(e, frame, "MeterGiveUp", "Icon_Close", {360, -370}, {230 * kUp, 230 * kUp});
  giveUp->gameObject()->localScale = {0, 0, 1};
  meter->loseBtn = giveUp->gameObject();
  noThanks->AddListener([m] { if (m) m->OnClickNoYaLoseOrder(); });
  giveUp->AddListener([m] { if (m) m->OnClickStaticLoseOrder(); });

  // Sounds and the burst at 100 percent.
  meter->processComlete = AddSound(e, root, "MeterStep", "pop");
  meter->CarUnlockSound = AddSound(e, root, "MeterUnlocked", "fanfare");
  auto* burst = ui::Group(e, frame, "MeterBurst", At(0.5f, 0.5f, 0, 230, 10, 10))->AddComponent<ParticleSystem>();
  burst->playOnAwake = false;
  burst->loop = false;
  burst->burstCount = 90;
  burst->randomColors = true;
  burst->spread = 360;
  burst->startSpeed = 8;
  meter->CarUnlockeffect = burst;

  // Where the career goes on: the next race's map and the division's markers.
  Image* next = ui::Picture(e, frame, "NextMapIcon", "MapIcon_City", At(0.5f, 0.5f, 580, 380, 220, 220));
  next->raycastTarget = false;
  frame->AddComponent<NextMapIcon>()->icon = next;
  BuildDivisionStrip(e, frame, "Meter", At(0.5f, 0.5f, 20, 420, 700, 90), division);
  root->SetActive(false);
  return root;
}

}  // namespace bb
