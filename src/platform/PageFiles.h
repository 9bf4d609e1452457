// In the browser the page has its own way to a file and back: a download of
// the save and a file picker (which refuses what is not a save and starts
// the game again on one that is). Elsewhere there is none.
#pragma once

namespace bb {

bool PageHasFileButtons();
// Both do nothing where the page has no file buttons.
void PageSaveToFile();
void PageLoadFromFile();

}  // namespace bb
