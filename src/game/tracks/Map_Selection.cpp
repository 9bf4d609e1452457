/*
 * Turns stored progress into button states, then turns a tap into settings and a delayed scene
 * change. Tap handlers record the chosen map first, and LoadSceneSelected reads that choice back
 * when its timer fires. MapChange says which key holds the choice: 1 for SelectedMap, 0 for
 * SelectedMapLast. DriveMode::endless decides between the level screen and a map's own scene.
 */
#include "game/tracks/Map_Selection.h"

#include <cstdio>

#include "game/audio/Sound_Effect.h"
#include "game/save/Keys.h"
#include "game/tracks/DriveMode.h"
#include "platform/Animation.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {
// Looks the sound object up by name on each call; if it or its component is absent, the tap is
// silent.
void ClickSound(Engine& e) {
  if (GameObject* sm = e.Find("Sound_Manager"))
    if (auto* fx = sm->GetComponent<Sound_Effect>()) fx->Click_SoundPlay();
}

void StopAnimation(const Ref<GameObject>& o) {
  if (!o) return;
  if (auto* anim = o->GetComponent<SimpleAnimation>()) anim->SetEnabled(false);
}

// Gives nullptr both for an index past the end and for an empty slot, so callers need a single
// test.
template <class T>
T* At(const std::vector<Ref<T>>& list, std::size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}

// Ties a map's congratulation key to its index in MapSprite and the name shown.
struct Congrats {
  int map;
  std::size_t picture;
  const char* name;
};
constexpr Congrats kCongrats[] = {{2, 1, "Country"}, {3, 2, "Beach"}, {4, 3, "Mountain"}, {5, 4, "Snow"}, {6, 5, "Racing"}};
}  // namespace

void Map_Selection::Start() {
  instance = this;
  // This must run before the endless check, which overrides the buttons it enables.
  OnCheckMapUnlock();
  if (DriveMode::endless) OnCheckEndlessMode();
  OnClickCongratulationScreen();
  OnCheckSprteSwipe();
  Invoke([this] { AutoHideCongrats(); }, 6, "AutoHideCongrats");
  Invoke([this] { DisableMapAnimate(); }, 3.5, "DisableMapAnimate");
}

void Map_Selection::ShowPlay(std::size_t i, bool play) {
  if (GameObject* o = At(playbtn, i)) o->SetActive(play);
  if (GameObject* o = At(trybtn, i)) o->SetActive(!play);
}

// The stored value is the index of the last open map, inclusive: 0 opens the first button, 2 opens
// three. Buttons beyond it keep the state the scene gave them.
void Map_Selection::OnCheckMapUnlock() {
  int last = Prefs().GetInt(keys::SelectedMapUnlock, 0);
  for (int i = 0; i <= last && i < static_cast<int>(playbtn1.size()); ++i) {
    auto k = static_cast<std::size_t>(i);
    if (Button* b = At(playbtn1, k)) b->SetEnabled(true);
    ShowPlay(k, true);
  }
}

void Map_Selection::OnCheckEndlessMode() {
  // Clears what OnCheckMapUnlock set, so career progress opens no map in endless mode.
  for (std::size_t i = 0; i < playbtn1.size(); ++i) {
    if (Button* b = At(playbtn1, i)) b->SetEnabled(false);
    ShowPlay(i, false);
  }
  // The City, open from the first day, drives its endless road too: a play
  // button shown but switched off would do nothing under a child's finger.
  ShowPlay(0, true);
  if (Button* b = At(playbtn1, 0)) b->SetEnabled(true);
  const std::pair<std::size_t, const char*> restricted[] = {{6, keys::Animalcar}, {7, keys::candycar}, {8, keys::iccreamcar}};
  for (auto [i, key] : restricted)
    if (Prefs().GetInt(key, 0) == 0) {
      if (Button* b = At(playbtn1, i)) b->SetEnabled(true);
      ShowPlay(i, true);
    }
}

// A key value of 1 means a pop-up is due and 2 that it was shown. Only the first due entry is
// handled per visit: with maps 2 and 4 both at 1, this visit shows map 2 and the next shows map 4.
void Map_Selection::OnClickCongratulationScreen() {
  for (const Congrats& c : kCongrats) {
    std::string key = keys::CongratsMap(c.map);
    if (Prefs().GetInt(key, 0) != 1) continue;
    if (SpriteRendererMap && c.picture < MapSprite.size()) SpriteRendererMap->sprite = MapSprite[c.picture];
    if (NameText) NameText->text = c.name;
    Prefs().SetInt(key, 2);
    SetShown(Back, false);
    SetShown(CongrtsPop, true);
    return;
  }
}

// Paints the first six buttons yellow, then the last open one green. The order matters, as the
// yellow pass would otherwise cover the green: a stored 2 leaves index 2 green and the other five
// yellow.
void Map_Selection::OnCheckSprteSwipe() {
  for (std::size_t i = 0; i < 6 && i < playbtn.size(); ++i)
    if (playbtn[i])
      if (auto* image = playbtn[i]->GetComponent<Image>()) image->sprite = yellow;
  int green = Prefs().GetInt(keys::SelectedMapUnlock, 0);
  if (green >= 0)
    if (GameObject* o = At(playbtn, static_cast<std::size_t>(green)))
      if (auto* image = o->GetComponent<Image>()) image->sprite = Green;
}

// Runs 6 s after Start whether or not a pop-up was shown, and brings back the button hidden for
// it.
void Map_Selection::AutoHideCongrats() {
  SetShown(CongrtsPop, false);
  SetShown(Back, true);
}

void Map_Selection::DisableMapAnimate() { StopAnimation(mapContent); }

// The choice is stored at once because LoadSceneSelected reads it 3.5 s later, not from an
// argument.
void Map_Selection::LoadMapSelection(int a) {
  getDistanceValue = a;
  ClickSound(engine());
  Prefs().SetInt(keys::SelectedTry, 0);
  Prefs().SetInt(keys::SelectedMap, a);
  Prefs().SetInt(keys::MapChange, 1);
  if (DriveMode::endless) SetShown(Loading, true);
  Invoke([this] { LoadSceneSelected(); }, 3.5, "LoadSceneSelected");
}

// Only remembers the map; the settings stay untouched until OnTempTry confirms the try.
void Map_Selection::OnCheckTryFunction(int a) {
  tempTry = a;
  getDistanceValue = a;
}

// Relies on OnCheckTryFunction having set tempTry. In the career the level screen loads
// immediately; endless mode shows the loading object and waits 2 s.
void Map_Selection::OnTempTry() {
  ClickSound(engine());
  Prefs().SetInt(keys::SelectedMap, tempTry);
  Prefs().SetInt(keys::SelectedTry, 1);
  Prefs().SetInt(keys::MapChange, 1);
  if (!DriveMode::endless) {
    engine().LoadScene("Level_Selection");
    return;
  }
  Invoke([this] { LoadSceneSelected(); }, 2, "LoadSceneSelected");
  SetShown(Loading, true);
}

void Map_Selection::OnClickRestrictMap(int a) {
  getDistanceValue = a;
  Prefs().SetInt(keys::MapChange, 0);
  // Only maps 7, 8 and 9 have a key; another number returns below before its popup choice is used.
  const char* key = a == 7 ? keys::Animalcar : a == 8 ? keys::candycar : a == 9 ? keys::iccreamcar : nullptr;
  Ref<GameObject> popup = a == 7 ? ForestPop : a == 8 ? candypop : iccreampop;
  if (!key) return;
  if (Prefs().GetInt(key, 0) != 1) {
    SetShown(popup, true);
    return;
  }
  Invoke([this] { LoadSceneSelected(); }, 3.5, "LoadSceneSelected");
  if (DriveMode::endless) SetShown(Loading, true);
  // Written after the timer is set, yet in time, since the callback runs 3.5 s later.
  Prefs().SetInt(keys::SelectedMapLast, a);
}

void Map_Selection::LoadSceneSelected() {
  if (!DriveMode::endless) {
    engine().LoadSceneAsync("Level_Selection");
    return;
  }
  int m = Prefs().GetInt(keys::MapChange, 0) == 1 ? Prefs().GetInt(keys::SelectedMap, 1)
                                                   : Prefs().GetInt(keys::SelectedMapLast, 0);
  // Map numbers start at 1 and the list at 0, so map 3 loads entry 2. A number without a scene
  // hides the loading object and keeps the player here.
  if (m < 1 || m > static_cast<int>(SceneString.size())) {
    std::fprintf(stderr, "[maps] no endless scene for map %d; staying here\n", m);
    SetShown(Loading, false);
    return;
  }
  engine().LoadSceneAsync(SceneString[static_cast<std::size_t>(m - 1)]);
}

void Map_Selection::checkback() {
  // The endless maps open from the main page's mode choice or from the
  // mini-game hub's road card: back goes to the hub when the child came from
  // it, else to the main page.
  const char* to = "Car_Selection";
  if (DriveMode::endless) to = engine().PreviousSceneName() == "MiniGames" ? "MiniGames" : "Main_Page";
  engine().LoadSceneAsync(to);
  ClickSound(engine());
}

}  // namespace bb
