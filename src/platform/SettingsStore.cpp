#include "platform/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace bb {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
// Same type as SettingsStore::Values.
using Values = std::map<std::string, std::variant<std::int32_t, float, std::string>, std::less<>>;

void Log(const std::string& line) { std::fprintf(stderr, "[settings] %s\n", line.c_str()); }

std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.append(1, '"').append(s).append(1, '"');
  return out;
}

std::string ErrnoText() { return std::strerror(errno); }

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The double whose shortest text is the float's shortest text, so the file
// shows 0.74 rather than 0.7400000095367432 and reads back as the same float.
double FloatForJson(float f) {
  char buf[32];
  double d = f;
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  if (ec == std::errc()) std::from_chars(buf, end, d);
  return d;
}

// Doubles below this magnitude round to a finite float (FLT_MAX plus half an ulp).
const double kFloatLimit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);

std::string ToJsonText(const Values& values) {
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

// Reads one entry of the "int", "float" or "text" member. Returns the reason
// when the entry is unusable.
std::string ReadInt(const Json& j, std::int32_t& out) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return j.dump() + " is outside the 32-bit range";
    out = static_cast<std::int32_t>(v);
    return {};
  }
  if (j.is_number_integer()) {
    auto v = j.get<std::int64_t>();
    if (v < kMin || v > kMax) return j.dump() + " is outside the 32-bit range";
    out = static_cast<std::int32_t>(v);
    return {};
  }
  if (j.is_number_float()) {
    // Hand-edited files may say 120.0; anything else is not a whole number.
    double v = j.get<double>();
    if (std::trunc(v) != v) return j.dump() + " is not a whole number";
    if (v < kMin || v > kMax) return j.dump() + " is outside the 32-bit range";
    out = static_cast<std::int32_t>(v);
    return {};
  }
  return j.dump() + " is not a number";
}

std::string ReadFloat(const Json& j, float& out) {
  if (!j.is_number()) return j.dump() + " is not a number";
  double v = j.get<double>();
  if (!(std::fabs(v) < kFloatLimit)) return j.dump() + " is outside the float range";
  out = static_cast<float>(v);
  return {};
}

std::string ReadText(const Json& j, std::string& out) {
  if (!j.is_string()) return j.dump() + " is not a string";
  out = j.get<std::string>();
  return {};
}

// Fills `values` from a parsed file. Returns why the file as a whole is
// unusable (empty when its shape is right); bad entries are logged, counted
// in `skipped` and left out.
std::string ReadDocument(const Json& doc, Values& values, int& skipped) {
  if (!doc.is_object()) return "the top level is not an object";
  // In the order of the variant's alternatives.
  static const char* const kKinds[] = {"int", "float", "text"};
  for (const char* kind : kKinds) {
    auto member = doc.find(kind);
    if (member != doc.end() && !member->is_object()) return Quoted(kind) + " is not an object";
  }
  for (const auto& [name, member] : doc.items()) {
    if (name != "int" && name != "float" && name != "text") {
      Log("unknown member " + Quoted(name) + " is ignored");
      ++skipped;
    }
  }
  for (std::size_t k = 0; k < std::size(kKinds); ++k) {
    const char* kind = kKinds[k];
    auto member = doc.find(kind);
    if (member == doc.end()) continue;
    for (const auto& [key, j] : member->items()) {
      Values::mapped_type value;
      std::string problem;
      if (k == 0) {
        problem = ReadInt(j, value.emplace<std::int32_t>());
      } else if (k == 1) {
        problem = ReadFloat(j, value.emplace<float>());
      } else {
        problem = ReadText(j, value.emplace<std::string>());
      }
      if (problem.empty() && values.count(key) != 0) {
        problem = "the key is already used under another kind";
      }
      if (!problem.empty()) {
        Log("skipping " + Quoted(kind) + " entry " + Quoted(key) + ": " + problem);
        ++skipped;
        continue;
      }
      values.emplace(key, std::move(value));
    }
  }
  return {};
}

// Reads a whole file; returns 0 or the errno of the failure.
int ReadWholeFile(const fs::path& path, std::string& out) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  out.clear();
  char buf[65536];
  int err = 0;
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      err = errno;
      break;
    }
  }
  ::close(fd);
  return err;
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes `text` to a temporary file beside `path`, syncs it and renames it
// over `path`, so the file on disk is always either the old or the new one.
// Returns the reason on failure.
std::string WriteAtomically(const fs::path& path, const std::string& text) {
  fs::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot create folder " + Quoted(dir.string()) + ": " + ec.message();

  fs::path tmp = path;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + Quoted(tmp.string()) + ": " + ErrnoText();
  std::string problem;
  if (!WriteAll(fd, text)) {
    problem = "cannot write " + Quoted(tmp.string()) + ": " + ErrnoText();
  } else if (::fsync(fd) != 0) {
    problem = "cannot sync " + Quoted(tmp.string()) + ": " + ErrnoText();
  }
  if (::close(fd) != 0 && problem.empty()) {
    problem = "cannot close " + Quoted(tmp.string()) + ": " + ErrnoText();
  }
  if (problem.empty() && ::rename(tmp.c_str(), path.c_str()) != 0) {
    problem = "cannot replace " + Quoted(path.string()) + ": " + ErrnoText();
  }
  if (!problem.empty()) {
    ::unlink(tmp.c_str());
    return problem;
  }
  // Sync the folder so the rename itself survives a power cut. Some file
  // systems refuse this; the new file is in place either way.
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return {};
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : path_(std::move(file)) {}

std::filesystem::path SettingsStore::DefaultDirectory() {
  if (std::string dir = EnvOrEmpty("BEEPBEEP_DATA_DIR"); !dir.empty()) return dir;
  // A relative XDG_DATA_HOME is invalid and ignored.
  if (std::string xdg = EnvOrEmpty("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute()) {
    return fs::path(xdg) / "beepbeep";
  }
  std::string home = EnvOrEmpty("HOME");
  if (home.empty()) {
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
      home = pw->pw_dir;
    }
  }
  if (home.empty()) {
    Log("no home folder found; keeping data in ./beepbeep");
    return "beepbeep";
  }
  return fs::path(home) / ".local" / "share" / "beepbeep";
}

std::filesystem::path SettingsStore::DefaultFile() { return DefaultDirectory() / "settings.json"; }

SettingsLoad SettingsStore::Load() {
  if (MemoryOnly()) return lastLoad_ = SettingsLoad::NoFile;
  values_.clear();
  dirty_ = false;

  std::string text;
  int err = ReadWholeFile(path_, text);
  if (err == ENOENT) return lastLoad_ = SettingsLoad::NoFile;

  std::string problem;
  int skipped = 0;
  if (err != 0) {
    problem = std::string("cannot be read: ") + std::strerror(err);
  } else {
    try {
      problem = ReadDocument(Json::parse(text), values_, skipped);
    } catch (const Json::parse_error& e) {
      problem = "is not valid JSON (at byte " + std::to_string(e.byte) + ")";
    }
  }
  if (!problem.empty()) {
    values_.clear();
    MoveAside(problem);
    return lastLoad_ = SettingsLoad::Damaged;
  }
  return lastLoad_ = skipped > 0 ? SettingsLoad::SkippedSome : SettingsLoad::Fine;
}

void SettingsStore::MoveAside(const std::string& problem) {
  std::error_code ec;
  fs::path target = path_;
  target += ".damaged";
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)) && n < 1000; ++n) {
    target = path_;
    target += ".damaged." + std::to_string(n);
  }
  std::string head = Quoted(path_.string()) + " ";
  if (::rename(path_.c_str(), target.c_str()) == 0) {
    Log(head + problem + "; moved aside to " + Quoted(target.filename().string()) +
        ", starting empty");
  } else {
    Log(head + problem + "; could not move it aside (" + ErrnoText() + "), starting empty");
  }
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  }
  return std::string(fallback);
}

void SettingsStore::Put(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
    dirty_ = true;
    return;
  }
  // Floats compare by bits so that -0 replaces 0.
  bool same = it->second.index() == value.index() &&
              (std::holds_alternative<float>(value)
                   ? std::bit_cast<std::uint32_t>(std::get<float>(value)) ==
                         std::bit_cast<std::uint32_t>(std::get<float>(it->second))
                   : it->second == value);
  if (same) return;
  it->second = std::move(value);
  dirty_ = true;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) { Put(key, value); }

void SettingsStore::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Log("refusing a non-finite value for float " + Quoted(key) + "; keeping the old one");
    return;
  }
  Put(key, value);
}

void SettingsStore::SetText(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

bool SettingsStore::Save() {
  if (!dirty_) return true;
  if (MemoryOnly()) {
    dirty_ = false;
    return true;
  }
  attempted_ = true;
  lastSaveAt_ = now_;
  std::string error = WriteAtomically(path_, ToJsonText(values_));
  if (!error.empty()) {
    if (error != lastError_) Log("save failed, keeping changes in memory: " + error);
    lastError_ = std::move(error);
    return false;
  }
  lastError_.clear();
  dirty_ = false;
  return true;
}

void SettingsStore::Tick(double realSeconds) {
  if (!std::isfinite(realSeconds)) return;
  now_ = realSeconds;
  if (!dirty_) return;
  // A clock that went backwards counts as "long enough".
  bool tooSoon = attempted_ && realSeconds >= lastSaveAt_ && realSeconds - lastSaveAt_ < 1.0;
  if (!tooSoon) Save();
}

}  // namespace bb
