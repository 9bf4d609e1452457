// The window's renderer: the variable that forces one, the names of Mesa's
// software rasterisers, and the first choice on machines with and without a
// graphics device.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/RendererChoice.h"

namespace bb {
namespace {

TEST(RendererChoice, ForcedOnlyByAKnownValue) {
  struct Case {
    const char* value;
    // Empty both when nothing is asked for and when the value isn't recognised, so the flag below
    // has to tell the two apart.
    std::optional<WindowRenderer> forced;
    bool unknown;
  };
  // Case is ignored but the whole word must match: "SOFTWARE" forces software, while "soft" forces
  // nothing and is reported as unknown.
  const Case cases[] = {
      {nullptr, std::nullopt, false},
      {"", std::nullopt, false},
      {"software", WindowRenderer::Software, false},
      {"SOFTWARE", WindowRenderer::Software, false},
      {"gl", WindowRenderer::Gl, false},
      {"OpenGL", WindowRenderer::Gl, false},
      {"vulkan", std::nullopt, true},
      {"soft", std::nullopt, true},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected answer, so a call that leaves the flag unwritten
    // fails: for "gl" it goes in true and must come back false.
    bool unknown = !c.unknown;
    EXPECT_EQ(ForcedRenderer(c.value, &unknown), c.forced) << (c.value ? c.value : "(unset)");
    EXPECT_EQ(unknown, c.unknown) << (c.value ? c.value : "(unset)");
  }
}

TEST(RendererChoice, KnowsMesasSoftwareRasterisers) {
  for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Software Rasterizer", "swrast",
                           "Mesa X11 SWRAST"})
    EXPECT_TRUE(SoftwareRasteriser(name)) << name;
  // The Radeon name also contains "LLVM 15.0.6", as llvmpipe's does, so LLVM alone must not mark a
  // renderer as software.
  for (const char* name : {"", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce GTX 1060/PCIe/SSE2",
                           "AMD Radeon RX 580 (radeonsi, polaris10, LLVM 15.0.6, DRM 3.49)", "virgl"})
    EXPECT_FALSE(SoftwareRasteriser(name)) << name;
}

TEST(RendererChoice, SoftwareWithoutAGraphicsDeviceUnlessForced) {
  struct Case {
    std::optional<WindowRenderer> forced;
    MachineGraphics machine;
    WindowRenderer first;
  };
  // A forced renderer wins over the machine, even Gl without a device. Unforced, alwaysSoftware
  // outweighs a device that is present: {true, true} gives Software.
  const Case cases[] = {
      {std::nullopt, {true, false}, WindowRenderer::Gl},
      {std::nullopt, {false, false}, WindowRenderer::Software},
      {std::nullopt, {true, true}, WindowRenderer::Software},
      {WindowRenderer::Gl, {false, false}, WindowRenderer::Gl},
      {WindowRenderer::Software, {true, false}, WindowRenderer::Software},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FirstChoice(c.forced, c.machine), c.first)
        << "gpu " << c.machine.gpuDevice << " always software " << c.machine.alwaysSoftware;
}

}  // namespace
}  // namespace bb
