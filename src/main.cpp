// Beep Beep Road: reads the command line, sets up the engine with the game's
// content and runs it in a window or headless.
#include <cstdio>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "game/app/AppMain.h"
#include "platform/Renderer.h"

int main(int argc, char** argv) {
  bb::Renderer::PrepareProcess();
  std::vector<std::string> args(argv + 1, argv + argc);
  return bb::AppMain(args);
}
