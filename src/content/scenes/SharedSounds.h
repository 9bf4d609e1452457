// Sounds the screens share: a sound source on a child object, the
// click-sound object and the menu music.
#pragma once

#include <string>

#include "platform/Engine.h"

namespace bb {

class AudioSource;
class Sound_Effect;
class UiBgSound_Controll;

// A sound source on a new child object.
AudioSource* AddSound(Engine& e, GameObject* parent, const std::string& name, const std::string& clip, bool loop = false);
// The click-sound object "Sound_Manager".
Sound_Effect* AddClickSounds(Engine& e);
// The menu music: UiBgSound_Controll on its own looping source.
UiBgSound_Controll* AddMenuMusic(Engine& e);

}  // namespace bb
