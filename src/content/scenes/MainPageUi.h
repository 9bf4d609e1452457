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

// The settings panel: sound and music switches, and the links for grown-ups.
struct SettingsPanel {
  GameObject* root = nullptr;
  Sound_Setting* switches = nullptr;
};
SettingsPanel BuildSettingsPanel(Engine& e, GameObject* canvas, Main_Page* page, PopupHandler_CB* rating,
                                 ParentalGate* gate);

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
