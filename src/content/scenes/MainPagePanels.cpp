// The main page's panels: settings, privacy notice, rating and exit.
#include "content/UiKit.h"
#include "content/scenes/MainPageUi.h"
#include "content/scenes/SharedBackKey.h"
#include "game/audio/Sound_Setting.h"
#include "game/effects/hearteffect.h"
#include "game/rewards/PopupTurn.h"
#include "game/shell/Main_Page.h"
#include "game/shell/ParentalGate.h"
#include "game/shell/PopupHandler_CB.h"

namespace bb {

// A null object, or one without a Button, is passed over quietly and the handler is dropped. The
// click is added through AddListener, beside whatever the button was built with.
void OnClick(GameObject* o, std::function<void()> f) {
  if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->AddListener(std::move(f));
}

namespace {

// A dimmed full-screen layer with a panel in the middle; touches stop at it.
GameObject* Modal(Engine& e, GameObject* canvas, const std::string& name, Vec2 size) {
  GameObject* root = ui::Fill(e, canvas, name, Color::Hex(0x102040, 0.6f));
  root->tag = kPopupTag;
  ui::Picture(e, root, name + "Back", "Panel", ui::At(0.5f, 0.5f, 0, 0, size.x, size.y))->type = ImageType::Sliced;
  return root;
}

// Places a square button by its offset from the parent's centre, with y growing upwards. It
// returns the object rather than the Button because callers store it or add components to it.
GameObject* Round(Engine& e, GameObject* parent, const std::string& name, const std::string& picture, float x, float y,
                   float size, std::function<void()> onClick) {
  return ui::PictureButton(e, parent, name, picture, ui::At(0.5f, 0.5f, x, y, size, size), std::move(onClick))
      ->gameObject();
}

// Runs `action` once a grown-up has passed the gate.
std::function<void()> Gated(ParentalGate* gate, std::function<void()> action) {
  // The handler keeps its own copy of the action and hands it to Ask on each press, so the button
  // can be used again. If the gate is gone, the action does not run.
  Ref<ParentalGate> g = gate;
  return [g, action] {
    if (g) g->Ask(action);
  };
}

}  // namespace

SettingsPanel BuildSettingsPanel(Engine& e, GameObject* canvas, Main_Page* page, PopupHandler_CB* rating,
                                 ParentalGate* gate) {
  SettingsPanel p;
  p.root = Modal(e, canvas, "SettingsPanel", {1300, 820});
  auto* s = p.root->AddComponent<Sound_Setting>();
  p.switches = s;
  Ref<Sound_Setting> sr = s;
  // Sound and music: one big switch each that shows the state it is in (a
  // bright speaker or notes for on, grey and crossed out for off) and flips
  // it when pressed. The state icons are the halo round it: green for on, pale grey for off.
  const struct {
    const char* name;
    float x;
    Ref<GameObject>*onIcon, *offIcon, *onButton, *offButton;
    void (Sound_Setting::*switchOn)();
    void (Sound_Setting::*switchOff)();
  } switches[] = {
      {"Sound", -250, &s->soundOnIcon, &s->soundOffIcon, &s->soundonbtn, &s->soundoffbtn, &Sound_Setting::OnCheckSoundPlay,
       &Sound_Setting::OnCheckSoundStop},
      {"Music", 250, &s->musicOnIcon, &s->musicOffIcon, &s->musiconbtn, &s->musicoffbtn, &Sound_Setting::OnCheckMusicPlay,
       &Sound_Setting::OnCheckMusicStop},
  };
  for (const auto& w : switches) {
    const std::string n = w.name;
    Image* halo = ui::Picture(e, p.root, n + "OnIcon", "Switch_Ring", ui::At(0.5f, 0.5f, w.x, 170, 290, 290),
                              Color::Hex(0x34C759));
    Image* dim = ui::Picture(e, p.root, n + "OffIcon", "Switch_Ring", ui::At(0.5f, 0.5f, w.x, 170, 290, 290),
                             Color::Hex(0xB8BECC, 0.6f));
    halo->raycastTarget = dim->raycastTarget = false;
    *w.onIcon = halo->gameObject();
    *w.offIcon = dim->gameObject();
    // The button that switches off is shown while the state is on, so it wears the "on" picture.
    auto off = w.switchOff;
    auto on = w.switchOn;
    *w.offButton = Round(e, p.root, n + "OffButton", "Icon_" + n + "On", w.x, 170, 230, [sr, off] { if (sr) (sr.get()->*off)(); });
    *w.onButton = Round(e, p.root, n + "OnButton", "Icon_" + n + "Off", w.x, 170, 230, [sr, on] { if (sr) (sr.get()->*on)(); });
  }

  // Links for grown-ups, each behind the gate.
  Ref<Main_Page> mp = page;
  Ref<PopupHandler_CB> rate = rating;
  Round(e, p.root, "SettingsRate", "Icon_Rate", -450, -170, 180, Gated(gate, [rate] { if (rate) rate->RateUs(); }));
  Round(e, p.root, "SettingsMoreGames", "Icon_MoreGames", -150, -170, 180, Gated(gate, [mp] { if (mp) mp->OnClickMore_Game(); }));
  Round(e, p.root, "SettingsPrivacy", "Icon_Privacy", 150, -170, 180, Gated(gate, [mp] { if (mp) mp->Vist_Web(); }));
  // The grown-ups' page (the advert switch among its switches), on a canvas
  // of its own over the page's badges and below the gate's.
  p.grownUps = BuildGrownUpsPage(e, ui::Canvas(e, "GrownUpsCanvas", 45));
  GameObject* grownUps = p.grownUps;
  Round(e, p.root, "SettingsGrownUps", "Icon_GrownUps", 450, -170, 180, Gated(gate, [grownUps] { grownUps->SetActive(true); }));

  GameObject* root = p.root;
  GameObject* close = Round(e, p.root, "SettingsClose", "Icon_Close", 580, 340, 160, [root] { root->SetActive(false); });
  close->AddComponent<ClickOnBackKey>();
  p.root->SetActive(false);
  return p;
}

NoticePanels BuildNoticePanels(Engine& e, GameObject* canvas, Main_Page* page, PopupHandler_CB* rating,
                               ParentalGate* gate) {
  NoticePanels n;
  Ref<Main_Page> mp = page;
  Ref<PopupHandler_CB> rate = rating;

  // Privacy: shown until accepted; the document itself is for grown-ups.
  n.privacy = Modal(e, canvas, "PrivacyNotice", {1100, 700});
  ui::Picture(e, n.privacy, "PrivacyShield", "Icon_Privacy", ui::At(0.5f, 0.5f, 0, 130, 300, 300));
  Round(e, n.privacy, "PrivacyRead", "Icon_Privacy", -220, -190, 170, Gated(gate, [mp] { if (mp) mp->Vist_Web(); }));
  // Accepting needs no grown-up; only reading the document is gated. Unlike the two panels below,
  // this one is not hidden here, and the page receives it as privacy_policy.
  Round(e, n.privacy, "PrivacyAccept", "Icon_Tick", 220, -190, 230, [mp] { if (mp) mp->OnclickAccept(); });

  // Rating: a heart to rate (behind the gate), a cross for later.
  n.rate = Modal(e, canvas, "RatePanel", {1100, 700});
  Image* heart = ui::Picture(e, n.rate, "RateHeart", "Icon_Heart", ui::At(0.5f, 0.5f, 0, 120, 300, 300));
  heart->gameObject()->AddComponent<hearteffect>();
  GameObject* rateRoot = n.rate;
  // Hiding the panel is part of the gated action, so it stays open behind the gate until the gate
  // lets the action run.
  Round(e, n.rate, "RateNow", "Icon_Rate", 220, -190, 230, Gated(gate, [rate, rateRoot] {
           if (rate) rate->RateUs();
           rateRoot->SetActive(false);
         }));
  // Closing goes through the page's OnclickLater rather than hiding the panel directly. The main
  // page also finds this button by its name for the back key.
  Round(e, n.rate, "RateLater", "Icon_Close", -220, -190, 170, [mp] { if (mp) mp->OnclickLater(); });
  n.rate->SetActive(false);

  // Exit: a tick quits, a cross stays.
  n.exit = Modal(e, canvas, "ExitPanel", {1100, 700});
  ui::Picture(e, n.exit, "ExitDoor", "Icon_Exit", ui::At(0.5f, 0.5f, 0, 120, 300, 300));
  Round(e, n.exit, "ExitYes", "Icon_Tick", 220, -190, 170, [mp] { if (mp) mp->OnClickyes(); });
  // Staying is the larger button, 230 against 170 for leaving.
  Round(e, n.exit, "ExitNo", "Icon_Close", -220, -190, 230, [mp] { if (mp) mp->OnClickNo(); });
  n.exit->SetActive(false);
  return n;
}

}  // namespace bb
