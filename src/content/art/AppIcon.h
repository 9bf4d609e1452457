// The game's own icon, for the home screen of a tablet or phone: a car on a
// hill under the sky.
#pragma once

#include "platform/Picture.h"

namespace bb {

enum class AppIconShape {
  Rounded,   // clear rounded corners, for browsers that show the picture as it is
  Square,    // opaque to every edge (a launcher rounds it itself)
  Maskable,  // opaque to every edge, the car within the middle circle a launcher's mask always keeps
};

// A `size` x `size` picture (at least 16 pixels a side).
Picture DrawAppIcon(int size, AppIconShape shape);

}  // namespace bb
