/*
 * Moves the whole settings store to a separate ".json" file and back, finds such files beside the
 * save, and erases progress once a copy exists. Erasing goes through the same writer as an
 * ordinary copy, so both produce the same format. Reading works on local values and touches the
 * live store only after every check has passed. Loading and erasing replace the contents through
 * ReplaceAll and leave the call to Save to the caller.
 */
#include "game/save/ProgressFile.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <system_error>

#include "game/save/Keys.h"
#include "platform/SettingsStore.h"

namespace bb {

namespace fs = std::filesystem;

namespace {
void Log(const std::string& line) { std::fprintf(stderr, "[progress] %s\n", line.c_str()); }

// Kept by a start again: what a grown-up chose, not what a child won.
constexpr const char* kKeptByStartAgain[] = {
    keys::AdvertCardsOff, keys::KeepSoundSettings, keys::EasyDrive,     keys::ScreenTimeMinutes,
    keys::ScreenTimeDay,  keys::ScreenTimeUsed,    keys::ScreenTimeExtra, keys::ClickSound,
    keys::Music,          keys::PrivacyPolicy,     keys::pp,              keys::privacy,
};
}  // namespace

// The offset is added first, so gmtime_r yields local clock time without asking for the machine's
// time zone: 0 seconds with an offset of 3600 gives "19700101-010000".
std::string ProgressFileName(const std::string& stem, std::int64_t utcSeconds, int utcOffsetSeconds) {
  const std::time_t t = static_cast<std::time_t>(utcSeconds + utcOffsetSeconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char when[32];
  std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &tm);
  return stem + "-" + when + ".json";
}

bool WriteProgressFile(const SettingsStore& store, const fs::path& file) {
  // A store of its own on the file writes it as the save is written: whole, or not at all.
  SettingsStore out(file);
  out.ReplaceAll(store.All());
  if (out.Save()) return true;
  Log("could not write " + file.filename().string());
  return false;
}

ProgressLoad ReadProgressFile(SettingsStore& store, const fs::path& file) {
  std::error_code ec;
  // The size is checked before reading, so an oversized file is not pulled into memory. `ec` comes
  // last because file_size reports its failure through it.
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kSettingsFileLimit || ec) {
    Log(file.filename().string() + " is not a file that can be loaded");
    return ProgressLoad::Unreadable;
  }
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    Log("could not read " + file.filename().string());
    return ProgressLoad::Unreadable;
  }
  SettingsRead read = ReadSettingsText(text, keys::IsOwnKey);
  const bool ours = std::any_of(read.values.begin(), read.values.end(), [](const auto& kv) { return keys::IsOwnKey(kv.first); });
  // One skipped entry refuses the whole file, so a save is not loaded in part. A file that yields
  // no values fails too, as any_of over nothing is false.
  if (!read.problem.empty() || read.stopped || read.skipped > 0 || !ours) {
    Log(file.filename().string() + " is not a saved game: nothing changed" +
        (read.problem.empty() ? "" : " (" + read.problem + ")"));
    return ProgressLoad::NotASave;
  }
  store.ReplaceAll(std::move(read.values));
  return ProgressLoad::Loaded;
}

std::vector<fs::path> ProgressFilesBeside(const fs::path& saveFile, std::size_t most) {
  std::vector<std::pair<fs::file_time_type, fs::path>> found;
  std::error_code ec;
  if (saveFile.empty()) return {};
  // With an error code the iterator does not throw: a folder that cannot be opened gives an empty
  // list, and a failed step ends the loop with the files found so far.
  for (fs::directory_iterator it(saveFile.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (p.extension() != ".json" || p.filename() == saveFile.filename() || !it->is_regular_file(ec)) continue;
    found.emplace_back(it->last_write_time(ec), p);
  }
  // Equal times fall back to the name, descending; with the same stem, the later date in the name
  // comes first.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
  });
  std::vector<fs::path> out;
  for (std::size_t i = 0; i < found.size() && i < most; ++i) out.push_back(found[i].second);
  return out;
}

bool StartAgain(SettingsStore& store, const fs::path& copy) {
  if (copy.empty() || !WriteProgressFile(store, copy)) return false;
  // Collected before ReplaceAll, which discards the values the iterators point at. A key the store
  // lacks stays missing instead of gaining a value here.
  SettingsValues kept;
  for (const char* key : kKeptByStartAgain)
    if (auto it = store.All().find(key); it != store.All().end()) kept.insert(*it);
  store.ReplaceAll(std::move(kept));
  return true;
}

}  // namespace bb
