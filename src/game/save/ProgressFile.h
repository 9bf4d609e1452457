// The progress as a file a grown-up keeps (to move it to another computer,
// or to keep a copy) and back, and starting again with a copy kept. The
// file is the save's own readable text; a file that is not a whole, clean
// save of this game is refused and nothing changes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bb {

class SettingsStore;

enum class ProgressLoad {
  Loaded,
  NotASave,    // read, but not a save of this game (or damaged): refused
  Unreadable,  // missing, too large or not a regular file: refused
};

// "<stem>-YYYYMMDD-HHMMSS.json" for a local moment.
std::string ProgressFileName(const std::string& stem, std::int64_t utcSeconds, int utcOffsetSeconds);
// Writes everything the store holds to `file`, replacing it whole. False
// (with one log line) when it could not be written.
bool WriteProgressFile(const SettingsStore& store, const std::filesystem::path& file);
// Replaces the store's contents with the file's when the file is a save of
// this game; otherwise leaves the store as it was.
ProgressLoad ReadProgressFile(SettingsStore& store, const std::filesystem::path& file);
// The progress files in the save's folder (every ".json" file but the save
// itself), newest first, at most `most`.
std::vector<std::filesystem::path> ProgressFilesBeside(const std::filesystem::path& saveFile, std::size_t most);
// Erases all progress, keeping the grown-ups' switches, the sound switches
// and the privacy answer. A copy of the old save goes to `copy` first; when
// it cannot be written nothing is erased and the answer is false.
bool StartAgain(SettingsStore& store, const std::filesystem::path& copy);

}  // namespace bb
