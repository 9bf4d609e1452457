// Reading and writing settings files whole, and counting the store's log lines, for the store's tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bb {

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Lines of the settings store's own log in captured output.
inline int LogLines(const std::string& log) {
  int lines = 0;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) lines += line.rfind("[settings] ", 0) == 0;
  return lines;
}

}  // namespace bb
