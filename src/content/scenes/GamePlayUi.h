// The user interface of the gameplay scenes, built in pieces. Each piece
// returns the objects the scene's components need.
#pragma once

#include <functional>

#include <array>
#include <string>
#include <vector>

#include "content/UiKit.h"

#include "platform/Engine.h"
#include "platform/Ui.h"

namespace bb {

class Button;
class Image;
class Slider;
class Text;
class CarInput;
class SpeedMeter_Controller;

// The in-race controls and gauges.
struct Hud {
  GameObject* root = nullptr;     // shown once the race starts ("gameplayUi")
  std::vector<GameObject*> controls;  // hidden at the finish and during the countdown
  Text* distance = nullptr;
  Text* target = nullptr;
  Text* coins = nullptr;
  Text* runCoins = nullptr;
  Slider* distanceBar = nullptr;
  Button* jump = nullptr;
  GameObject* gas = nullptr;
  GameObject* brake = nullptr;
  GameObject* horn = nullptr;
  GameObject* needle = nullptr;
  CarInput* pedals = nullptr;
  SpeedMeter_Controller* gauge = nullptr;
  GameObject* pauseButton = nullptr;
  GameObject* soundOn = nullptr;
  GameObject* soundOff = nullptr;
  GameObject* vibrationOn = nullptr;
  GameObject* vibrationOff = nullptr;
  Image* countdown = nullptr;
};
Hud BuildHud(Engine& e, GameObject* canvas);
// The figure by the coin shows the wallet instead of the run's coins (a
// drive whose pickups pay into the wallet as they are taken).
void ShowWalletByTheCoin(const Hud& hud);

}  // namespace bb

namespace bb {

class Connecting_Serever;
class Connected_Player;
class LevelComplete_Controller;
class MapUnlock_Division;
class Pause;
class Star_Controller;

// A panel popping up in the middle of a dimmed screen. Returns the dim
// backdrop, which shows and hides the pop-up; the panel, named name +
// "_Panel" (PanelOf), holds its pictures and buttons. Only the panel pops in
// (in real time: the game may run slowly behind it), so the dim covers the
// whole screen from the first frame.
GameObject* Popup(Engine& e, GameObject* canvas, const std::string& name, Vec2 size);
GameObject* PanelOf(GameObject* popup);

// The pre-race panel: match-making and the big play button.
struct PreRace {
  GameObject* root = nullptr;  // "MainMenuUi"
  GameObject* playButton = nullptr;
  Connected_Player* players = nullptr;
};
PreRace BuildPreRace(Engine& e, GameObject* canvas);

// The results panel ("Win_menu") with ranking rows, stars, coins and buttons.
struct Results {
  GameObject* root = nullptr;
  std::vector<Text*> names, times;
  std::vector<Image*> flags;
  std::vector<GameObject*> effects;  // three celebration effects
  GameObject* coinPanel = nullptr;
  Text* coinText = nullptr;
  std::vector<GameObject*> buttons;
  GameObject* next = nullptr;
  GameObject* retry = nullptr;
  GameObject* home = nullptr;
  std::vector<GameObject*> offers;
  GameObject* levelStrip = nullptr;
  GameObject* rateUs = nullptr;
  GameObject* ratePanel = nullptr;  // the prompt's panel, for its buttons
  Star_Controller* stars = nullptr;
};
Results BuildResults(Engine& e, GameObject* canvas);

// The pause menu and the new-map pop-up.
struct Panels {
  GameObject* pauseMenu = nullptr;
  GameObject* resume = nullptr;
  GameObject* retry = nullptr;
  GameObject* exit = nullptr;
  GameObject* newMap = nullptr;
  GameObject* newMapClose = nullptr;
  GameObject* newMapIcon = nullptr;
};
Panels BuildPanels(Engine& e, GameObject* canvas);

// The division progress panel: four panels of 3, 4, 5 and 6 markers.
MapUnlock_Division* BuildDivisionPanel(Engine& e, GameObject* parent);

// The coin burst of a panel: a wallet label (the rolling counter) at the
// panel's top left and the coin images that fly to it. The burst starts
// each time `coinPanel` is shown. `doubleOffers` become buttons asking for
// the doubled run coins.
class CoinsGenerator;
CoinsGenerator* AddCoinPayout(Engine& e, GameObject* panel, GameObject* coinPanel, Vec2 burstCentre,
                              const std::vector<GameObject*>& doubleOffers, GameObject* next);

// The friendly panel after a crash: how far the car came, the run's coins,
// a big retry button and a home button.
struct TryAgain {
  GameObject* root = nullptr;
  GameObject* retry = nullptr;
  GameObject* home = nullptr;
  Text* distance = nullptr;
  Text* coins = nullptr;
  GameObject* emptyTank = nullptr;  // shown when the run ended on an empty tank
};
TryAgain BuildTryAgain(Engine& e, GameObject* canvas);

// Wiring shared by the career and the endless scenes.
class AudioSource;
class BubbleLoad;
class GameManager;
void OnTapped(GameObject* button, std::function<void()> f);
// The pause menu's buttons and the back key; `preRace` may be null.
Pause* WirePause(Engine& e, const Hud& hud, const Panels& panels, GameObject* preRace);
void WireToggles(const Hud& hud);
void AddSoundsAndMusic(Engine& e, AudioSource* coinSound);
// The manager's labels and jump button, and the run display on its object.
BubbleLoad* AddRunDisplay(GameManager& manager, const Hud& hud, AudioSource* coinSound);
// The try-again panel, opened when a crash freezes the game.
GameObject* AddTryAgain(Engine& e, GameObject* canvas, Pause& pause, GameObject* pauseMenu);
// The panels whose showing ends a race: the one moment an advert card may come.
void AddAdvertBreaks(Engine& e, const std::vector<GameObject*>& breaks);

// The look of that panel (its icon, rows and markers), with object names
// that start with `prefix`.
struct DivisionView {
  GameObject* root = nullptr;
  Image* icon = nullptr;
  std::vector<GameObject*> rows;                   // 3, 4, 5 and 6 markers
  std::array<std::vector<GameObject*>, 4> markers;  // the lit markers of each row
};
DivisionView BuildDivisionView(Engine& e, GameObject* parent, const std::string& prefix, ui::Place place);
// A copy of the division panel that follows it (on the results and the
// unlock meter, where a child looks once the race is over).
void BuildDivisionStrip(Engine& e, GameObject* parent, const std::string& prefix, ui::Place place,
                        MapUnlock_Division* source);

// The unlock meter panel, hidden until the level flow shows it.
GameObject* BuildUnlockMeter(Engine& e, GameObject* canvas, MapUnlock_Division* division);

}  // namespace bb
