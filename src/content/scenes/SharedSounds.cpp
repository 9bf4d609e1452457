/*
 * Each helper creates a new object with an AudioSource, sets it up and returns a component the
 * caller can adjust further. Nothing here looks for an earlier object, so a second call adds a
 * second one.
 */
#include "content/scenes/SharedSounds.h"

#include "game/audio/Sound_Effect.h"
#include "game/audio/UiBgSound_Controll.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"

namespace bb {

AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop) {
  GameObject* o = e.CreateObject(name, parent);
  auto* s = o->AddComponent<AudioSource>();
  s->clip = clip;
  s->loop = loop;
  return s;
}

Sound_Effect* AddClickSounds(Engine& e) {
  GameObject* sm = e.CreateObject("Sound_Manager");
  sm->AddComponent<AudioSource>();
  auto* effects = sm->AddComponent<Sound_Effect>();
  // These lists are defaults: a caller may replace them through the returned pointer, as
  // BuildMiniGameCore does with Effect_Sound.
  effects->Click_Sound = {"click"};
  effects->Effect_Sound = {"boing"};
  effects->Drag_sound = {"whoosh"};
  return effects;
}

UiBgSound_Controll* AddMenuMusic(Engine& e) {
  GameObject* o = e.CreateObject("MenuMusic");
  auto* source = o->AddComponent<AudioSource>();
  source->clip = "music_menu";
  source->loop = true;
  return o->AddComponent<UiBgSound_Controll>();
}

}  // namespace bb
