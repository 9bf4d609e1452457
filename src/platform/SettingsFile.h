// The text of the settings file: readable JSON that a parent can open,
//   {"float": {...}, "int": {...}, "text": {...}}, 2-space indent, keys sorted.
// Reading never trusts the text: it streams through it without building a
// tree, refuses deep nesting, and keeps every entry it could read whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace bb {

using SettingsValue = std::variant<std::int32_t, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

// Files above this size are not read at all: the game's own file is a few
// kilobytes, and a bigger one would make every save slow.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;
// Containers nested deeper than this stop the read (the file's shape needs 2).
inline constexpr int kSettingsDepthLimit = 16;

struct SettingsRead {
  SettingsValues values;  // every entry that could be read whole and trusted
  // Empty when the text was clean; otherwise one short line saying what was wrong.
  std::string problem;
  // True when the read stopped before the end of the text (bad JSON, a number
  // out of range, nesting too deep); false when only some entries were left out.
  bool stopped = false;
  int skipped = 0;  // entries left out or replaced by a later duplicate
};

SettingsRead ReadSettingsText(std::string_view text);
std::string WriteSettingsText(const SettingsValues& values);

}  // namespace bb
