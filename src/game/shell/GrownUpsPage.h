// The grown-ups' page (behind the parental gate): switches kept in the
// save, each a row of word buttons with the chosen one lit; the day's play
// so far; the progress to a file and back; starting again.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class Image;
class Text;

class GrownUpsPage : public Component {
 public:
  struct Choice {
    std::string key;
    int value = 0;
    Ref<Image> look;
  };
  std::vector<Choice> choices;
  Ref<Text> playedToday;
  Ref<Text> fileNote;                // what the last save, load or start again did
  Ref<GameObject> refused;           // the picture of a file that was not a save
  std::vector<Ref<GameObject>> fileButtons;  // the progress files listed, newest first
  double refusedSeconds = 3;

  void Choose(const std::string& key, int value);
  // The progress to a new file beside the save (the page's own download in a browser).
  void SaveToFile();
  // The listed file `index` (the page's file picker in a browser).
  void LoadFile(int index);
  // A copy of the save is kept beside it, then all progress is erased.
  void StartAgain();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void ListFiles();
  void Note(const std::string& line);
  std::vector<std::filesystem::path> files_;
  double refusedUntil_ = -1;
};

}  // namespace bb
