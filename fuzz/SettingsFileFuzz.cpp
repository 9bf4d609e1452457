// Any bytes as a settings file: the reader must return (no abort, no
// sanitizer report), and what it keeps must write out and read back whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/SettingsFile.h"

namespace {
[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "settings file fuzz: %s\n", what);
  std::abort();
}

bool SameValues(const bb::SettingsValues& a, const bb::SettingsValues& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
    // Floats by value: the file keeps a float's shortest text (-0 reads back as 0 only when written so).
    if (const auto* f = std::get_if<float>(&ia->second)) {
      if (*f != std::get<float>(ib->second)) return false;
    } else if (ia->second != ib->second) {
      return false;
    }
  }
  return true;
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bb::SettingsRead read = bb::ReadSettingsText(text);
  if (read.problem.size() > 400) Fail("log line too long");
  if (read.problem.empty() && (read.stopped || read.skipped != 0)) Fail("damage without a reason");

  // Texts the reader kept came from valid JSON, so they are valid UTF-8 and
  // survive the writer unchanged.
  for (const auto& [key, value] : read.values) {
    if (!ValidUtf8(key)) Fail("key is not UTF-8");
    if (const auto* s = std::get_if<std::string>(&value); s && !ValidUtf8(*s)) Fail("text is not UTF-8");
  }
  const std::string written = bb::WriteSettingsText(read.values);
  const bb::SettingsRead again = bb::ReadSettingsText(written);
  if (!again.problem.empty()) Fail("the written file does not read back cleanly");
  if (!SameValues(read.values, again.values)) Fail("the written file reads back different values");
  return 0;
}
