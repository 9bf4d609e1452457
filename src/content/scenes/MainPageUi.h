// The main page's panels, built in pieces. Each piece returns the objects
// the page's components need.
#pragma once

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

class Main_Page;
class ParentalGate;
class PopupHandler_CB;
class Sound_Setting;

// The settings panel: sound and music switches, the links for grown-ups
// and the way to the grown-ups' page, each behind the gate.
struct SettingsPanel {
  GameObject* root = nullptr;
  Sound_Setting* switches = nullptr;
  GameObject* grownUps = nullptr;  // the grown-ups' page, over the panel
};
SettingsPanel BuildSettingsPanel(Engine& e, GameObject* canvas, Main_Page* page, PopupHandler_CB* rating,
                                 ParentalGate* gate);

// The grown-ups' page (hidden until opened), on `canvas`.
GameObject* BuildGrownUpsPage(Engine& e, GameObject* canvas);

// The privacy notice (until accepted), the rating panel and the exit question.
struct NoticePanels {
  GameObject* privacy = nullptr;
  GameObject* rate = nullptr;
  GameObject* exit = nullptr;
};
NoticePanels BuildNoticePanels(Engine& e, GameObject* canvas, Main_Page* page, PopupHandler_CB* rating,
                               ParentalGate* gate);

// A button's click, if the object has a button.
void OnClick(GameObject* o, std::function<void()> f);

}  // namespace bb
