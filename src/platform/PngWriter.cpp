// PNG reading and writing through stb. On the desktop the implementations
// live in libstb; the browser build has no such library and compiles them here.
#include "platform/PngWriter.h"

#ifdef BEEP_STB_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace bb {

bool SavePng(const std::string& path, const Picture& p) {
  // The sides are widened before multiplying, so a large picture does not overflow int. Negative
  // sides would wrap to huge values here, but Empty() rejects them before count is used.
  const std::size_t count = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height);
  if (p.Empty() || p.pixels.size() != count) {
    std::fprintf(stderr, "[render] cannot save %s: bad picture %dx%d\n", path.c_str(), p.width, p.height);
    return false;
  }
  std::vector<unsigned char> rgba(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t px = p.pixels[i];
    // The bytes are picked by shifting, which gives RGBA order on any machine: 0x80FF4020 is
    // stored as FF, 40, 20, 80.
    rgba[i * 4 + 0] = static_cast<unsigned char>(px >> 16);
    rgba[i * 4 + 1] = static_cast<unsigned char>(px >> 8);
    rgba[i * 4 + 2] = static_cast<unsigned char>(px);
    rgba[i * 4 + 3] = static_cast<unsigned char>(px >> 24);
  }
  if (!stbi_write_png(path.c_str(), p.width, p.height, 4, rgba.data(), p.width * 4)) {
    std::fprintf(stderr, "[render] cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

std::optional<Picture> ReadPng(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver four bytes per pixel whatever the file holds, which the loop
  // below relies on; channels receives the file's own count.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    std::fprintf(stderr, "[render] cannot read %s: %s\n", path.c_str(), stbi_failure_reason());
    return std::nullopt;
  }
  Picture p;
  p.width = w;
  p.height = h;
  p.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::size_t i = 0; i < p.pixels.size(); ++i) {
    const unsigned char* c = data + i * 4;
    // Each byte is widened to unsigned before shifting, because an alpha of 128 or more moved up
    // 24 bits does not fit in a signed int.
    p.pixels[i] = std::uint32_t{c[3]} << 24 | std::uint32_t{c[0]} << 16 | std::uint32_t{c[1]} << 8 | c[2];
  }
  // The pixels have been copied into p, so stb's buffer can be released here.
  stbi_image_free(data);
  return p;
}

}  // namespace bb
