// The mending pass of the settings reader: the file's text with every fault
// that would stop the JSON parser mended in place, so the reader can leave out
// or keep just the entry at fault. Only SettingsFile.cpp includes it.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bb::settings_text {

// What the mending pass did to a string of the file (keys and values alike).
enum class Mended : std::uint8_t { No, BadText, TooLong };

// The file's text with every fault that would stop the JSON parser inside a
// string or number mended in place, so that the parser reads on and the
// reader can leave out or keep just the entry at fault:
// - in a string: bytes that are not UTF-8, a lone surrogate escape, a bad
//   escape or a raw control character become U+FFFD;
// - with `valueLimit` set, a string longer than that loses its content;
// - a number too large for a double becomes 1e308 (or -1e308), which each
//   kind then reads as the nearest value it can hold.
// Strings are numbered in order, as the parser meets them; `mended` lists
// those that changed.
class MendedText {
 public:
  MendedText(std::string_view text, std::size_t valueLimit) : in_(text), limit_(valueLimit) {
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '"') {
        String();
      } else if (c == '-' || (c >= '0' && c <= '9')) {
        Number();
      } else {
        ++pos_;
      }
    }
    if (changed_) Flush(in_.size());
  }

  // The text to parse: the original when nothing needed mending.
  std::string_view Text() const { return changed_ ? std::string_view(out_) : in_; }
  // How string number `ordinal` was mended (strings counted from 0).
  Mended Of(std::size_t ordinal) {
    while (next_ < mended_.size() && mended_[next_].first < ordinal) ++next_;
    return next_ < mended_.size() && mended_[next_].first == ordinal ? mended_[next_].second : Mended::No;
  }
  int NumbersMended() const { return numbers_; }

 private:
  // Copies the untouched text up to `to` into the output.
  void Flush(std::size_t to) {
    if (!changed_) {
      changed_ = true;
      out_.reserve(in_.size());
    }
    out_.append(in_.substr(copied_, to - copied_));
    copied_ = to;
  }
  // Replaces in_[from, to) with `with`.
  void Replace(std::size_t from, std::size_t to, std::string_view with) {
    Flush(from);
    out_.append(with);
    copied_ = to;
  }

  static int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // The code unit of a "\uXXXX" at `at`, or -1.
  int Escape(std::size_t at) const {
    if (at + 6 > in_.size() || in_[at] != '\\' || in_[at + 1] != 'u') return -1;
    int v = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
      const int h = Hex(in_[i]);
      if (h < 0) return -1;
      v = v * 16 + h;
    }
    return v;
  }
  // Length of the valid UTF-8 character at `at`, or 0.
  std::size_t Utf8(std::size_t at) const {
    auto b = [&](std::size_t i) { return at + i < in_.size() ? static_cast<unsigned char>(in_[at + i]) : 0u; };
    auto tail = [&](std::size_t i) { return (b(i) & 0xC0) == 0x80; };
    const unsigned c = b(0);
    if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
      const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
      return b(1) >= lo && b(1) <= hi && tail(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
      const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
      return b(1) >= lo && b(1) <= hi && tail(2) && tail(3) ? 4 : 0;
    }
    return 0;
  }

  void String() {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
    const std::size_t ordinal = strings_++;
    Mended how = Mended::No;
    std::size_t length = 0;  // bytes of content kept so far
    ++pos_;                  // the opening quote
    while (pos_ < in_.size() && in_[pos_] != '"') {
      const std::size_t at = pos_;
      const auto c = static_cast<unsigned char>(in_[at]);
      std::size_t n = 0;       // bytes of a sound unit at `at`
      std::size_t bad = 0;     // bytes of a faulty unit at `at`
      if (c == '\\') {
        const char e = at + 1 < in_.size() ? in_[at + 1] : '\0';
        const int unit = Escape(at);
        if (e != '\0' && std::string_view("\"\\/bfnrt").find(e) != std::string_view::npos) {
          n = 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF) {
          const int low = Escape(at + 6);
          if (low >= 0xDC00 && low <= 0xDFFF) n = 12;
          else bad = 6;
        } else if (unit >= 0) {
          if (unit >= 0xDC00 && unit <= 0xDFFF) bad = 6;
          else n = 6;
        } else {
          bad = 1;  // the backslash alone; what follows is read as it stands
        }
      } else if (c < 0x20) {
        bad = 1;
      } else if (c < 0x80) {
        n = 1;
      } else {
        n = Utf8(at);
        if (n == 0) bad = 1;
      }
      const std::size_t size = n != 0 ? n : bad;
      if (limit_ != 0 && length + size > limit_) how = Mended::TooLong;
      if (how == Mended::TooLong) {
        Replace(at, at + size, {});
      } else if (bad != 0) {
        how = Mended::BadText;
        Replace(at, at + bad, kReplacement);
        length += kReplacement.size();
      } else {
        length += n;
      }
      pos_ = at + size;
    }
    if (pos_ < in_.size()) ++pos_;  // the closing quote
    if (how != Mended::No) mended_.emplace_back(ordinal, how);
  }

  void Number() {
    const std::size_t from = pos_;
    while (pos_ < in_.size() && std::string_view("0123456789+-.eE").find(in_[pos_]) != std::string_view::npos) ++pos_;
    const std::string token(in_.substr(from, pos_ - from));
    // Only a number the parser would take and then refuse as too large.
    char* end = nullptr;
    const double v = std::strtod(token.c_str(), &end);
    if (end != token.c_str() + token.size() || std::isfinite(v) || !IsJsonNumber(token)) return;
    Replace(from, pos_, v < 0 ? "-1e308" : "1e308");
    ++numbers_;
  }
  static bool IsJsonNumber(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
      const std::size_t start = i;
      while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
      return i - start;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0') {
      ++i;
    } else if (digits() == 0) {
      return false;
    }
    if (i < t.size() && t[i] == '.') {
      ++i;
      if (digits() == 0) return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
      ++i;
      if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
      if (digits() == 0) return false;
    }
    return i == t.size();
  }

  std::string_view in_;
  std::size_t limit_;
  std::size_t pos_ = 0, copied_ = 0;
  bool changed_ = false;
  std::string out_;
  std::size_t strings_ = 0;
  std::vector<std::pair<std::size_t, Mended>> mended_;
  std::size_t next_ = 0;
  int numbers_ = 0;
};

}  // namespace bb::settings_text
