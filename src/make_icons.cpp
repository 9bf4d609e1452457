// Draws the game's icons for the browser build's home-screen app:
//   beepbeep_icons FOLDER
// writes icon-192.png, icon-512.png, icon-maskable-512.png,
// apple-touch-icon.png (180) and favicon.png (32) into FOLDER.
#include <cstdio>
#include <string>

#include "content/art/AppIcon.h"
#include "platform/PngWriter.h"

int main(int argc, char** argv) {
  // The program name counts as an argument, so 2 means exactly one folder. Wrong usage exits with
  // 2 and a failed write with 1, which lets a build script tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: beepbeep_icons FOLDER\n");
    return 2;
  }
  struct Icon {
    const char* file;
    int size;
    bb::AppIconShape shape;
  };
  const Icon icons[] = {{"icon-192.png", 192, bb::AppIconShape::Rounded},
                        {"icon-512.png", 512, bb::AppIconShape::Rounded},
                        {"icon-maskable-512.png", 512, bb::AppIconShape::Maskable},
                        {"apple-touch-icon.png", 180, bb::AppIconShape::Square},
                        {"favicon.png", 32, bb::AppIconShape::Rounded}};
  for (const Icon& icon : icons) {
    const std::string path = std::string(argv[1]) + "/" + icon.file;
    // The first failure ends the run: if the third icon cannot be written, the first two stay in
    // the folder and the last two are not tried.
    if (!bb::SavePng(path, bb::DrawAppIcon(icon.size, icon.shape))) {
      std::fprintf(stderr, "beepbeep_icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
