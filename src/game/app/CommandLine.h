// The command line: beepbeep [--headless] [--seconds N] [--scene NAME]
// [--data-dir DIR] [--seed N] [--screenshot PATH --at SECONDS] [--autoplay]
// [--easy-drive off|hold|self] [--stats] [--help]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bb {

struct CommandLine {
  bool headless = false;
  double seconds = 0;  // 0: until quit
  std::string scene;
  std::string dataDir;
  std::uint32_t seed = 0;
  bool seeded = false;
  std::string screenshotPath;
  double screenshotAt = 0;
  bool autoplay = false;
  int easyDrive = -1;  // the grown-ups' easy drive to set (keys::EasyDrive), -1: leave it as stored
  bool stats = false;
  bool help = false;
};

// Parses the arguments after the program name. On a bad flag or value the
// result is empty and `error` says what is wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace bb
