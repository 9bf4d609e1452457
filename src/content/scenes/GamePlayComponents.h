// Small components the driving screens' builders add to glue them
// together: filling the match cards, placing the finish line, picking the
// stars to reveal, the back key in a race, the idle hint, the developer
// panel's key combination, the test drive's start and the tap bubbles.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Image;
class Text;
class Star_Controller;

// Writes the drawn player numbers and flags onto the match-making cards.
class MatchCards : public Component {
 public:
  std::vector<Ref<Text>> names;   // player, rival 1, rival 2
  std::vector<Ref<Image>> flags;  // rival 1, rival 2
  std::vector<std::string> flagSprites;
  void Update() override;
};

// Moves the finish line (and its flag) to the level's target distance.
class FinishLineMarker : public Component {
 public:
  Ref<GameObject> flag;
  void Update() override;

 private:
  bool placed_ = false;
};

// On the results panel: reveals as many stars as were won, shows that a race
// not won comes again, and offers the rating prompt once the results
// buttons are there.
class ResultsFlow : public Component {
 public:
  Ref<Star_Controller> stars;
  std::vector<Ref<GameObject>> wonStars;  // the three filled stars
  Ref<GameObject> sameRace;               // shown after a race not won
  Ref<GameObject> resultsButton;          // the prompt waits for it to show
  void Awake() override;
  void OnEnable() override;

 private:
  Routine OfferRating();
};

// The map's marker of the race that comes again (the stored map's icon).
class SameRaceHint : public Component {
 public:
  Ref<Image> mapIcon;
  void OnEnable() override;
};

// Switches its target on when the race starts (GO, or at once in an
// endless drive), and leaves it on.
class ShowWhenRaceStarts : public Component {
 public:
  Ref<GameObject> target;
  void Update() override;
};

// After a few seconds of a race without a finger on the screen or a key
// held, the gas pedal pulses and a pointing hand shows it.
class IdleHint : public Component {
 public:
  Ref<GameObject> gasPedal;
  Ref<GameObject> hand;
  double idleSeconds = 4;
  void Update() override;

 private:
  void Show(bool on);
  double idle_ = 0;
  bool shown_ = false;
};

// The back key (Escape on the desktop) in a race: on the pre-race panel and
// after the finish it goes home; during the race it opens the pause menu,
// and in the menu it resumes.
class Pause;
class ParentalGate;
class Button;
class RaceBackKey : public Component {
 public:
  Ref<bb::Pause> pause;
  Ref<ParentalGate> gate;  // while it is open, the key closes it and nothing else
  // Closes of pop-ups over the results (the rating prompt): the key taps the
  // first one on screen and stays, so home comes only on the next press.
  std::vector<Ref<Button>> closes;
  Ref<GameObject> pauseMenu, raceUi, preRace;
  std::vector<Ref<GameObject>> afterFinish;  // results and the panels after them
  void Update() override;
};

// Shows a hidden panel while Up and Down are held and Enter is pressed
// (a parent's or developer's combination, not a child's).
class DeveloperPanelToggle : public Component {
 public:
  Ref<GameObject> panel;
  void Update() override;
};

// Shows the icon of the map of the next race.
class NextMapIcon : public Component {
 public:
  Ref<Image> icon;
  void OnEnable() override;
};

// On the new-map pop-up: shows the map that has just opened (the one after
// the highest open map), not the map of the division just finished.
class OpenedMapIcon : public Component {
 public:
  Ref<Image> icon;
  void OnEnable() override;
};

class MapUnlock_Division;

// Keeps a copy of the division panel's look in step with the panel.
class DivisionMirror : public Component {
 public:
  Ref<MapUnlock_Division> source;
  Ref<Image> icon;
  std::vector<Ref<GameObject>> rows;
  std::vector<std::vector<Ref<GameObject>>> markers;
  void LateUpdate() override;
};

// The test scene's stand-in for the race: the pedals work at once and the
// finish is at a fixed distance.
class TestDriveStarter : public Component {
 public:
  int targetDistance = 400;
  void Start() override { StartRoutine(Begin()); }

 private:
  Routine Begin();
};

// Shows the wallet on its label when the scene starts.
class WalletLabel : public Component {
 public:
  void Start() override;
};

// Lets a tappable bubble float up ahead of the player's car now and then
// during the race: a little extra for small fingers.
class TapBubbleSpawner : public Component {
 public:
  double everySeconds = 7;
  void Start() override { StartRoutine(Spawn()); }

 private:
  Routine Spawn();
};

// Drifts its object upwards (a bubble rising), and sideways with the wind.
class Rise : public Component {
 public:
  float speed = 0.8f;
  float drift = 0;  // sideways, units per second
  void Update() override;
};

}  // namespace bb
