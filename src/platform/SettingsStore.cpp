#include "platform/SettingsStore.h"

#include "platform/Compat.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace bb {
namespace {

namespace fs = std::filesystem;

void Log(const std::string& line) { std::fprintf(stderr, "[settings] %s\n", line.c_str()); }

std::string Quoted(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.append(1, '"').append(s).append(1, '"');
  return out;
}

std::string ErrnoText() { return std::strerror(errno); }

// In the browser the save folder lives in memory: the page stores a file
// written there in its database at once (whole, so the database holds the
// old or the new one).
void StoreInPage([[maybe_unused]] const std::filesystem::path& file) {
#ifdef __EMSCRIPTEN__
  EM_ASM({ if (Module.beepStoreSave) Module.beepStoreSave(UTF8ToString($0)); }, file.c_str());
#endif
}

std::string EnvOrEmpty(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Reads a regular file, at most its first kSettingsReadLimit bytes (`cut`
// tells that there was more). Returns empty on success, else why it could
// not be read; `missing` tells a file that is not there at all.
std::string ReadWholeFile(const fs::path& path, std::string& out, bool& missing, bool& cut) {
  missing = false;
  cut = false;
  // Non-blocking, so that a pipe put in the file's place cannot hang the game.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    missing = errno == ENOENT || errno == ENOTDIR;  // no file, or a file where a folder should be
    return std::string("cannot be read: ") + ErrnoText();
  }
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) != 0) {
    problem = std::string("cannot be read: ") + ErrnoText();
  } else if (!S_ISREG(st.st_mode)) {
    problem = "is not a regular file";
  }
  out.clear();
  char buf[65536];
  while (problem.empty()) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<std::size_t>(n));
      // The file may still be growing.
      if (out.size() > kSettingsReadLimit) {
        out.resize(kSettingsReadLimit);
        cut = true;
        break;
      }
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      problem = std::string("cannot be read: ") + ErrnoText();
    }
  }
  ::close(fd);
  return problem;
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
  StoreInPage(path);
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
  bool missing = false, cut = false;
  std::string problem = ReadWholeFile(path_, text, missing, cut);
  if (missing) return lastLoad_ = SettingsLoad::NoFile;
  bool stopped = true;
  if (problem.empty()) {
    SettingsRead read = ReadSettingsText(text, ownKey_);
    if (read.problem.empty()) {
      values_ = std::move(read.values);
      return lastLoad_ = SettingsLoad::Fine;
    }
    problem = std::move(read.problem);
    if (cut) problem = "is larger than " + std::to_string(kSettingsReadLimit >> 20) + " MiB, read only that far; " + problem;
    stopped = read.stopped || cut;
    values_ = std::move(read.values);
  }
  // The file keeps what could not be read; what could is written back at
  // once, so a crash right now loses nothing.
  std::string aside = MoveAside();
  std::string line = Quoted(path_.filename().string()) + " " + problem + "; ";
  line += aside.empty() ? "could not keep a copy (" + ErrnoText() + ")" : "copy kept as " + Quoted(aside);
  line += values_.empty()       ? ", starting empty"
           : values_.size() == 1 ? ", keeping 1 entry"
                                 : ", keeping " + std::to_string(values_.size()) + " entries";
  Log(line);
  if (!values_.empty()) {
    dirty_ = true;
    Save();
  }
  return lastLoad_ = stopped ? SettingsLoad::Damaged : SettingsLoad::SkippedSome;
}

std::string SettingsStore::MoveAside() {
  std::error_code ec;
  fs::path target = path_;
  target += ".damaged";
  for (int n = 2; fs::exists(fs::symlink_status(target, ec)) && n < 1000; ++n) {
    target = path_;
    target += ".damaged." + std::to_string(n);
  }
  if (::rename(path_.c_str(), target.c_str()) != 0) return {};
  StoreInPage(target);
  return target.filename().string();
}

void SettingsStore::NoteRead(std::string_view key) const {
  if (reads_ && reads_->find(key) == reads_->end()) reads_->emplace(key);
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
  NoteRead(key);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
  NoteRead(key);
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string SettingsStore::GetText(std::string_view key, std::string_view fallback) const {
  NoteRead(key);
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
                   ? BitCast<std::uint32_t>(std::get<float>(value)) ==
                         BitCast<std::uint32_t>(std::get<float>(it->second))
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

void SettingsStore::ReplaceAll(SettingsValues values) {
  values_ = std::move(values);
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
  lastSaveWall_ = std::chrono::steady_clock::now();
  std::string error = WriteAtomically(path_, WriteSettingsText(values_));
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
  if (wallGap_ > 0 && attempted_)
    tooSoon = tooSoon || std::chrono::steady_clock::now() - lastSaveWall_ < std::chrono::duration<double>(wallGap_);
  if (!tooSoon) Save();
}

}  // namespace bb
