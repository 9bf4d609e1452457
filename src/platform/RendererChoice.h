// Which of SDL's renderers draws in a window. Without a graphics card, GL is
// Mesa's software rasteriser (llvmpipe, softpipe, swrast): it loads LLVM,
// some 90 MiB of resident memory, to draw our frames for about the CPU that
// SDL's own software renderer takes, so there the software renderer draws.
// A real graphics card keeps the GL path. BEEPBEEP_RENDERER=software or
// BEEPBEEP_RENDERER=gl forces either.
#pragma once

#include <optional>
#include <string_view>

namespace bb {

enum class WindowRenderer { Gl, Software };

// The forced renderer from the variable's value ("software" or "gl", any
// case); none for unset or empty, and none (logged once by the caller) for
// anything else.
std::optional<WindowRenderer> ForcedRenderer(const char* value, bool* unknown = nullptr);

// True for the GL_RENDERER strings of Mesa's software rasterisers.
bool SoftwareRasteriser(std::string_view glRenderer);

// What this machine can have: GL only where a graphics device node exists
// (a DRI card or render node, or a proprietary driver's), unless Mesa is
// told to draw in software anyway (LIBGL_ALWAYS_SOFTWARE). Without one, GL
// could only be a software rasteriser, so it is not even started: starting
// it would load LLVM, and its memory stays for the life of the process.
struct MachineGraphics {
  bool gpuDevice = false;
  bool alwaysSoftware = false;
};
MachineGraphics ProbeMachineGraphics();

// The renderer to try first: the forced one, else software when the machine
// can only draw GL in software, else GL (checked again once it runs).
WindowRenderer FirstChoice(std::optional<WindowRenderer> forced, const MachineGraphics& machine);

}  // namespace bb
