/*
 * Turns the program's arguments into one settings record in a single pass from left to right. A
 * flag that takes a value also consumes the argument after it, and number helpers check the whole
 * text before storing anything. The first mistake ends the parse with an empty result and a
 * message for the caller to show. A repeated flag overwrites its earlier value, and asking for
 * help doesn't stop the checking of later arguments.
 */
#include "game/app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace bb {

namespace {

// Leaves out untouched on failure. Text without a number fails too, because strtod then leaves end
// at the first character.
bool ParseSeconds(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(s.c_str(), &end);
  // "5s" stops at the s, and "1e999" sets errno. "inf" and "nan" parse without an error, so
  // isfinite has to turn them away.
  if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0) return false;
  out = v;
  return true;
}

// The minus sign is refused up front because strtoull accepts one and wraps the value round.
bool ParseSeed(const std::string& s, std::uint32_t& out) {
  if (s.empty() || s[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long long v = std::strtoull(s.c_str(), &end, 10);
  // The limit is checked before the cast: 4294967296 fits in 64 bits but would become seed 0 in
  // 32.
  if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull) return false;
  out = static_cast<std::uint32_t>(v);
  return true;
}

}  // namespace

// This list is kept by hand, so a new flag needs a line here as well as a branch in
// ParseCommandLine.
const char* UsageText() {
  return "usage: beepbeep [--headless] [--seconds N] [--scene NAME] [--data-dir DIR] [--seed N]\n"
         "                [--screenshot PATH --at SECONDS] [--autoplay] [--easy-drive off|hold|self]\n"
         "                [--stats] [--help]\n"
         "  --headless         run without a window, on a virtual clock, as fast as possible\n"
         "  --seconds N        stop after N seconds of the run's own (unscaled) clock\n"
         "  --scene NAME       start at that scene instead of the first\n"
         "  --data-dir DIR     keep saved progress in DIR/settings.json\n"
         "  --seed N           seed the game's randomness (0..4294967295)\n"
         "  --screenshot PATH  save a picture of the screen as PNG ...\n"
         "  --at SECONDS       ... at that time of the run (default 0)\n"
         "  --autoplay         a simple driver plays the game through its own buttons\n"
         "  --easy-drive MODE  set the grown-ups' easy drive (kept, as their page keeps it): off, hold\n"
         "                     (a finger anywhere low is the gas) or self (the car drives itself)\n"
         "  --stats            print frame statistics every 5 seconds and at the end\n"
         "  --help             show this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  bool atGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // Moving i here keeps the loop from reading the value as a flag.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--stats") {
      cl.stats = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!ParseSeconds(v, cl.seconds)) {
        error = "--seconds wants a number of seconds, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--at") {
      if (!value(v)) return std::nullopt;
      if (!ParseSeconds(v, cl.screenshotAt)) {
        error = "--at wants a number of seconds, not \"" + v + "\"";
        return std::nullopt;
      }
      atGiven = true;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseSeed(v, cl.seed)) {
        error = "--seed wants a whole number from 0 to 4294967295, not \"" + v + "\"";
        return std::nullopt;
      }
      // Tells an explicit seed of 0 from no seed at all.
      cl.seeded = true;
    } else if (a == "--easy-drive") {
      if (!value(v)) return std::nullopt;
      // -1 marks an unknown word here; it also means "leave as stored", so it must not get past
      // the check below.
      cl.easyDrive = v == "off" ? 0 : v == "hold" ? 1 : v == "self" ? 2 : -1;
      if (cl.easyDrive < 0) {
        error = "--easy-drive wants off, hold or self, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
      if (cl.scene.empty()) {
        error = "--scene wants a scene name";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
      if (cl.dataDir.empty()) {
        error = "--data-dir wants a folder";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!value(cl.screenshotPath)) return std::nullopt;
      if (cl.screenshotPath.empty()) {
        error = "--screenshot wants a file path";
        return std::nullopt;
      }
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  // Checked after the loop so the two flags may come in either order. atGiven is needed because
  // "--at 0" equals the default time.
  if (atGiven && cl.screenshotPath.empty()) {
    error = "--at goes with --screenshot PATH";
    return std::nullopt;
  }
  return cl;
}

}  // namespace bb
