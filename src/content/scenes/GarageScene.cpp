// The garage ("Car_Selection"): all 78 cars in one scrolling list, grouped by
// category behind a picture header, each with its lock and price tag; the
// wallet, the back button, the pop-ups and the loading overlay.
#include <array>
#include <string>

#include "content/CarCatalogue.h"
#include "content/Scenes.h"
#include "content/UiKit.h"
#include "content/scenes/GarageUi.h"
#include "content/scenes/MenuComponents.h"
#include "content/scenes/SharedBackKey.h"
#include "content/scenes/SharedButtons.h"
#include "content/scenes/SharedCarPicture.h"
#include "content/scenes/SharedRewards.h"
#include "content/scenes/SharedSceneCores.h"
#include "game/effects/NotYetAnswer.h"
#include "game/garage/Car_Selection.h"
#include "game/garage/Car_UnlockNormal.h"
#include "game/garage/randomCarEnableBtn.h"
#include "platform/Animation.h"
#include "platform/AudioSource.h"
#include "platform/Particles.h"
#include "platform/ScrollRect.h"

namespace bb {

using ui::At;

namespace {

// The list's width makes its first-visit glide (to -10079 and back to
// 10236.34) run from its start nearly to its end.
constexpr float kCell = 250;
constexpr float kListWidth = 22392.68f;
// Half of 22392.68 less 960 is 10236.34, the far end of the glide. It puts the list's left edge
// 960 left of the view's centre, the left edge of a 1920 wide view.
constexpr float kListStart = kListWidth / 2 - 960;
// What the cells leave over, split between both ends. With 78 cars and 11 headers, 89 cells take
// 22250, which leaves 71.34 on each side. More cells than the width can hold would make it
// negative.
constexpr float kMargin = (kListWidth - kCell * (kCarCount + kCarCategoryCount)) / 2;

// Indexed by the CarCategory value, so the order has to follow the enum. A category without an
// entry would get 0, which is black.
constexpr std::array<unsigned, kCarCategoryCount> kCategoryColour = {
    0x4fc3f7, 0xffb74d, 0xef5350, 0x9ccc65, 0xffd54f, 0xba68c8, 0xf48fb1, 0x5c6bc0, 0x81c784, 0xa1887f, 0xff8a80};

void OnClick(Button* b, std::function<void()> f) {
  if (b) b->AddListener(std::move(f));
}

// A category header: the category's colour, its first car large, and for the
// two categories that a timer can open, their tags.
GameObject* Header(Engine& e, GameObject* list, CarCategory c, float x, GameObject*& lockTag, GameObject*& giftTag) {
  int i = static_cast<int>(c);
  std::string key = CategoryKey(c);
  GameObject* cell = ui::Group(e, list, "Category_" + key, At(0, 0.5f, x, 0, kCell, 720));
  Image* card = ui::Picture(e, cell, "CategoryCard_" + key, "Panel", At(0.5f, 0.5f, 0, 0, 230, 660),
                            Color::Hex(kCategoryColour[static_cast<std::size_t>(i)]));
  card->preserveAspect = false;
  card->type = ImageType::Sliced;
  card->raycastTarget = false;
  const CarInfo& first = Cars()[static_cast<std::size_t>(CategoryRange(c).first)];
  Image* car = WholeCarPicture(e, cell, "CategoryCar_" + key, At(0.5f, 0.5f, 0, 150, 220, 110));
  car->sprite = first.picture;
  auto* sway = car->gameObject()->AddComponent<SimpleAnimation>();
  sway->kind = AnimationKind::Swing;
  sway->amount = 4;
  ui::Label(e, cell, "CategoryName_" + key, CategoryName(c), At(0.5f, 0.5f, 0, 20, 220, 60), 36);
  Text* count = ui::Label(e, cell, "CategoryCount_" + key,
                          std::to_string(CategoryRange(c).second - CategoryRange(c).first + 1),
                          At(0.5f, 0.5f, 0, -80, 200, 90), 72, Color::Hex(0xfff59d));
  count->raycastTarget = false;
  lockTag = giftTag = nullptr;
  if (c == CarCategory::Normal || c == CarCategory::Classic) {
    lockTag = ui::Picture(e, cell, "CategoryLock_" + key, "Icon_Lock", At(0.5f, 0.5f, -55, -220, 100, 100))->gameObject();
    giftTag = ui::Picture(e, cell, "CategoryGift_" + key, "Icon_Gift", At(0.5f, 0.5f, 55, -220, 100, 100))->gameObject();
    // Pressed, the lock points at the trophy timer that opens the category,
    // the gift at the gift box that may bring one of its cars.
    Engine* engine = &e;
    AnswerNotYet(e, lockTag)->whyNow = [engine] { return engine->Find("AchievementBadge"); };
    AnswerNotYet(e, giftTag)->whyNow = [engine] { return engine->Find("GiftButton"); };
  }
  return cell;
}

// The parts of a cell that the garage changes later; BuildCarSelection files them in the garage's
// lists.
struct CarCell {
  Button* button = nullptr;
  GameObject* lock = nullptr;
  Image* price = nullptr;
};

CarCell Car(Engine& e, GameObject* list, const CarInfo& car, float x, Car_Selection* garage) {
  std::string n = std::to_string(car.index);
  GameObject* cell = ui::Group(e, list, "CarCell" + n, At(0, 0.5f, x, 0, kCell, 720));
  CarCell out;
  Image* card = ui::Picture(e, cell, "Car" + n, "Panel", At(0.5f, 0.5f, 0, 110, 240, 280),
                            Color::Hex(kCategoryColour[static_cast<std::size_t>(car.category)]));
  card->preserveAspect = false;
  card->type = ImageType::Sliced;
  out.button = card->gameObject()->AddComponent<Button>();
  out.button->interactable = false;  // until the car is unlocked
  // The whole car, wheels and all, as it will drive.
  Image* picture = WholeCarPicture(e, card->gameObject(), "CarPicture" + n, At(0.5f, 0.5f, 0, 0, 236, 118));
  picture->sprite = car.picture;
  out.lock = ui::Picture(e, cell, "Lock" + n, "Icon_Lock", At(0.5f, 0.5f, 70, 215, 100, 100))->gameObject();
  out.lock->GetComponent<Image>()->raycastTarget = false;

  // The price tag is the buy control; it turns into the purchased mark.
  out.price = ui::Picture(e, cell, "Price" + n, "Button_Orange", At(0.5f, 0.5f, 0, -130, 236, 150));
  out.price->preserveAspect = false;
  auto* buy = out.price->gameObject()->AddComponent<Button>();
  GameObject* amount = ui::Group(e, out.price->gameObject(), "PriceAmount" + n, At(0.5f, 0.5f, 0, 0, 236, 150));
  ui::Picture(e, amount, "PriceCoin" + n, "Icon_Coin", At(0.5f, 0.5f, -70, 0, 80, 80))->raycastTarget = false;
  ui::Label(e, amount, "PriceText" + n, std::to_string(car.price), At(0.5f, 0.5f, 30, 0, 140, 80), 48);
  auto* tag = out.price->gameObject()->AddComponent<PriceTagView>();
  tag->purchased = garage->purchased;
  tag->price = amount;
  Ref<Car_Selection> g = garage;
  int number = car.index + 1;
  // The tag buys the car; once it shows the owned tick it chooses the car, as the card does.
  Ref<Image> price = out.price;
  OnClick(buy, [g, number, price] {
    if (!g) return;
    if (price && price->sprite == g->purchased)
      g->CheckLoadGamePlay(number);
    else
      g->BuyACars(number);
  });
  OnClick(out.button, [g, number] { if (g) g->CheckLoadGamePlay(number); });
  // A locked car's card: its lock shakes and its price tag hops.
  AnswerNotYet(e, card->gameObject(), out.lock, out.price->gameObject())->unlessUsable = out.button;
  return out;
}

}  // namespace

// Sets up the garage component first, then walks the catalogue once to lay out the list and fill
// the garage's lists, and last adds the top row, the pop-ups and the back key, which need the
// finished garage.
void BuildCarSelection(Engine& e) {
  GameObject* canvas = BuildMenuCore(e, 2);
  GameObject* screen = e.CreateObject("CarSelection");
  auto* garage = screen->AddComponent<Car_Selection>();
  garage->SceneString = {"Map_Selection"};
  garage->purchased = "Icon_Check";
  screen->AddComponent<AudioSource>()->clip = "car_arrive";

  // The scrolling list: headers and cars in catalogue order.
  GameObject* view = ui::Group(e, canvas, "CarList", At(0.5f, 0.5f, 0, -40, 1920, 760));
  view->GetComponent<RectTransform>()->SetAnchors({0, 0.5f}, {1, 0.5f});
  // With the anchors at both sides, a width of 0 means no difference from the parent, so the view
  // is as wide as the canvas instead of the 1920 given above. The height stays 760.
  view->GetComponent<RectTransform>()->sizeDelta = {0, 760};
  view->AddComponent<Image>()->color = Color::Clear();
  GameObject* list = ui::Group(e, view, "CarContent", At(0.5f, 0.5f, kListStart, 0, kListWidth, 720));
  view->AddComponent<ScrollRect>()->content = list->GetComponent<RectTransform>();
  garage->carContent = list;

  // Indexed by category value, so Normal has to be 0 and Classic 1, the two categories for which
  // Header makes tags.
  std::array<Car_UnlockCategory*, 2> panels = {screen->AddComponent<Car_UnlockNormal>(),
                                               screen->AddComponent<Car_UnlockClassic>()};
  // The centre of the first cell: 71.34 + 125 = 196.34. The first header goes there and the first
  // car one cell further, at 446.34.
  float x = kMargin + kCell / 2;
  CarCategory shown = CarCategory::Candy;
  for (const CarInfo& car : Cars()) {
    // A header goes in wherever the category changes, so the cars of a category must stand
    // together or it would get a second header. The test for index 0 gives the first car a header
    // whatever value shown starts with.
    if (car.index == 0 || car.category != shown) {
      shown = car.category;
      GameObject *lockTag = nullptr, *giftTag = nullptr;
      Header(e, list, shown, x, lockTag, giftTag);
      if (int c = static_cast<int>(shown); c < 2) {
        panels[static_cast<std::size_t>(c)]->TagPlayer = lockTag;
        panels[static_cast<std::size_t>(c)]->TagPlayer1 = giftTag;
      }
      x += kCell;
    }
    CarCell cell = Car(e, list, car, x, garage);
    x += kCell;
    // These four lists grow together, one entry for each car, so an index means the same car in
    // all of them. Headers add nothing here, though they take up a cell in the layout.
    garage->CarsButton.emplace_back(cell.button);
    garage->lockImages.emplace_back(cell.lock);
    garage->carPriceTexts.emplace_back(cell.price);
    garage->Car_CutomPrice.push_back(car.price);
    if (int c = static_cast<int>(car.category); c < 2) {
      // The cars of the two timed categories are also filed with their panel, where an index
      // counts within the category and not over the whole catalogue.
      Car_UnlockCategory* panel = panels[static_cast<std::size_t>(c)];
      panel->uiButton.emplace_back(cell.button);
      panel->PriceText.emplace_back(cell.price);
      panel->lockImage.emplace_back(cell.lock);
    }
  }

  GarageUi top = BuildGarageTop(e, canvas, garage);
  RewardPopups rewards = AddMenuRewardPanels(e, canvas);
  GaragePopups pop = BuildGaragePopups(e, canvas, garage);
  auto* keys = screen->AddComponent<BackKeyTaps>();
  keys->buttons = {pop.notEnoughClose, pop.unlockCoinsClose};
  // The closes of the pop-ups come before the back button, which is added last.
  keys->buttons.insert(keys->buttons.end(), rewards.closes.begin(), rewards.closes.end());
  keys->buttons.emplace_back(top.back);
  // BuildGaragePopups creates the loading overlay, so this has to come after that call.
  keys->busy = garage->Loading;
  keys->busyToo = {rewards.giftOpen};
}

}  // namespace bb
