// The program: command line, store, sound, content, run.
#pragma once

#include <string>
#include <vector>

namespace bb {

// Returns the process exit code: 0 fine, 1 no display for a window, 2 bad command line.
int AppMain(const std::vector<std::string>& args);

}  // namespace bb
