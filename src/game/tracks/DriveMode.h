// Which drive the game is in: the career's races or a map's endless drive.
// The flag lives with the tracks, the lowest floor that chooses by it (the
// map screen and the track assembly); the gameplay manager above gives it
// its game-wide name, `GameManager::IsEndless`, which is this same flag.
#pragma once

namespace bb {

struct DriveMode {
  static inline bool endless = false;
};

}  // namespace bb
