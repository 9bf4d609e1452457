/*
 * Plays the countdown sounds on request, with soundId as the place in the startSound list.
 */
#include "game/audio/StartSound_Controller.h"

#include "platform/AudioSource.h"

namespace bb {

void StartSound_Controller::Start() {
  instance = this;
  soundId = 0;
}

void StartSound_Controller::OnCheckStartSoundPlay() {
  // A call past the end of the list plays nothing.
  if (soundId >= 0 && soundId < static_cast<int>(startSound.size()) && startSound[static_cast<std::size_t>(soundId)])
    startSound[static_cast<std::size_t>(soundId)]->Play();
  // Counts on even when nothing played, so an empty entry uses up its turn; Start goes back to 0.
  ++soundId;
}

void StartSound_Controller::OnCheckBeepSoundEnd() {
  if (beepSoundEnd) beepSoundEnd->Play();
}

void StartSound_Controller::OnCheckMergePlaySound() {
  if (beepMergeSound) beepMergeSound->Play();
}

}  // namespace bb
