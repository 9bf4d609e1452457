// The grown-ups' page over the main page, opened from the settings through
// the parental gate. Words are allowed here alone, large and plain, each
// switch with its picture: advert breaks, sound kept as set, easy drive,
// screen time, the progress to a file and back, and starting again.
#include <vector>

#include "content/UiKit.h"
#include "content/scenes/MainPageUi.h"
#include "game/rewards/PopupTurn.h"
#include "game/save/Keys.h"
#include "game/shell/GrownUpsPage.h"
#include "game/shell/HoldToConfirm.h"
#include "platform/PageFiles.h"

namespace bb {

using ui::At;

namespace {

struct Option {
  const char* words;
  int value;
  const char* suffix;  // of the button's name
};

// Layout of the page's left column: a picture, the switch's name above its row of choices.
constexpr float kPictureX = -820, kChoicesX = -700, kGap = 40;  // room for the focus ring between buttons

void SwitchRow(Engine& e, GameObject* root, GrownUpsPage* page, const std::string& name, const std::string& picture,
               const std::string& title, const char* key, const std::vector<Option>& options, float y, float width) {
  ui::Picture(e, root, name + "Picture", picture, At(0.5f, 0.5f, kPictureX, y - 10, 150, 150));
  ui::Label(e, root, name + "Title", title, At(0.5f, 0.5f, kChoicesX + 450, y + 60, 900, 64), 48, Color::White(),
            TextAlign::Left);
  Ref<GrownUpsPage> pr = page;
  const float fontSize = options.size() > 2 ? 32 : 42;  // three choices take longer words
  float x = kChoicesX + width / 2;
  for (const Option& o : options) {
    const std::string k = key;
    const int v = o.value;
    Button* b = ui::WordButton(e, root, name + o.suffix, o.words, At(0.5f, 0.5f, x, y - 45, width, 150), fontSize,
                               "Button_Blue", [pr, k, v] { if (pr) pr->Choose(k, v); });
    page->choices.push_back({k, v, b->GetComponent<Image>()});
    x += width + kGap;
  }
}

}  // namespace

GameObject* BuildGrownUpsPage(Engine& e, GameObject* canvas) {
  GameObject* root = ui::Fill(e, canvas, "GrownUpsPage", Color::Hex(0x1B2A48));
  root->tag = kPopupTag;
  root->GetComponent<Image>()->raycastTarget = true;  // nothing behind it can be touched
  auto* page = root->AddComponent<GrownUpsPage>();
  Ref<GrownUpsPage> pr = page;
  // The way back (the main page's back key presses it too).
  ui::PictureButton(e, root, "GrownUpsBack", "Icon_Back", At(0, 1, 110, -110, 170, 170), [root] { root->SetActive(false); });
  ui::Label(e, root, "GrownUpsTitle", "For grown-ups", At(0.5f, 1, 0, -90, 900, 110), 76);

  SwitchRow(e, root, page, "Adverts", "Icon_Ad", "Advert breaks", keys::AdvertCardsOff, {{"On", 0, "On"}, {"Off", 1, "Off"}},
            260, 220);
  SwitchRow(e, root, page, "KeepSound", "Icon_SoundOn", "Keep my sound settings", keys::KeepSoundSettings,
            {{"Off", 0, "Off"}, {"On", 1, "On"}}, 50, 220);
  SwitchRow(e, root, page, "EasyDrive", "Icon_EasyDrive", "Easy drive", keys::EasyDrive,
            {{"Off", 0, "Off"}, {"Hold anywhere", 1, "HoldAnywhere"}, {"Drives itself", 2, "DrivesItself"}}, -160, 280);
  SwitchRow(e, root, page, "ScreenTime", "Icon_Clock", "Screen time a day", keys::ScreenTimeMinutes,
            {{"Off", 0, "Off"}, {"15 min", 15, "15"}, {"30 min", 30, "30"}, {"60 min", 60, "60"}}, -370, 200);
  page->playedToday = ui::Label(e, root, "PlayedToday", "", At(0.5f, 0.5f, -90, -310, 500, 64), 40,
                                Color::Hex(0xFFD23F), TextAlign::Right);

  // The right column: the progress to a file and back, and starting again.
  constexpr float kRight = 660, kWide = 460;
  ui::Picture(e, root, "ProgressPicture", "Icon_File", At(0.5f, 0.5f, 330, 250, 150, 150));
  ui::Label(e, root, "ProgressTitle", "Progress in a file", At(0.5f, 0.5f, kRight, 335, kWide + 40, 64), 48);
  ui::WordButton(e, root, "ProgressSave", "Save to a file", At(0.5f, 0.5f, kRight, 230, kWide, 150), 44, "Button_Blue",
                 [pr] { if (pr) pr->SaveToFile(); });
  // On a computer the files beside the save are listed to load; a browser has its own file picker.
  for (int i = 0; i < 2; ++i) {
    Button* b = ui::WordButton(e, root, "ProgressFile" + std::to_string(i), "", At(0.5f, 0.5f, kRight, 60.0f - 165.0f * static_cast<float>(i), kWide, 150),
                               28, "Button_Blue", [pr, i] { if (pr) pr->LoadFile(i); });
    page->fileButtons.push_back(b->gameObject());
  }
  if (PageHasFileButtons())
    ui::WordButton(e, root, "ProgressLoad", "Load a file", At(0.5f, 0.5f, kRight, 60, kWide, 150), 44, "Button_Blue",
                   [pr] { if (pr) pr->LoadFile(0); });
  page->fileNote = ui::Label(e, root, "ProgressNote", "", At(0.5f, 0.5f, 570, -220, 760, 56), 34, Color::Hex(0xFFD23F));

  ui::Picture(e, root, "StartAgainPicture", "Icon_StartAgain", At(0.5f, 0.5f, 330, -390, 150, 150));
  ui::Label(e, root, "StartAgainTitle", "Erase all progress", At(0.5f, 0.5f, kRight, -290, kWide + 40, 64), 44);
  auto* confirm = root->AddComponent<HoldToConfirm>();
  Ref<HoldToConfirm> cr = confirm;
  PointerEvents* hold = ui::HoldButton(e, root, "StartAgain", "Button_Orange", At(0.5f, 0.5f, kRight, -395, kWide, 160),
                                       [cr] { if (cr) cr->SetHeld(true); }, [cr] { if (cr) cr->SetHeld(false); });
  hold->GetComponent<Image>()->preserveAspect = false;
  Image* fill = ui::Picture(e, hold->gameObject(), "StartAgainFill", "", At(0.5f, 0.5f, 0, 0, kWide - 40, 120),
                            Color{1, 1, 1, 0.35f});
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  ui::Label(e, hold->gameObject(), "StartAgainLabel", "Hold 3 s to start again", At(0.5f, 0.5f, 0, 0, kWide - 30, 150), 36);
  confirm->progress = fill;
  confirm->onConfirm = [pr] { if (pr) pr->StartAgain(); };

  // A file that was not a save: its picture crossed out, for a few seconds.
  Image* refused = ui::Picture(e, root, "ProgressRefused", "Icon_File", At(0.5f, 0.5f, 0, 0, 420, 420));
  refused->raycastTarget = false;
  Image* cross = ui::Picture(e, refused->gameObject(), "ProgressRefusedCross", "Icon_Close", At(1, 0, -80, 80, 200, 200));
  cross->raycastTarget = false;
  page->refused = refused->gameObject();
  refused->gameObject()->SetActive(false);

  root->SetActive(false);
  return root;
}

}  // namespace bb
