/*
 * Sets the coin sound to full volume at once, then at the frame's end stores 0.74 as the engine
 * volume, replacing any earlier value, and applies it to a car if one is found.
 */
#include "game/driving/SettingsLoader.h"

#include "game/driving/CarController.h"
#include "game/save/Keys.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"

namespace bb {

Routine SettingsLoader::Apply() {
  if (coinAudio) coinAudio->SetVolume(1);
  co_await EndOfFrame();
  Prefs().SetFloat(keys::EngineVolume, 0.74f);
  if (auto* car = engine().FindFirst<CarController>(); car && car->EngineSoundS)
    car->EngineSoundS->SetVolume(Prefs().GetFloat(keys::EngineVolume, 0.74f));
}

}  // namespace bb
