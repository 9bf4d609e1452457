// A picture in memory: what the art code draws and the renderer uploads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bb {

// Pixels are 0xAARRGGBB, straight (not premultiplied) alpha, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

}  // namespace bb
