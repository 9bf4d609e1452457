// Which renderer draws in the window (RendererChoice.h), made on SDL.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/RendererChoice.h"
#include "platform/RendererInternal.h"

namespace bb {

#ifndef __EMSCRIPTEN__
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, for glGetString

SDL_Renderer* MakeSoftware(SDL_Window* window) {
  // The window's own pixels, sent to the display as they are: otherwise SDL
  // would show them through a GL texture and load the GL driver after all.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Not in step with the display: its presents never wait for a refresh
  // (the loop paces the frames itself), though it would say they do.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer) SDL_RenderSetVSync(renderer, 0);
  return renderer;
}

// The GL driver's name for itself, with the renderer's context current; empty
// for a renderer that is not GL.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name).rfind("opengl", 0) != 0) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace
#endif

SDL_Renderer* MakeWindowRenderer(SDL_Window* window, Uint32 flags) {
#ifdef __EMSCRIPTEN__
  SDL_Renderer* gl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags);
  return gl ? gl : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | flags);
#else
  bool unknown = false;
  const std::optional<WindowRenderer> forced = ForcedRenderer(std::getenv("BEEPBEEP_RENDERER"), &unknown);
  if (unknown) std::fprintf(stderr, "[render] BEEPBEEP_RENDERER is neither software nor gl: chosen by the machine\n");
  if (FirstChoice(forced, ProbeMachineGraphics()) == WindowRenderer::Software) {
    if (!forced) std::fprintf(stderr, "[render] no graphics card: SDL's software renderer draws (BEEPBEEP_RENDERER=gl for GL)\n");
    if (SDL_Renderer* software = MakeSoftware(window)) return software;
  }
  SDL_Renderer* gl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | flags);
  if (gl && !forced) {
    const std::string name = GlRendererName(gl);
    if (SoftwareRasteriser(name)) {
      std::fprintf(stderr, "[render] GL draws in software (%s): SDL's software renderer draws instead\n", name.c_str());
      SDL_DestroyRenderer(gl);
      gl = nullptr;
    }
  }
  return gl ? gl : MakeSoftware(window);
#endif
}

}  // namespace bb
