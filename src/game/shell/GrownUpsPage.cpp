/*
 * Connects the grown-ups' buttons to the settings store and to the progress files beside the save.
 * Listing fills files_ in button order, and loading picks from that same list by index. A
 * successful load or start again saves the store and then loads scene 0; a refusal leaves the page
 * open with a note. LateUpdate redraws the choices and the day's play from the store, so the
 * button handlers need not touch them.
 */
#include "game/shell/GrownUpsPage.h"

#include "game/save/Keys.h"
#include "game/save/ProgressFile.h"
#include "game/shell/ScreenTimeDay.h"
#include "platform/Engine.h"
#include "platform/PageFiles.h"
#include "platform/SettingsStore.h"
#include "platform/Ui.h"

namespace bb {

namespace {

// A file's name as its button shows it: a long one keeps its start and its
// end (the date and ".json" of a save) around "...", cut between letters.
std::string ShortFileName(const std::string& name) {
  constexpr std::size_t kLongest = 29, kEnd = 12;  // "progress-20270104-183000.json" whole
  if (name.size() <= kLongest) return name;
  // Steps back over UTF-8 continuation bytes to the start of a letter, so neither cut leaves half
  // a character.
  auto letterStart = [&](std::size_t i) {
    while (i > 0 && i < name.size() && (static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) --i;
    return i;
  };
  // Leaves 14 bytes for the start: "before-start-again-20270104-183000.json" becomes
  // "before-start-a...-183000.json".
  const std::size_t head = letterStart(kLongest - kEnd - 3);
  const std::size_t tail = letterStart(name.size() - kEnd);
  return name.substr(0, head) + "..." + name.substr(tail);
}

}  // namespace

void GrownUpsPage::Choose(const std::string& key, int value) { Prefs().SetInt(key, value); }

void GrownUpsPage::Note(const std::string& line) {
  if (fileNote) fileNote->text = line;
}

// Clears what an earlier visit left on the page, and lists the folder afresh since files may have
// come or gone.
void GrownUpsPage::OnEnable() {
  Note("");
  SetShown(refused, false);
  ListFiles();
}

void GrownUpsPage::ListFiles() {
  // Asking for no more files than there are buttons keeps file i on button i, which LoadFile
  // relies on. An empty button slot is skipped but still uses up its index.
  files_ = ProgressFilesBeside(Prefs().Path(), fileButtons.size());
  for (std::size_t i = 0; i < fileButtons.size(); ++i) {
    GameObject* b = fileButtons[i].get();
    if (!b) continue;
    const bool shown = i < files_.size() && !PageHasFileButtons();
    b->SetActive(shown);
    if (!shown) continue;
    for (Text* t : b->GetComponentsInChildren<Text>()) t->text = ShortFileName(files_[i].filename().string());
  }
}

void GrownUpsPage::SaveToFile() {
  SettingsStore& prefs = Prefs();
  if (PageHasFileButtons()) {
    prefs.Save();  // the page downloads the save as it is on disk
    PageSaveToFile();
    return;
  }
  if (prefs.MemoryOnly()) return Note("This game keeps no files.");
  const WallClock& clock = engine().wallClock();
  const std::int64_t now = clock.NowUtcSeconds();
  const std::string name = ProgressFileName("progress", now, clock.UtcOffsetSecondsAt(now));
  if (WriteProgressFile(prefs, prefs.Path().parent_path() / name))
    Note("Saved as " + name);
  else
    Note("Could not save the progress.");
  // Listed again so that the new file appears and the indices match the buttons.
  ListFiles();
}

void GrownUpsPage::LoadFile(int index) {
  if (PageHasFileButtons()) return PageLoadFromFile();
  if (index < 0 || static_cast<std::size_t>(index) >= files_.size()) return;
  const std::filesystem::path file = files_[static_cast<std::size_t>(index)];
  // Unreadable and NotASave look the same to the player; only the log tells them apart.
  if (ReadProgressFile(Prefs(), file) != ProgressLoad::Loaded) {
    Note("Not a saved game: nothing changed.");
    SetShown(refused, true);
    refusedUntil_ = time().realtimeSinceStartup() + refusedSeconds;
    return;
  }
  // ReadProgressFile changed only the store's contents, so they are saved before the scene
  // changes.
  Prefs().Save();
  // Every screen reads the loaded progress from the start-up path on.
  engine().LoadScene(0);
}

void GrownUpsPage::StartAgain() {
  SettingsStore& prefs = Prefs();
  const WallClock& clock = engine().wallClock();
  const std::int64_t now = clock.NowUtcSeconds();
  // A store held only in memory gets an empty path, which bb::StartAgain refuses, so nothing is
  // erased there.
  const std::filesystem::path copy =
      prefs.MemoryOnly() ? std::filesystem::path()
                         : prefs.Path().parent_path() / ProgressFileName("before-start-again", now, clock.UtcOffsetSecondsAt(now));
  // The `bb::` is needed: inside this method the plain name would find the member, not the free
  // function.
  if (!bb::StartAgain(prefs, copy)) return Note("Could not keep a copy: nothing was erased.");
  prefs.Save();
  engine().LoadScene(0);
}

void GrownUpsPage::LateUpdate() {
  SettingsStore& prefs = Prefs();
  for (const Choice& c : choices)
    if (c.look) {
      const bool chosen = prefs.GetInt(c.key) == c.value;
      c.look->sprite = chosen ? "Button_Green" : "Button_Blue";
      c.look->color = chosen ? Color::White() : Color{0.75f, 0.8f, 0.9f, 0.85f};
    }
  if (playedToday) {
    const ScreenTimeDay today = ScreenTimeDay::Read(prefs);
    const std::int64_t now = engine().wallClock().NowUtcSeconds();
    // Seconds stored for another local day count as none. For today, 150 seconds show as 2
    // minutes, since the division drops the rest.
    const bool counted = today.day == ScreenTimeDay::DayOf(now, engine().wallClock().UtcOffsetSecondsAt(now));
    playedToday->text = "Played today: " + std::to_string(counted ? today.used / 60 : 0) + " min";
  }
  // A negative refusedUntil_ means no picture is waiting to be hidden.
  if (refusedUntil_ >= 0 && time().realtimeSinceStartup() >= refusedUntil_) {
    refusedUntil_ = -1;
    SetShown(refused, false);
  }
}

}  // namespace bb
