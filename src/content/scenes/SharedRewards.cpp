#include "content/scenes/SharedRewards.h"

#include <string>

#include "content/CarCatalogue.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdsManager.h"
#include "game/effects/NotYetAnswer.h"
#include "game/rewards/CarWonCheer.h"
#include "game/rewards/Claimed_Controller.h"
#include "game/rewards/Claimed_Controller1.h"
#include "game/rewards/Claimed_Controller2.h"
#include "game/rewards/Claimed_Controller3.h"
#include "game/rewards/Claimed_Controller4.h"
#include "game/rewards/GifBoxMain_Controller.h"
#include "game/rewards/GifPlayAnimation_Controller.h"
#include "game/rewards/PopupTurn.h"
#include "game/rewards/RandomPopUp_Handler.h"
#include "game/save/Keys.h"
#include "game/shell/RewardVideoAdCaller_CB.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"
#include "platform/SettingsStore.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

namespace {
constexpr int kBoxes = 3;
// Hours between two gift boxes, and until the Normal and Classic cars are won.
constexpr float kGiftHours = 24;
constexpr float kAchievementHours = 48;
constexpr int kAchievementTimerId = 0;
constexpr int kGiftTimerId = 1;

SimpleAnimation* Animate(GameObject* o, AnimationKind kind, float amount, float speed) {
  auto* a = o->AddComponent<SimpleAnimation>();
  a->kind = kind;
  a->amount = amount;
  a->speed = speed;
  return a;
}

void Zero(GameObject* o) { o->localScale = {0, 0, 1}; }

std::vector<std::string> CarPictures() {
  std::vector<std::string> out;
  for (const CarInfo& car : Cars()) out.push_back(car.picture);
  return out;
}

ParticleSystem* Burst(Engine& e, GameObject* parent, const std::string& name) {
  auto* p = e.CreateObject(name, parent)->AddComponent<ParticleSystem>();
  p->playOnAwake = false;
  p->loop = false;
  p->duration = 0.2f;
  p->rateOverTime = 0;
  p->burstCount = 80;
  p->randomColors = true;
  p->startSpeed = 9;
  p->spread = 70;
  p->gravity = {0, -9};
  p->startLifetime = 2;
  p->sortingOrder = 50;
  return p;
}

// The first stage: three wrapped boxes that wobble in turn; a tap picks one.
GameObject* BuildBoxes(Engine& e, GameObject* canvas, GiftBox& g, GameObject* giftTimer) {
  GameObject* root = ui::PopupPanel(e, canvas, "GiftBoxes", {1500, 760});
  GameObject* panel = root->FindChild("GiftBoxes_Panel");
  g.chooser = root->AddComponent<GifPlayAnimation_Controller>();
  g.chooser->GifTimerCall = giftTimer;
  ui::Picture(e, panel, "GiftBoxesIcon", "Icon_Gift", At(0.5f, 1, 0, -20, 200, 200));
  for (int i = 0; i < kBoxes; ++i) {
    GifPlayAnimation_Controller* chooser = g.chooser;
    Button* box = ui::PictureButton(e, panel, "GiftBox" + std::to_string(i), "Gift_Box_" + std::to_string(i),
                                    At(0.5f, 0.5f, -440.0f + 440.0f * static_cast<float>(i), -70, 360, 360),
                                    [chooser, i] { chooser->SelectedGif(i); });
    auto* wobble = Animate(box->gameObject(), AnimationKind::Swing, 7, 1.8f);
    wobble->SetEnabled(false);
    g.chooser->BoxAnimate.emplace_back(wobble);
  }
  // A way out without a box: the shared close of the offer pop-ups.
  ui::PictureButton(e, panel, "GiftBoxesClose", "Icon_Close", At(1, 1, -10, -10, 170, 170), [root] {
    root->SetActive(false);
    if (RandomPopUp_Handler::instance) RandomPopUp_Handler::instance->CommonCross();
  });
  return root;
}

// The second stage: the chosen box opens, the prize jumps out, then the claim
// button (an advert the child chooses) and later the no-thanks button grow in.
GameObject* BuildOpenBox(Engine& e, GameObject* canvas, GiftBox& g) {
  GameObject* root = ui::Fill(e, canvas, "GiftOpen", Color{0.05f, 0.08f, 0.15f, 0.6f});
  root->tag = kPopupTag;
  auto* prize = root->AddComponent<GifBoxMain_Controller>();
  g.prize = prize;
  prize->VehicleSprite = CarPictures();
  prize->GifCrossObject = root;
  Image* frame = ui::Picture(e, root, "GiftOpenFrame", "Panel", At(0.5f, 0.5f, 0, 0, 1200, 1000));
  frame->preserveAspect = false;
  frame->type = ImageType::Sliced;
  GameObject* bg = frame->gameObject();
  Zero(bg);  // scaled in when a box is chosen
  prize->GifCrossObjectbg = bg;

  GameObject* confetti = ui::Picture(e, bg, "GiftConfetti", "Confetti", At(0.5f, 0.5f, 0, 120, 900, 600))->gameObject();
  confetti->GetComponent<Image>()->raycastTarget = false;
  Animate(confetti, AnimationKind::Pulse, 0.12f, 1.4f);
  prize->confeti = confetti;

  GameObject* holder = ui::Group(e, bg, "GiftBoxController", At(0.5f, 0.5f, 0, 110, 400, 400));
  prize->boxController = holder;
  Image* body = ui::Picture(e, holder, "GiftBody", "Gift_Body_0", At(0.5f, 0.5f, 0, -120, 420, 420));
  // Hinged at the bottom corner of its left end, on the box's top left; it
  // swings back past upright, so it leans beside the prize instead of across it.
  Image* lid = ui::Picture(e, holder, "GiftLid", "Gift_Lid_0", At(0.5f, 0.5f, -194, -73, 420, 210));
  lid->GetComponent<RectTransform>()->pivot = {0.04f, 0.047f};
  prize->Animatorplay = Animate(lid->gameObject(), AnimationKind::Tip, 105, 1.6f);
  prize->Animatorplay->SetEnabled(false);
  prize->cover = lid;
  prize->box = body;
  for (int i = 0; i < kBoxes; ++i) {
    prize->coverSprite.push_back("Gift_Lid_" + std::to_string(i));
    prize->boxSprite.push_back("Gift_Body_" + std::to_string(i));
  }

  // The prize sits in the box and jumps up to where `carposition` is; it is
  // drawn 1.6 times its picture's size.
  GameObject* stage = ui::Group(e, bg, "GiftPrizeStage", At(0.5f, 0.5f, 0, 150, 400, 300));
  stage->localScale = {1.6f, 1.6f, 1};
  prize->carposition = ui::Group(e, stage, "GiftPrizeTop", At(0.5f, 0.5f, 0, 30, 10, 10));
  Image* car = WholeCarPicture(e, stage, "GiftPrize", At(0.5f, 0.5f, 0, -60, 256, 128));
  Zero(car->gameObject());
  prize->Vehicle = car;
  GameObject* cash = ui::Group(e, stage, "GiftCash", At(0.5f, 0.5f, 0, -60, 220, 70));
  ui::Picture(e, cash, "GiftCashCoin", "Icon_Coin", At(0, 0.5f, 55, 0, 64, 64));  // beside the amount, clear of the open lid
  prize->Cashtext = ui::Label(e, cash, "GiftCashText", "+500", At(0.5f, 0.5f, 30, 0, 160, 64), 48, Color::Hex(0xffe066));
  Zero(cash);
  prize->Cash = cash;
  prize->startPoint = ui::Group(e, stage, "GiftPrizeStart", At(0.5f, 0.5f, 0, -60, 10, 10));

  prize->BoxopenSound = AddSound(e, root, "GiftOpenSound", "whoosh")->gameObject();
  prize->BoxopenSound->GetComponent<AudioSource>()->playOnAwake = true;
  prize->AudioSourceSound = AddSound(e, root, "GiftMusic", "fanfare")->gameObject();
  prize->AudioSourceSound->GetComponent<AudioSource>()->playOnAwake = true;
  prize->clainbtnSound = AddSound(e, root, "GiftClaimSound", "cheer");
  prize->Celebration = Burst(e, root, "GiftCelebration");

  // Claim: a rewarded advert first; offline, the gift is given all the same.
  Button* claim = ui::PictureButton(e, bg, "GiftClaim", "Icon_Ad", At(0.5f, 0, 150, 130, 260, 260));
  auto* ad = claim->gameObject()->AddComponent<RewardVideoAdCaller_CB>();
  ad->RewardInteger = 10;
  ad->OnWatchVideoFailed.push_back([prize] { prize->OnClickClaimGif(); });
  claim->AddListener([ad] { ad->CallRewardedVideo(); });
  ui::Picture(e, claim->gameObject(), "GiftClaimGift", "Icon_Gift", At(0, 1, 10, -10, 120, 120))->raycastTarget = false;
  auto* tease = claim->gameObject()->AddComponent<TweenAnimation>();
  tease->autoPlay = false;
  tease->useFrom = false;
  tease->to = {1, 1, 1};
  tease->duration = 0.45f;
  tease->loops = -1;
  tease->loopType = LoopType::Yoyo;
  tease->ease = Ease::InOutSine;
  Zero(claim->gameObject());
  claim->gameObject()->SetActive(false);
  prize->clainbtn = claim->gameObject();

  Button* no = ui::PictureButton(e, bg, "GiftNoThanks", "Icon_Close", At(0.5f, 0, -200, 130, 190, 190),
                                 [prize] { prize->NoThankx(); });
  Zero(no->gameObject());
  prize->noThankx = no->gameObject();
  return root;
}
}  // namespace

GiftBox BuildGiftBox(Engine& e, GameObject* canvas, GameObject* giftTimer) {
  GiftBox g;
  g.boxes = BuildBoxes(e, canvas, g, giftTimer);
  g.open = BuildOpenBox(e, canvas, g);
  g.chooser->gifopen = g.open;
  g.chooser->gifopenbg = g.prize->GifCrossObjectbg;
  g.boxes->SetActive(false);
  g.open->SetActive(false);
  return g;
}

Claimed_Controller1* BuildGiftTimer(Engine& e, GameObject* parent, ui::Place place, GameObject* boxes) {
  GameObject* root = ui::Group(e, parent, "GiftTimer", place);
  root->SetActive(false);  // filled in first, then shown
  auto* timer = root->AddComponent<Claimed_Controller1>();
  timer->ID = kGiftTimerId;
  timer->TotalTimeInHours = kGiftHours;
  Image* back = ui::Picture(e, root, "GiftButtonBack", "Star", At(0.5f, 0.5f, 0, 20, place.size.x * 1.3f, place.size.x * 1.3f));
  Button* gift = ui::PictureButton(e, root, "GiftButton", "Icon_Gift", At(0.5f, 0.5f, 0, 20, place.size.x * 0.9f, place.size.x * 0.9f),
                                   [boxes] { boxes->SetActive(true); });
  Animate(gift->gameObject(), AnimationKind::Pulse, 0.06f, 1.1f);
  timer->UiButton = {gift};
  timer->Back = {back};
  timer->Cover = {gift->gameObject()->GetComponent<Image>()};
  GameObject* count = ui::Group(e, root, "GiftCountdown", At(0.5f, 0, 0, 20, place.size.x * 1.6f, 56));
  count->SetActive(false);
  timer->rewardText = count;
  timer->timerText = ui::Label(e, count, "GiftTimerText", "", At(0.5f, 0.5f, 0, 0, place.size.x * 1.6f, 56), 44);
  root->SetActive(true);
  return timer;
}

RandomPopUp_Handler* BuildOfferPopups(Engine& e, GameObject* canvas, GameObject* giftBoxes, std::function<void()> rate) {
  GameObject* hostObject = ui::Group(e, canvas, "OfferPopups", At(0.5f, 0.5f, 0, 0, 10, 10));
  hostObject->SetActive(false);
  auto* host = hostObject->AddComponent<RandomPopUp_Handler>();
  // The rating pop-up: five stars and a heart; its close is the shared close.
  GameObject* popup = ui::PopupPanel(e, canvas, "RateUsOffer", {1000, 620});
  GameObject* panel = popup->FindChild("RateUsOffer_Panel");
  ui::Picture(e, panel, "RateUsHeart", "Icon_Heart", At(0.5f, 1, 0, -40, 200, 200));
  for (int i = 0; i < 5; ++i) {
    GameObject* star = ui::Picture(e, panel, "RateUsStar" + std::to_string(i), "Star",
                                   At(0.5f, 0.5f, -320.0f + 160.0f * static_cast<float>(i), 20, 150, 150))
                           ->gameObject();
    Animate(star, AnimationKind::Pulse, 0.08f, 0.9f + 0.1f * static_cast<float>(i));
    // A star pressed shakes and shows the heart to press.
    AnswerNotYet(e, star)->whyNow = [panel] { return panel->FindChild("RateUsNow"); };
  }
  ui::PictureButton(e, panel, "RateUsClose", "Icon_Close", At(1, 1, -10, -10, 170, 170), [popup, host] {
    popup->SetActive(false);
    host->CommonCross();
  });
  if (rate)
    ui::PictureButton(e, panel, "RateUsNow", "Icon_Rate", At(0.5f, 0, 0, 30, 190, 190), [popup, rate] {
      popup->SetActive(false);
      rate();
    });
  popup->SetActive(false);
  host->RateUs = popup;
  host->GifBox = giftBoxes;
  host->RandomPopup = {popup, giftBoxes};
  hostObject->SetActive(true);
  return host;
}

GameObject* BuildAchievementTimer(Engine& e, GameObject* canvas, ui::Place place) {
  // The celebration: a trophy, a car of each won category, confetti.
  GameObject* pop = ui::PopupPanel(e, canvas, "AchievementPop", {1200, 760});
  GameObject* panel = pop->FindChild("AchievementPop_Panel");
  Animate(ui::Picture(e, panel, "AchievementConfetti", "Confetti", At(0.5f, 0.5f, 0, 60, 1000, 560))->gameObject(),
          AnimationKind::Pulse, 0.1f, 1.3f)
      ->gameObject()
      ->GetComponent<Image>()
      ->raycastTarget = false;
  ui::Picture(e, panel, "AchievementTrophy", "Icon_Trophy", At(0.5f, 1, 0, -40, 240, 240));
  const int shownCars[] = {CategoryRange(CarCategory::Normal).first + 4, CategoryRange(CarCategory::Classic).first + 2};
  for (int i = 0; i < 2; ++i) {
    GameObject* car = ui::Picture(e, panel, "AchievementCar" + std::to_string(i),
                                  Cars()[static_cast<std::size_t>(shownCars[i])].picture,
                                  At(0.5f, 0.5f, -260.0f + 520.0f * static_cast<float>(i), -60, 420, 210))
                          ->gameObject();
    Animate(car, AnimationKind::Swing, 4, 1.2f);
  }
  pop->SetActive(false);

  GameObject* badge = ui::Group(e, canvas, "AchievementTimer", place);
  badge->SetActive(false);
  auto* timer = badge->AddComponent<Claimed_Controller>();
  timer->ID = kAchievementTimerId;
  timer->TotalTimeInHours = kAchievementHours;
  timer->CelebrationPop = pop;
  GameObject* trophy =
      ui::Picture(e, badge, "AchievementBadge", "Icon_Trophy", At(0.5f, 0.5f, 0, 20, place.size.x, place.size.x))->gameObject();
  timer->timerText = ui::Label(e, badge, "AchievementTimerText", "", At(0.5f, 0, 0, 0, place.size.x * 1.6f, 52), 42);
  // Still counting: pressed, the trophy shakes and its clock hops.
  AnswerNotYet(e, trophy, nullptr, timer->timerText->gameObject());
  ui::PictureButton(e, panel, "AchievementClose", "Icon_Next", At(0.5f, 0, 0, 40, 220, 220),
                    [timer] { timer->OnChechCross(); });
  badge->SetActive(true);
  return badge;
}

// The won car's moment, over everything but the parental gate: a dim that
// holds the screen's taps while it lasts, a burst of confetti behind the car
// (wheels and all) and the cheer.
CarWonCheer* BuildCarWonCheer(Engine& e) {
  if (auto* shown = e.FindFirst<CarWonCheer>(true)) return shown;
  GameObject* canvas = ui::Canvas(e, "CarWonCanvas", 45);
  auto* cheer = canvas->AddComponent<CarWonCheer>();
  GameObject* dim = ui::Fill(e, canvas, "CarWon", Color{0.05f, 0.06f, 0.16f, 0.6f});
  Image* burst = ui::Picture(e, dim, "CarWonBurst", "Confetti", At(0.5f, 0.5f, 0, 40, 1300, 820));
  burst->raycastTarget = false;
  auto* spin = burst->gameObject()->AddComponent<SimpleAnimation>();
  spin->kind = AnimationKind::Pulse;
  spin->amount = 0.08f;
  spin->unscaledTime = true;
  cheer->car = WholeCarPicture(e, dim, "CarWonCar", At(0.5f, 0.5f, 0, 0, 760, 380));
  auto* confetti = dim->AddComponent<ParticleSystem>();
  confetti->playOnAwake = false;
  confetti->loop = false;
  confetti->burstCount = 120;
  confetti->randomColors = true;
  confetti->spread = 360;
  confetti->startSpeed = 8;
  cheer->confetti = confetti;
  cheer->cheer = AddSound(e, canvas, "CarWonCheerSound", "cheer");
  cheer->overlay = dim;
  dim->SetActive(false);
  return cheer;
}

namespace {
// Adds the button at `path` under `popup` (if there is one) to the back key's list.
void AddCloseOf(RewardPopups& out, GameObject* popup, const std::string& path) {
  if (GameObject* o = popup ? popup->FindChild(path) : nullptr)
    if (auto* b = o->GetComponent<Button>()) out.closes.push_back(b);
}

// The trophy badge, the gift button and the gift box (in `gift`), with the
// back key's list of their closes.
RewardPopups AddGiftAndTrophy(Engine& e, GameObject* canvas, ui::Place giftButton, ui::Place trophyBadge,
                              GiftBox& gift) {
  BuildCarWonCheer(e);
  BuildAchievementTimer(e, canvas, trophyBadge);
  GameObject* timerSlot = ui::Group(e, canvas, "GiftTimerSlot", {{0.5f, 0.5f}, {0, 0}, {1, 1}});
  gift = BuildGiftBox(e, canvas, nullptr);
  Claimed_Controller1* timer = BuildGiftTimer(e, timerSlot, giftButton, gift.boxes);
  timerSlot->GetComponent<RectTransform>()->Stretch();
  gift.chooser->GifTimerCall = timer->gameObject();
  RewardPopups out;
  out.giftOpen = gift.open;
  AddCloseOf(out, canvas->FindChild("AchievementPop"), "AchievementPop_Panel/AchievementClose");
  return out;
}
}  // namespace

RewardPopups AddRewardPanels(Engine& e, GameObject* canvas, ui::Place giftButton, ui::Place trophyBadge,
                             std::function<void()> rate) {
  GiftBox gift;
  RewardPopups out = AddGiftAndTrophy(e, canvas, giftButton, trophyBadge, gift);
  RandomPopUp_Handler* host = BuildOfferPopups(e, canvas, gift.boxes, std::move(rate));
  AddCloseOf(out, host->RateUs.get(), "RateUsOffer_Panel/RateUsClose");
  AddCloseOf(out, gift.boxes, "GiftBoxes_Panel/GiftBoxesClose");
  return out;
}

RewardPopups AddMenuRewardPanels(Engine& e, GameObject* canvas) {
  // The back button sits at x 130 on these screens; the two follow it.
  const ui::Place giftButton = At(0, 1, 370, -130, 170, 170);
  const ui::Place trophyBadge = At(0, 1, 610, -130, 170, 170);
  GiftBox gift;
  RewardPopups out = AddGiftAndTrophy(e, canvas, giftButton, trophyBadge, gift);
  AddCloseOf(out, gift.boxes, "GiftBoxes_Panel/GiftBoxesClose");
  return out;
}

Button* RewardButton(Engine& e, GameObject* parent, const std::string& name, int kind, ui::Place place) {
  Button* b = ui::PictureButton(e, parent, name, "Icon_Ad", place);
  auto* caller = b->gameObject()->AddComponent<RewardVideoAdCaller_CB>();
  caller->RewardInteger = kind;
  b->AddListener([caller] { caller->CallRewardedVideo(); });
  AnswerWithoutAdvert(e, b, caller);
  // The sparkle: a gentle pulse, removed by the rewards that use the button up.
  Animate(b->gameObject(), AnimationKind::Pulse, 0.07f, 1.2f);
  return b;
}

void AnswerWithoutAdvert(Engine& e, Button* button, RewardVideoAdCaller_CB* caller) {
  // Offline the caller reports a failed advert: the child gets the reward.
  Ref<RewardVideoAdCaller_CB> c = caller;
  caller->OnWatchVideoFailed.push_back([c] { if (c) c->VideoWatches(); });
  AnswerNotYet(e, button->gameObject())->unlessUsable = button;
}

namespace {
// A resting button is dimmed and shows its countdown; a ready one neither.
class CooldownLook : public Component {
 public:
  Ref<Button> button;
  Ref<GameObject> countdown;
  void LateUpdate() override {
    const bool resting = button && !button->enabled();
    if (auto* image = button ? button->GetComponent<Image>() : nullptr) image->color.a = resting ? 0.5f : 1;
    SetShown(countdown, resting);
  }
};

CooldownTimer* AddCooldownTimer(GameObject* o, int timer) {
  switch (timer) {
    case 2:
      return o->AddComponent<Claimed_Controller2>();
    case 3:
      return o->AddComponent<Claimed_Controller3>();
    default:
      return o->AddComponent<Claimed_Controller4>();
  }
}
}  // namespace

Button* CooldownRewardButton(Engine& e, GameObject* parent, const std::string& name, int kind, ui::Place place,
                             int timer, float hours) {
  Button* b = RewardButton(e, parent, name, kind, place);
  GameObject* o = b->gameObject();
  CooldownTimer* rest = AddCooldownTimer(o, timer);
  rest->ID = timer;
  rest->TotalTimeInHours = hours;
  rest->UiButton = b;
  rest->timerText = ui::Label(e, o, name + "Countdown", "", At(0.5f, 0, 0, -30, place.size.x * 1.5f, 56), 44);
  auto* look = o->AddComponent<CooldownLook>();
  look->button = b;
  look->countdown = rest->timerText->gameObject();
  o->GetComponent<NotYetAnswer>()->why = look->countdown;  // pressed while resting, its countdown hops
  // Resting from the start when it rested before: its first tick is a second away.
  if (e.prefs().GetInt(keys::TimeStartOf(timer)) == 1) b->SetEnabled(false);
  Ref<CooldownTimer> r = rest;
  Ref<Button> self = b;
  o->GetComponent<RewardVideoAdCaller_CB>()->OnWatchVideoSuccess.push_back([r, self] {
    if (r) r->StartTime();
    if (self) self->SetEnabled(false);
  });
  return b;
}

}  // namespace bb
