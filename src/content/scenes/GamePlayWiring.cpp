// Pieces both kinds of driving scene wire the same way: the pause menu and
// the back key, the in-game toggles, the countdown sounds and the music, the
// run display, the try-again panel after a crash and the breaks for advert cards.
#include <string>

#include "content/scenes/GamePlayComponents.h"
#include "content/scenes/GamePlayTryAgainPanel.h"
#include "content/scenes/GamePlayUi.h"
#include "content/scenes/SharedSounds.h"
#include "game/ads/AdvertBreak.h"
#include "game/audio/StartSound_Controller.h"
#include "game/driving/GameManager.h"
#include "game/driving/GamePlayBgSound_Controll.h"
#include "game/driving/Pause.h"
#include "game/driving/SettingsLoader.h"
#include "game/driving/Toll_Controller.h"
#include "game/tracks/Switch_GamePlay.h"
#include "game/wallet/BubbleLoad.h"
#include "platform/AudioSource.h"

namespace bb {

// Does nothing when the object is null or carries no Button, so callers can pass optional pieces
// of the interface without checking them first.
void OnTapped(GameObject* o, std::function<void()> f) {
  if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->AddListener(std::move(f));
}

// The taps call into the new Pause through a Ref that is tested on each press, so a button pressed
// after the component has gone does nothing. The RaceBackKey goes on the same object as the Pause,
// because AddTryAgain later looks it up there from the Pause it is given.
Pause* WirePause(Engine& e, const Hud& hud, const Panels& panels, GameObject* preRace) {
  GameObject* pauseObject = e.CreateObject("Pause");
  auto* pause = pauseObject->AddComponent<Pause>();
  pause->PauseMen = panels.pauseMenu;
  Ref<Pause> p = pause;
  OnTapped(hud.pauseButton, [p] { if (p) p->Pausing(); });
  OnTapped(panels.resume, [p] { if (p) p->Resume(); });
  OnTapped(panels.retry, [p] {
    Switch_GamePlay::RaceAgain();  // a career race comes again as it was, not as "next"
    if (p) p->Retry();
  });
  OnTapped(panels.exit, [p] { if (p) p->Exit(); });
  auto* back = pauseObject->AddComponent<RaceBackKey>();
  back->pause = pause;
  back->pauseMenu = panels.pauseMenu;
  back->raceUi = hud.root;
  back->preRace = preRace;
  return pause;
}

// The component sits on hud.root, which is used unchecked and so must not be null; the four
// buttons go through OnTapped and may be missing.
void WireToggles(const Hud& hud) {
  auto* toggles = hud.root->AddComponent<Toll_Controller>();
  toggles->Soundon = hud.soundOn;
  toggles->Soundoff = hud.soundOff;
  toggles->vibarton = hud.vibrationOn;
  toggles->vibartoff = hud.vibrationOff;
  Ref<Toll_Controller> tc = toggles;
  OnTapped(hud.soundOn, [tc] { if (tc) tc->OnCheckSoundOnFunction(); });
  OnTapped(hud.soundOff, [tc] { if (tc) tc->OnCheckSoundOffFunction(); });
  OnTapped(hud.vibrationOn, [tc] { if (tc) tc->OncheckVibertOnFunction(); });
  OnTapped(hud.vibrationOff, [tc] { if (tc) tc->OncheckVibertOffFunction(); });
}

void AddSoundsAndMusic(Engine& e, AudioSource* coinSound) {
  GameObject* sounds = e.CreateObject("StartSound");
  auto* start = sounds->AddComponent<StartSound_Controller>();
  // Three sources named Start0, Start1 and Start2 share the one beep clip.
  for (int i = 0; i < 3; ++i) start->startSound.emplace_back(AddSound(e, sounds, "Start" + std::to_string(i), "beep"));
  start->beepMergeSound = AddSound(e, sounds, "Merge", "whoosh");
  start->beepSoundEnd = AddSound(e, sounds, "End", "beep_end");
  GameObject* music = e.CreateObject("Music");
  auto* bg = music->AddComponent<GamePlayBgSound_Controll>();
  // Each string serves twice, as the name of the sound's object and as its clip.
  for (const char* tune : {"music_race1", "music_race2", "music_race3"})
    bg->bgPlay.emplace_back(AddSound(e, music, tune, tune, true));
  bg->endlessPlay = AddSound(e, music, "Endless", "music_endless", true);
  e.CreateObject("SettingsLoader")->AddComponent<SettingsLoader>()->coinAudio = coinSound;
}

// Two coin labels are handed out here: hud.coins goes to the manager and hud.runCoins to the
// BubbleLoad.
BubbleLoad* AddRunDisplay(GameManager& manager, const Hud& hud, AudioSource* coinSound) {
  manager.DistanceTXT = hud.distance;
  manager.CoinTXT = hud.coins;
  manager.DitanceSlider = hud.distanceBar;
  manager.Jump = hud.jump;
  auto* bubbles = manager.gameObject()->AddComponent<BubbleLoad>();
  for (GameObject* c : hud.controls) bubbles->UiObject.emplace_back(c);
  bubbles->cointText1 = hud.runCoins;
  bubbles->coinAudio = coinSound;
  bubbles->CheckColor = {Color::Hex(0xff6b6b), Color::Hex(0x6bc5ff), Color::Hex(0xffd93d)};
  return bubbles;
}

// BuildTryAgain leaves the panel inactive, so the watcher that polls for the frozen game lives on
// an object of its own rather than on the panel it has to open.
GameObject* AddTryAgain(Engine& e, GameObject* canvas, Pause& pause, GameObject* pauseMenu) {
  TryAgain t = BuildTryAgain(e, canvas);
  auto* watch = e.CreateObject("TryAgainWatch")->AddComponent<TryAgainOnCrash>();
  watch->panel = t.root;
  watch->distance = t.distance;
  watch->coins = t.coins;
  watch->emptyTank = t.emptyTank;
  watch->pauseMenu = pauseMenu;
  Ref<Pause> p = &pause;
  OnTapped(t.retry, [p] { if (p) p->Retry(); });
  Engine* engine = &e;
  // The panel opens only while the time scale is 0; LoadHome sets it back to 1 before loading, so
  // the next scene doesn't start frozen.
  OnTapped(t.home, [engine] { LoadHome(*engine); });
  // Needs the Pause made by WirePause: on an object without a RaceBackKey the panel still works,
  // but the back key is never told about it.
  if (auto* back = pause.GetComponent<RaceBackKey>()) back->afterFinish.emplace_back(t.root);
  return t.root;
}

// An empty list still creates the AdvertBreak, with no panels to watch.
void AddAdvertBreaks(Engine& e, const std::vector<GameObject*>& breaks) {
  auto* marks = e.CreateObject("AdvertBreaks")->AddComponent<AdvertBreak>();
  for (GameObject* o : breaks) marks->breaks.emplace_back(o);
}

}  // namespace bb
