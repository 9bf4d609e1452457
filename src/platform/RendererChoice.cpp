/*
 * Chooses between GL and software drawing from a forcing text and from the machine's device nodes
 * and environment. FirstChoice only combines results handed to it, so ForcedRenderer and
 * ProbeMachineGraphics run before it. SoftwareRasteriser instead judges the name a GL driver
 * reports.
 */
#include "platform/RendererChoice.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bb {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Unset, empty, "0" and "false" in any case mean off; other text means on, even "no".
bool Truthy(const char* value) { return value && *value && std::string_view(value) != "0" && Lower(value) != "false"; }

}  // namespace

std::optional<WindowRenderer> ForcedRenderer(const char* value, bool* unknown) {
  if (unknown) *unknown = false;
  if (!value || !*value) return std::nullopt;
  const std::string v = Lower(value);
  if (v == "software") return WindowRenderer::Software;
  if (v == "gl" || v == "opengl") return WindowRenderer::Gl;
  if (unknown) *unknown = true;
  return std::nullopt;
}

bool SoftwareRasteriser(std::string_view glRenderer) {
  const std::string r = Lower(glRenderer);
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (r.find(name) != std::string::npos) return true;
  return false;
}

MachineGraphics ProbeMachineGraphics() {
  MachineGraphics m;
  m.alwaysSoftware = Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
  std::error_code ec;
  for (const char* dir : {"/dev/dri", "/dev"}) {
    // With ec, a missing or unreadable directory ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // card0 counts only under /dev/dri, nvidia0 in either directory.
      const bool dri = std::string_view(dir) == "/dev/dri" && (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0);
      if (dri || name.rfind("nvidia", 0) == 0) m.gpuDevice = true;
    }
    ec.clear();
  }
  return m;
}

WindowRenderer FirstChoice(std::optional<WindowRenderer> forced, const MachineGraphics& machine) {
  if (forced) return *forced;
  return machine.gpuDevice && !machine.alwaysSoftware ? WindowRenderer::Gl : WindowRenderer::Software;
}

}  // namespace bb
