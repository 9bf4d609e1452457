#include "platform/SettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/SettingsTextMending.h"

namespace bb {
namespace {

using Json = nlohmann::json;

// A text from the file made safe and short for a log line.
std::string Shown(std::string_view s) {
  constexpr std::size_t kMax = 40;
  std::size_t n = s.size();
  if (n > kMax) {
    n = kMax;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // whole characters
  }
  std::string out = "\"";
  for (std::size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    out += c < 0x20 || c == 0x7F || c == '"' ? '?' : s[i];
  }
  out += n < s.size() ? "...\"" : "\"";
  return out;
}

// The double whose shortest text is the float's shortest text, so the file
// shows 0.74 rather than 0.7400000095367432 and reads back as the same float.
double FloatForJson(float f) {
  double d = f;
#ifdef __EMSCRIPTEN__
  // The browser's standard library has no float to_chars: the fewest digits that read back as f.
  char buf[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buf, nullptr) == f) return std::strtod(buf, nullptr);
  }
#else
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec == std::errc()) std::from_chars(buf, end, d);
#endif
  return d;
}

// Doubles below this magnitude round to a finite float (FLT_MAX plus half an ulp).
const double kFloatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);

// The kinds of value, in the order of SettingsValue's alternatives and of
// precedence when one key appears under two kinds.
enum Kind { kInt, kFloat, kText, kKinds, kNoKind = kKinds };
const char* const kKindNames[] = {"int", "float", "text"};

Kind KindNamed(std::string_view name) {
  for (int k = 0; k < kKinds; ++k)
    if (name == kKindNames[k]) return static_cast<Kind>(k);
  return kNoKind;
}

using settings_text::Mended;
using settings_text::MendedText;

// A number as the file wrote it, whatever its JSON type.
struct Number {
  enum { Signed, Unsigned, Real } type;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double d = 0.0;
  std::string_view text;
};

// Streams through the file (nlohmann's SAX interface: no tree is built and
// nothing recurses). Depth 1 is the top-level object, depth 2 a kind's
// object, whose scalar members are the entries.
class Reader {
 public:
  using string_t = Json::string_t;

  // `entryLimit` 0: no cap on the entries kept.
  Reader(MendedText& mended, const SettingsKeyTest& ownKey, int entryLimit)
      : mended_(mended), ownKey_(ownKey), entryLimit_(entryLimit) {}

  bool null() { return Scalar(std::nullopt, "null"); }
  bool boolean(bool) { return Scalar(std::nullopt, "true or false"); }
  bool number_integer(Json::number_integer_t v) {
    const std::string t = std::to_string(v);
    return Scalar(Number{Number::Signed, v, 0, 0.0, t}, t);
  }
  bool number_unsigned(Json::number_unsigned_t v) {
    const std::string t = std::to_string(v);
    return Scalar(Number{Number::Unsigned, 0, v, 0.0, t}, t);
  }
  bool number_float(Json::number_float_t v, const string_t& t) {
    return Scalar(Number{Number::Real, 0, 0, v, t}, t);
  }
  bool string(string_t& s) {
    const Mended how = mended_.Of(strings_++);
    if (InEntry()) {
      if (kind_ != kText) {
        Skip("a text is not a number");
      } else if (how == Mended::TooLong) {
        Skip("a text longer than " + std::to_string(kSettingsValueLimit) + " bytes");
      } else {
        if (how == Mended::BadText) Skip("bad characters replaced by U+FFFD");
        Stage(SettingsValue(std::in_place_index<kText>, std::move(s)));
      }
      return true;
    }
    return Scalar(std::nullopt, "a text");
  }
  bool binary(Json::binary_t&) { return Scalar(std::nullopt, "binary"); }

  bool start_object(std::size_t) { return Open(true); }
  bool start_array(std::size_t) { return Open(false); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(string_t& k) {
    const Mended how = mended_.Of(strings_++);
    if (depth_ == 1) {
      member_ = k;
      kind_ = KindNamed(k);
      if (!members_.insert(k).second) Note("member " + Shown(k) + " appears twice");
      if (kind_ == kNoKind) Skip("unknown member");
    } else if (depth_ == 2 && kind_ != kNoKind) {
      Commit();
      key_ = std::move(k);
      badKey_ = false;
      if (how != Mended::No) {
        Skip(how == Mended::TooLong ? "a name longer than " + std::to_string(kSettingsValueLimit) + " bytes"
                                    : "a name that is not valid text");
        badKey_ = true;  // its value is left out with it
      }
    }
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    return Stop("is not valid JSON (at byte " + std::to_string(position) + ")");
  }

  SettingsRead Finish() && {
    SettingsRead read;
    for (int k = 0; k < kKinds; ++k) {
      for (auto& [key, value] : kinds_[k]) {
        if (read.values.count(key) != 0) {
          Note(std::string(kKindNames[k]) + " " + Shown(key) + " is already used under another kind");
          continue;
        }
        read.values.emplace(key, std::move(value));
      }
    }
    read.stopped = !stop_.empty();
    read.skipped = skipped_;
    const std::string count = std::to_string(skipped_) + (skipped_ == 1 ? " entry" : " entries");
    if (read.stopped) {
      read.problem = stop_;
      if (skipped_ > 0) read.problem += "; " + count + " left out before that";
    } else if (skipped_ > 0) {
      read.problem = count + " left out or repeated (first: " + first_ + ")";
    }
    return read;
  }

  const std::string& StopReason() const { return stop_; }

  bool Stop(std::string problem) {
    if (stop_.empty()) stop_ = std::move(problem);
    return false;
  }

 private:
  bool InEntry() const { return depth_ == 2 && kind_ != kNoKind && !badKey_; }

  void Note(std::string what) {
    if (skipped_++ == 0) first_ = std::move(what);
  }
  void Skip(const std::string& why) {
    if (depth_ >= 2) {
      Note(std::string(kKindNames[kind_]) + " " + Shown(key_) + ": " + why);
    } else {
      Note("member " + Shown(member_) + ": " + why);
    }
  }

  // An entry's value waits until the next token shows it was not cut short.
  void Stage(SettingsValue value) { pending_ = std::move(value); }
  void Commit() {
    if (!pending_) return;
    auto& map = kinds_[kind_];
    auto it = map.find(key_);
    if (it != map.end()) {
      Note(std::string(kKindNames[kind_]) + " " + Shown(key_) + " appears twice; the last is kept");
      it->second = std::move(*pending_);
    } else if (entryLimit_ > 0 && kept_ >= entryLimit_ && !(ownKey_ && ownKey_(key_))) {
      Note(std::string(kKindNames[kind_]) + " " + Shown(key_) + ": past " + std::to_string(entryLimit_) +
           " entries, only the game's own are kept");
    } else {
      map.emplace(key_, std::move(*pending_));
      ++kept_;
    }
    pending_.reset();
  }

  bool Scalar(const std::optional<Number>& n, std::string_view shown) {
    if (depth_ == 0) return Stop("the top level is not an object");
    if (depth_ == 1) {
      if (kind_ != kNoKind) Skip("is not an object");
      return true;
    }
    if (!InEntry()) return true;  // inside something already skipped
    if (!n) {
      Skip(std::string(shown) + " is not " + (kind_ == kText ? "a text" : "a number"));
    } else if (kind_ == kText) {
      Skip("a number is not a text");
    } else if (kind_ == kInt) {
      ReadInt(*n);
    } else {
      ReadFloat(*n);
    }
    return true;
  }

  void ReadInt(const Number& n) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Out of range or not whole: the nearest value an int holds, noted so
    // that the file is kept aside. Hand-edited files may say 120.0: that is whole.
    std::int64_t v = 0;
    if (n.type == Number::Unsigned) {
      v = n.u > static_cast<std::uint64_t>(kMax) ? std::int64_t{kMax} + 1 : static_cast<std::int64_t>(n.u);
    } else if (n.type == Number::Signed) {
      v = n.i;
    } else {
      const double r = std::round(n.d);
      v = r < kMin ? std::int64_t{kMin} - 1 : r > kMax ? std::int64_t{kMax} + 1 : static_cast<std::int64_t>(r);
      if (r != n.d && v >= kMin && v <= kMax) Skip(Shown(n.text) + " is not a whole number; kept as " + std::to_string(v));
    }
    if (v < kMin || v > kMax) {
      v = std::clamp<std::int64_t>(v, kMin, kMax);
      Skip(Shown(n.text) + " is outside the 32-bit range; kept as " + std::to_string(v));
    }
    Stage(SettingsValue(std::in_place_index<kInt>, static_cast<std::int32_t>(v)));
  }

  void ReadFloat(const Number& n) {
    double v = n.type == Number::Real ? n.d
               : n.type == Number::Signed ? static_cast<double>(n.i)
                                          : static_cast<double>(n.u);
    if (!(std::fabs(v) < kFloatLimit)) return Skip(Shown(n.text) + " is outside the float range");
    Stage(SettingsValue(std::in_place_index<kFloat>, static_cast<float>(v)));
  }

  bool Open(bool object) {
    if (depth_ == 0 && !object) return Stop("the top level is not an object");
    if (depth_ == 1 && kind_ != kNoKind && !object) Skip("is not an object");
    if (depth_ == 1 && !object) kind_ = kNoKind;  // nothing inside is read
    if (InEntry()) Skip("is not a single value");
    // Nothing deeper than depth 2 is ever read, and nothing here or in the
    // parser recurses, so deep nesting is refused by skipping it whole.
    if (++depth_ == kSettingsDepthLimit + 1 && !deepNoted_) {
      deepNoted_ = true;
      Note("a value nested deeper than " + std::to_string(kSettingsDepthLimit) + " levels");
    }
    return true;
  }

  bool Close() {
    if (depth_ == 2 && kind_ != kNoKind) Commit();
    --depth_;
    if (depth_ == 1) kind_ = kNoKind;
    return true;
  }

  MendedText& mended_;
  const SettingsKeyTest& ownKey_;
  int entryLimit_;
  int kept_ = 0;               // entries kept so far
  std::size_t strings_ = 0;    // strings met so far (keys and values)
  bool badKey_ = false;        // the entry's name is left out, so its value is too
  int depth_ = 0;
  bool deepNoted_ = false;
  std::string member_;            // the top-level member being read
  Kind kind_ = kNoKind;           // its kind, or none when it is skipped
  std::string key_;               // the entry being read
  std::optional<SettingsValue> pending_;
  std::set<std::string> members_;
  SettingsValues kinds_[kKinds];
  int skipped_ = 0;
  std::string first_;             // the first thing left out, for the log line
  std::string stop_;              // why the read stopped early
};

}  // namespace

SettingsRead ReadSettingsText(std::string_view text, const SettingsKeyTest& ownKey) {
  const bool large = text.size() > kSettingsFileLimit;
  MendedText mended(text, large ? kSettingsValueLimit : 0);
  Reader reader(mended, ownKey, large ? kSettingsEntryLimit : 0);
  const std::string_view parsed = mended.Text();
  try {
    Json::sax_parse(parsed.begin(), parsed.end(), &reader, Json::input_format_t::json, true, false);
  } catch (const std::exception& e) {
    reader.Stop(std::string("could not be read (") + e.what() + ")");
  }
  SettingsRead read = std::move(reader).Finish();
  if (large) {
    // Even read whole, the file is moved aside and written back small.
    const std::string size = "is larger than " + std::to_string(kSettingsFileLimit >> 20) + " MiB";
    read.problem = read.problem.empty() ? size : size + "; " + read.problem;
  }
  return read;
}

std::string WriteSettingsText(const SettingsValues& values) {
  Json doc = {{"int", Json::object()}, {"float", Json::object()}, {"text", Json::object()}};
  for (const auto& [key, value] : values) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      doc["int"][key] = *i;
    } else if (const auto* f = std::get_if<float>(&value)) {
      doc["float"][key] = FloatForJson(*f);
    } else {
      doc["text"][key] = std::get<std::string>(value);
    }
  }
  // Bytes that are not UTF-8 become U+FFFD instead of failing the save.
  return doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace bb
