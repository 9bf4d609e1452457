// The sound switches, the click player, the countdown sounds and the gameplay volumes.
#include <gtest/gtest.h>

#include "game/audio/Sound_Effect.h"
#include "game/audio/Sound_Setting.h"
#include "game/audio/StartSound_Controller.h"
#include "game/audio/UiBgSound_Controll.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Harness.h"
#include "platform/SettingsStore.h"

namespace bb {
namespace {

// h has to be declared before e: members are initialised in order, and e refers to the engine that
// h owns.
struct SoundFixture : ::testing::Test {
  Harness h;
  Engine& e = h.engine();
  GameObject* Obj(const char* name) { return e.CreateObject(name); }
};

TEST_F(SoundFixture, ClicksFollowTheStoredSwitch) {
  GameObject* sm = Obj("Sound_Manager");
  auto* src = sm->AddComponent<AudioSource>();
  auto* fx = sm->AddComponent<Sound_Effect>();
  fx->Click_Sound = {"click"};
  h.Frames(1);
  // The switch changes after the component's first frame, so its value must be read at each click
  // and not kept from the start.
  e.prefs().SetInt(keys::ClickSound, 0);
  fx->Click_SoundPlay();
  EXPECT_EQ(src->oneShotCount, 0);
  e.prefs().SetInt(keys::ClickSound, 1);
  fx->Click_SoundPlay();
  EXPECT_EQ(src->oneShotCount, 1);
  EXPECT_EQ(src->lastOneShot, "click");
  // An empty clip list plays nothing.
  fx->Click_Sound.clear();
  fx->Click_SoundPlay();
  EXPECT_EQ(src->oneShotCount, 1);
}

TEST_F(SoundFixture, SettingsPanelSilencesEverythingAndRestartsMusic) {
  GameObject* musicObject = Obj("MenuMusic");
  auto* music = musicObject->AddComponent<AudioSource>();
  musicObject->AddComponent<UiBgSound_Controll>();
  // Both switches are stored before the first frame, which must then bring the volume, the buttons
  // and the music into line with them.
  e.prefs().SetInt(keys::ClickSound, 0);
  e.prefs().SetInt(keys::Music, 1);
  GameObject* panel = Obj("Settings");
  auto* s = panel->AddComponent<Sound_Setting>();
  s->soundonbtn = Obj("soundon");
  s->soundoffbtn = Obj("soundoff");
  s->musicoffbtn = Obj("musicoff");
  s->musiconbtn = Obj("musicon");
  h.Frames(1);
  EXPECT_FLOAT_EQ(e.masterVolume(), 0);  // "ClickSound" 0 silences every sound
  // The visible button is the opposite of the state: sound is off, so soundonbtn shows and
  // soundoffbtn is hidden.
  EXPECT_TRUE(s->soundonbtn->activeSelf());
  EXPECT_FALSE(s->soundoffbtn->activeSelf());
  EXPECT_TRUE(music->isPlaying());
  // The music has already started by now, so the last check counts from this number and measures
  // one new start.
  int plays = music->playCount;
  s->OnCheckMusicStop();
  EXPECT_FALSE(music->isPlaying());
  // The default of -1 tells a stored 0 from a switch that was never written.
  EXPECT_EQ(e.prefs().GetInt(keys::Music, -1), 0);
  s->OnCheckSoundPlay();  // a switch of the effects leaves music off
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FLOAT_EQ(e.masterVolume(), 1);
  s->OnCheckMusicPlay();
  EXPECT_EQ(music->playCount, plays + 1);  // restarted from the beginning
}

TEST_F(SoundFixture, CountdownUsesStartSoundsInOrderAndNothingPastTheEnd) {
  GameObject* o = Obj("StartSound");
  auto* c = o->AddComponent<StartSound_Controller>();
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 3; ++i) {
    GameObject* s = e.CreateObject("s" + std::to_string(i), o);
    sources.push_back(s->AddComponent<AudioSource>());
    c->startSound.emplace_back(sources.back());
  }
  h.Frames(1);
  // Four calls for three sources: the first three play one source each, and the fourth finds none
  // left but still moves soundId on to 4.
  for (int round = 0; round < 4; ++round) c->OnCheckStartSoundPlay();
  for (auto* s : sources) EXPECT_EQ(s->playCount, 1);
  EXPECT_EQ(c->soundId, 4);
}

}  // namespace
}  // namespace bb
