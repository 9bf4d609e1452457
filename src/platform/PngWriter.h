// PNG files for screenshots and picture tests.
#pragma once

#include <optional>
#include <string>

#include "platform/Picture.h"

namespace bb {

// Writes the picture as an RGBA PNG; false (after one log line) on failure.
bool SavePng(const std::string& path, const Picture& picture);
// Reads a PNG back as a Picture; nullopt (after one log line) if it cannot.
std::optional<Picture> ReadPng(const std::string& path);

}  // namespace bb
