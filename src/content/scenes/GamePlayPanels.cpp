// The gameplay scene's panels: match-making before the race, the results,
// the pause menu, the new-map pop-up and the next-race panel.
#include "content/UiKit.h"
#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedButtons.h"
#include "game/driving/Star_Controller.h"
#include "game/effects/NotYetAnswer.h"
#include "game/race/Connected_Player.h"
#include "game/race/Connecting_Serever.h"
#include "game/tracks/MapUnlock_Division.h"
#include "platform/Animation.h"
#include "platform/TweenShortcuts.h"

namespace bb {

using ui::At;

namespace {
// See-through backdrop shared by Popup and the pre-race screen; the alpha of 0.55 lets what lies
// behind show dimly.
const Color kDim{0.05f, 0.08f, 0.15f, 0.55f};
}  // namespace

GameObject* Popup(Engine& e, GameObject* canvas, const std::string& name, Vec2 size) {
  GameObject* root = ui::Fill(e, canvas, name, kDim);
  Image* panel = ui::Picture(e, root, name + "_Panel", "Panel", At(0.5f, 0.5f, 0, 0, size.x, size.y));
  panel->preserveAspect = false;
  panel->type = ImageType::Sliced;  // crisp round corners at any size
  auto* pop = panel->gameObject()->AddComponent<TweenAnimation>();
  pop->kind = PreparedTween::Scale;
  pop->from = {0.6f, 0.6f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.35f;
  pop->ease = Ease::OutBack;
  pop->unscaled = true;
  return root;
}

GameObject* PanelOf(GameObject* popup) { return popup->FindChild(popup->name + "_Panel"); }

namespace {

// Gives the sprite names Flag_0 to Flag_11. The count has to match the flag pictures that exist.
std::vector<std::string> FlagSprites() {
  std::vector<std::string> out;
  for (int i = 0; i < 12; ++i) out.push_back("Flag_" + std::to_string(i));
  return out;
}
}  // namespace

PreRace BuildPreRace(Engine& e, GameObject* canvas) {
  PreRace p;
  p.root = ui::Fill(e, canvas, "MainMenuUi", kDim);
  auto* slide = p.root->AddComponent<SimpleAnimation>();
  slide->kind = AnimationKind::SlideUp;
  slide->amount = -1400;
  slide->speed = 1.2f;
  slide->SetEnabled(false);  // switched on when play is pressed
  GameObject* panel = ui::Picture(e, p.root, "MatchPanel", "Panel", At(0.5f, 0.5f, 0, 60, 1300, 640))->gameObject();
  panel->GetComponent<Image>()->preserveAspect = false;
  panel->GetComponent<Image>()->type = ImageType::Sliced;

  // Connecting bar: fills by itself.
  auto* connecting = panel->AddComponent<Connecting_Serever>();
  GameObject* racing = ui::Group(e, panel, "RacingMatch", At(0.5f, 1, 0, -80, 900, 80));
  racing->SetActive(false);
  ui::Picture(e, racing, "RacingIcon", "Icon_Trophy", At(0, 0.5f, -60, 0, 110, 110));
  GameObject* endless = ui::Group(e, panel, "EndlessMatch", At(0.5f, 1, 0, -80, 900, 80));
  endless->SetActive(false);
  ui::Picture(e, endless, "EndlessIcon", "Icon_Star", At(0, 0.5f, -60, 0, 110, 110));
  auto* bar = ui::Picture(e, panel, "ConnectingBack", "Bar_Back", At(0.5f, 1, 40, -80, 820, 50));
  bar->preserveAspect = false;
  auto* fill = ui::Picture(e, bar->gameObject(), "ConnectingBar", "Bar_Fill", At(0.5f, 0.5f, 0, 0, 820, 50));
  fill->preserveAspect = false;
  fill->type = ImageType::Filled;
  fill->fillAmount = 0;
  connecting->fill = fill;
  connecting->racing = racing;
  connecting->endless = endless;

  // Three player cards: the player's marker, the rivals' flags.
  auto* players = panel->AddComponent<Connected_Player>();
  players->flag_Sprite = FlagSprites();
  auto* cards = panel->AddComponent<MatchCards>();
  cards->flagSprites = players->flag_Sprite;
  const char* cardNames[3] = {"PlayerCard", "RivalCard1", "RivalCard2"};
  for (int i = 0; i < 3; ++i) {
    float x = -400.0f + 400.0f * static_cast<float>(i);
    GameObject* card = ui::Picture(e, panel, cardNames[i], "Name_Tag", At(0.5f, 0.5f, x, 40, 360, 200))->gameObject();
    card->GetComponent<Image>()->preserveAspect = false;
    if (i == 0) {
      ui::Picture(e, card, "PlayerMark", "Player_Point", At(0.5f, 0.5f, 0, 40, 90, 90));
    } else {
      Image* f = ui::Picture(e, card, std::string(cardNames[i]) + "_Flag", "Flag_0", At(0.5f, 0.5f, 0, 40, 120, 80));
      cards->flags.emplace_back(f);
      players->flag.emplace_back(f);
    }
    Text* name = ui::Label(e, card, std::string(cardNames[i]) + "_Name", "Player0", At(0.5f, 0.5f, 0, -45, 340, 70), 44);
    cards->names.emplace_back(name);
    players->playerName.emplace_back(name);
    players->playerconnected.emplace_back(card);
  }

  // The big play button.
  Button* play = ui::PictureButton(e, panel, "PlayButton", "Icon_Play", At(0.5f, 0, 0, 20, 300, 300));
  auto* pulse = play->gameObject()->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::Pulse;
  pulse->amount = 0.07f;
  pulse->speed = 1.2f;
  p.playButton = play->gameObject();
  p.players = players;

  // A way back for a finger, top left where the back button of the screens
  // before stood: home, as the back key goes from here.
  Engine* engine = &e;
  ui::PictureButton(e, p.root, "PreRaceHome", "Icon_Home", At(0, 1, 110, -110, 170, 170), [engine] {
    engine->SetTimeScale(1);
    engine->LoadScene(0);
  });
  return p;
}

Results BuildResults(Engine& e, GameObject* canvas) {
  Results r;
  r.root = Popup(e, canvas, "Win_menu", {1240, 1000});
  GameObject* root = PanelOf(r.root);

  // Stars: empty slots with the won stars popping in on top.
  auto* stars = r.root->AddComponent<Star_Controller>();
  stars->isStar = true;
  auto* flow = r.root->AddComponent<ResultsFlow>();
  flow->stars = stars;
  for (int i = 0; i < 3; ++i) {
    float x = -190.0f + 190.0f * static_cast<float>(i);
    float y = i == 1 ? 385.0f : 360.0f;
    ui::Picture(e, root, "StarSlot" + std::to_string(i), "Star_Empty", At(0.5f, 0.5f, x, y, 170, 170));
    GameObject* star = ui::Picture(e, root, "Star" + std::to_string(i), "Star", At(0.5f, 0.5f, x, y, 170, 170))->gameObject();
    auto* pop = star->AddComponent<TweenAnimation>();
    pop->kind = PreparedTween::Scale;
    pop->from = {0.2f, 0.2f, 1};
    pop->to = {1, 1, 1};
    pop->ease = Ease::OutBack;
    star->SetActive(false);
    flow->wonStars.emplace_back(star);
  }

  // Ranking rows: place, flag, name, clock and time.
  for (int i = 0; i < 3; ++i) {
    float y = 215.0f - 95.0f * static_cast<float>(i);
    ui::Label(e, root, "Place" + std::to_string(i), std::to_string(i + 1), At(0.5f, 0.5f, -440, y, 90, 90), 72,
              i == 0 ? Color::Hex(0xffd23f) : Color::White());
    r.flags.push_back(ui::Picture(e, root, "RowFlag" + std::to_string(i), "Player_Point", At(0.5f, 0.5f, -320, y, 110, 80)));
    r.names.push_back(ui::Label(e, root, "RowName" + std::to_string(i), "", At(0.5f, 0.5f, -40, y, 420, 80), 50));
    ui::Picture(e, root, "RowClock" + std::to_string(i), "Icon_Clock", At(0.5f, 0.5f, 205, y, 64, 64))->raycastTarget = false;
    // The time starts just right of its clock, so the longest ("Not Reached") runs right, into the panel's margin.
    r.times.push_back(ui::Label(e, root, "RowTime" + std::to_string(i), "", At(0.5f, 0.5f, 405, y, 310, 80), 46,
                                Color::Hex(0xbff0ff), TextAlign::Left));
  }

  // Three celebration effects, kept clear of every button on the screen.
  for (int i = 0; i < 3; ++i) {
    const float x = -720.0f + 720.0f * static_cast<float>(i);  // beside the panel, not over the rows
    const float y = i == 1 ? 470.0f : 200.0f;
    const float size = i == 1 ? 240.0f : 180.0f;
    GameObject* fx = ui::Picture(e, root, "Celebration" + std::to_string(i), "Confetti", At(0.5f, 0.5f, x, y, size, size))
                         ->gameObject();
    fx->GetComponent<Image>()->raycastTarget = false;
    auto* spin = fx->AddComponent<SimpleAnimation>();
    spin->kind = AnimationKind::Pulse;
    spin->amount = 0.15f;
    spin->speed = 1.5f;
    fx->SetActive(false);
    r.effects.push_back(fx);
  }

  // Below the rows, two bands: the run's coins with the offer beside them,
  // then the map's level strip; the buttons under both.
  r.coinPanel = ui::Group(e, root, "CoinPanel", At(0.5f, 0.5f, 0, -105, 400, 110));
  ui::Picture(e, r.coinPanel, "CoinPanelIcon", "Icon_Coin", At(0, 0.5f, 60, 0, 110, 110));
  r.coinText = ui::Label(e, r.coinPanel, "RunCoins", "0", At(0, 0.5f, 230, 0, 220, 90), 68, Color::Hex(0xffe066));
  r.coinPanel->SetActive(false);

  // Offers of coins for an advert (shown one at a time).
  for (int i = 0; i < 2; ++i) {
    GameObject* offer = ui::Picture(e, root, i == 0 ? "CoinOfferBig" : "CoinOfferSmall", "Icon_Ad",
                                    At(0.5f, 0.5f, 430, -105, i == 0 ? 160.0f : 150.0f, i == 0 ? 160.0f : 150.0f))
                            ->gameObject();
    offer->GetComponent<Image>()->raycastTarget = false;
    offer->SetActive(false);
    r.offers.push_back(offer);
  }
  r.levelStrip = ui::Group(e, root, "LevelStrip", At(0.5f, 0.5f, 0, -214, 10, 10));

  // After a race that was not won the same race comes again: the map's
  // marker with the retry arrow going round it.
  // Top right of the panel, beside the stars (the wallet counter has the top left).
  GameObject* again = ui::Group(e, root, "SameRaceAgain", At(0.5f, 0.5f, 400, 370, 170, 170));
  Image* againMap = ui::Picture(e, again, "SameRaceMap", "MapIcon_City", At(0.5f, 0.5f, 0, 0, 160, 160));
  againMap->raycastTarget = false;
  ui::Picture(e, again, "SameRaceArrow", "Icon_Retry", At(0.5f, 0.5f, 55, -50, 90, 90))->raycastTarget = false;
  auto* againPulse = again->AddComponent<SimpleAnimation>();
  againPulse->kind = AnimationKind::Pulse;
  againPulse->amount = 0.12f;
  againPulse->speed = 1.2f;
  auto* sameRace = again->AddComponent<SameRaceHint>();
  sameRace->mapIcon = againMap;
  again->SetActive(false);
  flow->sameRace = again;

  // Buttons, big enough for small fingers, inside the panel: home, retry, next.
  r.home = ui::PictureButton(e, root, "HomeButton", "Icon_Home", At(0.5f, 0.5f, -300, -378, 230, 230))->gameObject();
  r.retry = ui::PictureButton(e, root, "RetryButton", "Icon_Retry", At(0.5f, 0.5f, 0, -378, 230, 230))->gameObject();
  r.next = ui::PictureButton(e, root, "NextButton", "Icon_Next", At(0.5f, 0.5f, 300, -373, 240, 240))->gameObject();
  flow->resultsButton = r.retry;
  auto* pulse = r.next->AddComponent<SimpleAnimation>();
  pulse->kind = AnimationKind::Pulse;
  r.buttons = {r.home, r.retry, r.next};

  // The rating prompt: over the top of the results, inside the screen,
  // leaving the results buttons below it free to tap.
  r.rateUs = ui::Fill(e, canvas, "RateUs");  // no backdrop: taps around the panel reach the results
  Image* ratePanel = ui::Picture(e, r.rateUs, "RateUs_Panel", "Panel", At(0.5f, 0.5f, 0, 260, 880, 400));
  ratePanel->preserveAspect = false;
  ratePanel->type = ImageType::Sliced;
  auto* ratePop = r.rateUs->AddComponent<TweenAnimation>();
  ratePop->kind = PreparedTween::Scale;
  ratePop->from = {0.6f, 0.6f, 1};
  ratePop->to = {1, 1, 1};
  ratePop->duration = 0.35f;
  ratePop->ease = Ease::OutBack;
  r.ratePanel = ratePanel->gameObject();
  // A star pressed shakes and shows the heart to press.
  for (int i = 0; i < 5; ++i) {
    Image* star = ui::Picture(e, r.ratePanel, "RateStar" + std::to_string(i), "Star",
                              At(0.5f, 0.5f, -270.0f + 135.0f * static_cast<float>(i), 75, 110, 110));
    Ref<GameObject> panel = r.ratePanel;
    AnswerNotYet(e, star->gameObject())->whyNow = [panel] { return panel ? panel->FindChild("RateButtons/RateButton") : nullptr; };
  }
  r.rateUs->SetActive(false);
  r.root->SetActive(false);
  return r;
}

Panels BuildPanels(Engine& e, GameObject* canvas) {
  Panels p;
  p.pauseMenu = Popup(e, canvas, "PauseMenu", {1000, 460});
  GameObject* pausePanel = PanelOf(p.pauseMenu);
  p.resume = ui::PictureButton(e, pausePanel, "PauseResume", "Icon_Play", At(0.5f, 0.5f, -300, 0, 250, 250))->gameObject();
  p.retry = ui::PictureButton(e, pausePanel, "PauseRetry", "Icon_Retry", At(0.5f, 0.5f, 0, 0, 230, 230))->gameObject();
  p.exit = ui::PictureButton(e, pausePanel, "PauseExit", "Icon_Back", At(0.5f, 0.5f, 300, 0, 230, 230))->gameObject();
  p.pauseMenu->SetActive(false);

  p.newMap = Popup(e, canvas, "NewMapUnlock", {900, 700});
  GameObject* newMapPanel = PanelOf(p.newMap);
  ui::Picture(e, newMapPanel, "NewMapStar", "Icon_Trophy", At(0.5f, 0.5f, 0, 230, 150, 150));
  p.newMapIcon = ui::Picture(e, newMapPanel, "NewMapIcon", "MapIcon_Candy", At(0.5f, 0.5f, 0, 20, 300, 300))->gameObject();
  p.newMapClose = ui::PictureButton(e, newMapPanel, "NewMapClose", "Icon_Next", At(0.5f, 0.5f, 0, -220, 230, 230))->gameObject();
  p.newMap->SetActive(false);

  p.newMap->AddComponent<OpenedMapIcon>()->icon = p.newMapIcon->GetComponent<Image>();
  return p;
}

// Builds four rows in the same place, with 3, 4, 5 and 6 markers; rows[i] and markers[i] describe
// the row with i + 3 markers. This makes only the pictures: BuildDivisionPanel adds the component
// that owns the state, and BuildDivisionStrip adds a mirror of it. The prefix keeps object names
// apart when several views exist.
DivisionView BuildDivisionView(Engine& e, GameObject* parent, const std::string& prefix, ui::Place place) {
  DivisionView v;
  v.root = ui::Group(e, parent, prefix + "DivisionPanel", place);
  v.icon = ui::Picture(e, v.root, prefix + "DivisionMapIcon", "MapIcon_City", At(0, 0.5f, -40, 0, 90, 90));
  for (int panel = 0; panel < 4; ++panel) {
    int markers = panel + 3;
    GameObject* row = ui::Group(e, v.root, prefix + "Division" + std::to_string(markers), At(0.5f, 0.5f, 40, 0, 600, 90));
    for (int m = 0; m < markers; ++m) {
      // Centres the row on 0. Three markers give -95, 0 and 95; four give -142.5, -47.5, 47.5 and
      // 142.5. The halving is done in float, since integer division would push even rows off
      // centre.
      float x = (static_cast<float>(m) - static_cast<float>(markers - 1) / 2) * 95;
      GameObject* slot = ui::Picture(e, row, prefix + "MarkerSlot" + std::to_string(m), "Marker_Off", At(0.5f, 0.5f, x, 0, 74, 74))->gameObject();
      // The lit marker is a child of its slot and covers it, so lighting a step only means
      // activating this object.
      GameObject* lit = ui::Picture(e, slot, prefix + "Marker" + std::to_string(m), "Marker_On", At(0.5f, 0.5f, 0, 0, 74, 74))->gameObject();
      lit->SetActive(false);
      v.markers[static_cast<std::size_t>(panel)].push_back(lit);
    }
    // The rows overlap, so only the first starts visible; showing another means hiding this one.
    row->SetActive(panel == 0);
    v.rows.push_back(row);
  }
  return v;
}

// Returns the component instead of the root, as that is what BuildDivisionStrip takes as the
// source for its mirror.
MapUnlock_Division* BuildDivisionPanel(Engine& e, GameObject* parent) {
  DivisionView v = BuildDivisionView(e, parent, "", At(0.5f, 1, 0, -160, 700, 90));
  auto* d = v.root->AddComponent<MapUnlock_Division>();
  d->mapIcon = v.icon->gameObject();
  // The position in this list is the map's index in mapIconSprite, from City at 0 to Snow at 8, so
  // inserting or reordering names shifts the icons.
  for (const char* key : {"City", "Candy", "Beach", "Country", "Forest", "IceCream", "Mountain", "Racing", "Snow"})
    d->mapIconSprite.push_back(std::string("MapIcon_") + key);
  // In the same order as the view's rows: entry 0 takes the row of 3 markers and entry 3 the row
  // of 6. The lists receive the lit pictures, not the slots beneath them.
  std::vector<Ref<GameObject>>* lists[4] = {&d->division3Level, &d->division4Level, &d->division5Level, &d->division6Level};
  for (std::size_t panel = 0; panel < 4; ++panel) {
    for (GameObject* m : v.markers[panel]) lists[panel]->emplace_back(m);
    d->level_Divided.emplace_back(v.rows[panel]);
  }
  return d;
}

}  // namespace bb
