// The persistent key-value store where all progress and options live.
// Values are ints, floats or text by case-sensitive key, kept in memory and
// saved as readable JSON (see SettingsFile.h). Saves replace the file
// atomically, so a crash leaves the old or the new file.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/SettingsFile.h"

namespace bb {

// What the last Load() found.
enum class SettingsLoad {
  Fine,         // the file was read whole
  NoFile,       // no file yet (or a memory-only store): the store is empty
  // The file was read to its end, but some entries were left out or repeated:
  // it is moved aside as a copy and the good entries are written back.
  SkippedSome,
  // The file could not be read to its end (or at all): it is moved aside and
  // the entries read whole before the damage are kept and written back.
  Damaged,
};

class SettingsStore {
 public:
  // Memory-only: never reads or writes the disk.
  SettingsStore() = default;
  // Backed by `file`; nothing is read until Load().
  explicit SettingsStore(std::filesystem::path file);

  // One store per file: copying would give two writers of one file.
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  SettingsStore(SettingsStore&&) = default;
  SettingsStore& operator=(SettingsStore&&) = default;

  // $BEEPBEEP_DATA_DIR if set and non-empty, else $XDG_DATA_HOME/beepbeep,
  // else $HOME/.local/share/beepbeep.
  static std::filesystem::path DefaultDirectory();
  // DefaultDirectory() / "settings.json".
  static std::filesystem::path DefaultFile();

  const std::filesystem::path& Path() const { return path_; }
  bool MemoryOnly() const { return path_.empty(); }

  // Replaces what is in memory with the file's contents. A missing file is an
  // empty store; a damaged one is renamed to "<file>.damaged" (or
  // "<file>.damaged.2", ...), with one log line, and the store keeps what it
  // could trust. Never throws, whatever the file holds. Memory-only: no-op.
  SettingsLoad Load();
  // Tells the game's own keys, kept by Load() past the entry cap of a large file.
  void SetOwnKeys(SettingsKeyTest ownKey) { ownKey_ = std::move(ownKey); }
  SettingsLoad LastLoad() const { return lastLoad_; }

  // A missing key, or one holding another kind, reads as the fallback.
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;

  // Writing a key as another kind replaces it. Writing the value it already
  // holds changes nothing. Non-finite floats are refused (logged).
  void SetInt(std::string_view key, std::int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);

  // While set, every key read (by any Get) is added to `reads`: lets a test
  // find the keys a screen depends on. nullptr stops it.
  void RecordReads(std::set<std::string, std::less<>>* reads) { reads_ = reads; }

  // Everything held, and all of it replaced at once (a progress file loaded).
  const SettingsValues& All() const { return values_; }
  void ReplaceAll(SettingsValues values);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  // Empties the store; the next Save() writes an empty file.
  void DeleteAll();

  // True when memory holds changes not yet on disk.
  bool Dirty() const { return dirty_; }
  // True while the last save failed: changes are held only in memory until a
  // later save (the next Tick a second on, or a scene change) succeeds.
  bool SaveFailing() const { return dirty_ && !lastError_.empty(); }

  // Writes now if anything changed since the last successful save. True on
  // success or when there was nothing to do. On failure logs one line (not
  // repeated while the same error persists), keeps the data dirty, returns false.
  bool Save();

  // Called every frame with the real time since start; saves when dirty and at
  // least a second has passed since the last save attempt.
  void Tick(double realSeconds);
  // A run faster than real time (headless) would otherwise write the file
  // many times a wall second: then Tick also waits this long of the wall
  // clock between saves (0, the default: the run's clock alone decides).
  void SetWallSaveGap(double seconds) { wallGap_ = seconds; }

 private:
  using Value = SettingsValue;
  using Values = SettingsValues;

  void Put(std::string_view key, Value value);
  // Renames the file to the first free "<file>.damaged[.N]"; returns that
  // name, or empty when it could not be moved.
  std::string MoveAside();

  std::filesystem::path path_;
  SettingsKeyTest ownKey_;
  Values values_;
  SettingsLoad lastLoad_ = SettingsLoad::NoFile;
  bool dirty_ = false;
  double now_ = 0.0;          // latest time seen by Tick()
  double lastSaveAt_ = 0.0;   // time of the last save attempt
  bool attempted_ = false;    // whether any save was attempted yet
  double wallGap_ = 0.0;
  std::chrono::steady_clock::time_point lastSaveWall_;
  std::string lastError_;     // last save failure, to log each failure once
  std::set<std::string, std::less<>>* reads_ = nullptr;
  void NoteRead(std::string_view key) const;
};

}  // namespace bb
