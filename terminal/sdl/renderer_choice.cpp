#include "terminal/sdl/renderer_choice.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace terminal_core {

namespace {

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER, for glGetString

// The GL_RENDERER of the renderer's GL context, "" when it has none (or it cannot be asked).
std::string gl_renderer_of(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return "";
  // SDL's GL renderers leave their context current on this thread once made.
  using get_string = const unsigned char* (*)(unsigned);
  const auto ask = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
  if (ask == nullptr) return "";
  const unsigned char* name = ask(GL_RENDERER_NAME);
  return name == nullptr ? "" : reinterpret_cast<const char*>(name);
}

// Whether the machine shows a graphics device (a DRM node or NVIDIA's own). Without one every
// GL driver rasterises on the processor, and asking it would only load it: its libraries and
// threads cost a GL-less window's whole memory several times over.
bool graphics_device() {
  std::error_code error;
  if (std::filesystem::exists("/dev/nvidia0", error)) return true;
  return std::filesystem::is_directory("/dev/dri", error) &&
         !std::filesystem::is_empty("/dev/dri", error);
}

SDL_Renderer* make_software(SDL_Window* window) {
  // Without this SDL may back the window's surface with a GL texture, the cost avoided here.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

renderer_request requested_renderer(const char* setting) {
  const std::string value = setting == nullptr ? "" : setting;
  if (value.empty() || value == "auto") return renderer_request::automatic;
  if (value == "software") return renderer_request::software;
  if (value == "accelerated") return renderer_request::accelerated;
  throw std::runtime_error("terminal: TERMINAL_RENDERER is '" + value +
                           "'; it takes software, accelerated or auto");
}

bool software_rasteriser(const std::string& gl_renderer) {
  std::string name = gl_renderer;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (name.find(rasteriser) != std::string::npos) return true;
  return false;
}

SDL_Renderer* make_renderer(SDL_Window* window, renderer_request request) {
  SDL_Renderer* renderer = nullptr;
  const bool may_accelerate = request == renderer_request::accelerated ||
                              (request == renderer_request::automatic && graphics_device());
  if (may_accelerate) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer != nullptr && request == renderer_request::automatic &&
        software_rasteriser(gl_renderer_of(renderer))) {
      SDL_DestroyRenderer(renderer);
      renderer = nullptr;
    }
  }
  if (renderer == nullptr) renderer = make_software(window);
  if (renderer == nullptr)
    throw std::runtime_error(std::string("terminal: cannot draw in the window: ") + SDL_GetError());
  return renderer;
}

bool software_renderer(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace terminal_core
