/*
 * Passes file saving and loading to optional hooks on the page's Module object under Emscripten;
 * other builds report no buttons and do nothing.
 */
#include "platform/PageFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace bb {

#ifdef __EMSCRIPTEN__
bool PageHasFileButtons() { return true; }
void PageSaveToFile() {
  EM_ASM({ if (Module.beepSaveToFile) Module.beepSaveToFile(); });
}
void PageLoadFromFile() {
  EM_ASM({ if (Module.beepLoadFromFile) Module.beepLoadFromFile(); });
}
#else
bool PageHasFileButtons() { return false; }
void PageSaveToFile() {}
void PageLoadFromFile() {}
#endif

}  // namespace bb
