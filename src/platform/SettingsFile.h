// The text of the settings file: readable JSON that a parent can open,
//   {"float": {...}, "int": {...}, "text": {...}}, 2-space indent, keys sorted.
// Reading never trusts the text: it streams through it without building a
// tree, refuses deep nesting, and keeps every entry it could read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace bb {

using SettingsValue = std::variant<std::int32_t, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// The game's own file is a few kilobytes. One larger than this (a runaway
// writer, a hand edit gone wrong) is still read, entry by entry, but with
// caps: a text or name longer than kSettingsValueLimit is left out, and past
// kSettingsEntryLimit entries only the game's own keys are kept, so what is
// written back stays small. Such a file always counts as damaged.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;
inline constexpr std::size_t kSettingsValueLimit = 4096;
inline constexpr int kSettingsEntryLimit = 4096;
// No more than this much of any file is read at all.
inline constexpr std::size_t kSettingsReadLimit = std::size_t{16} << 20;
// Containers nested deeper than this stop the read (the file's shape needs 2).
inline constexpr int kSettingsDepthLimit = 16;

// Tells the game's own keys (those kept past the entry cap).
using SettingsKeyTest = std::function<bool(std::string_view key)>;

struct SettingsRead {
  SettingsValues values;  // every entry that could be read whole and trusted
  // Empty when the text was clean; otherwise one short line saying what was wrong.
  std::string problem;
  // True when the read stopped before the end of the text (bad JSON, a cut);
  // false when only some entries were left out or mended.
  bool stopped = false;
  // Entries left out, replaced by a later duplicate, or mended: bad bytes in a
  // text become U+FFFD, a number out of its kind's range becomes the nearest it can hold.
  int skipped = 0;
};

// Reads the file's text. A bad entry costs that entry alone: a name that is
// not valid text is left out with its value; a text value with bad bytes or
// escapes keeps the rest, with U+FFFD in their place; an int outside 32 bits
// or not whole becomes the nearest 32-bit whole number. `ownKey` (may be
// empty) tells which keys to keep past the entry cap of a large file.
SettingsRead ReadSettingsText(std::string_view text, const SettingsKeyTest& ownKey = {});
std::string WriteSettingsText(const SettingsValues& values);

}  // namespace bb
