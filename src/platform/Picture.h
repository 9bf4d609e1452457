// A picture in memory: what the art code draws and the renderer uploads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bb {

// Pixels are 0xAARRGGBB, straight (not premultiplied) alpha, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  // The size the picture stands for in layout and hit tests when it was
  // drawn at another (a window's) scale; 0: its size in pixels.
  int logicalWidth = 0, logicalHeight = 0;

  bool Empty() const { return width <= 0 || height <= 0; }
  int LogicalWidth() const { return logicalWidth > 0 ? logicalWidth : width; }
  int LogicalHeight() const { return logicalHeight > 0 ? logicalHeight : height; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Draws a named picture at `scale` times the size it is authored at (its
// logical size stays that size).
using ScaledPictureSource = std::function<Picture(const std::string& name, float scale)>;

}  // namespace bb
