// terminal/sdl/renderer_choice.hpp — which of SDL's renderers the window draws with.
//
// Contract: the environment variable TERMINAL_RENDERER chooses: "software" (SDL's software
// renderer, its window surface without GL), "accelerated" (SDL's default, GL and the like) or
// "auto"; unset or empty means auto, any other value fails with std::runtime_error naming the
// variable and the value. Auto takes the accelerated renderer on a real GPU and the software
// one when the GL driver rasterises in software (llvmpipe, softpipe, swrast, as CI machines and
// virtual machines have): there a GL frame costs several times the software one. A machine
// without any graphics device (/dev/dri, /dev/nvidia0) has only such drivers, and auto takes
// the software renderer there without loading GL at all.
// make_renderer gives the renderer for the window or throws std::runtime_error with SDL's
// reason; the software one is also what a window gets where no accelerated one can be made.
#pragma once

#include <string>

#include <SDL.h>

namespace terminal_core {

enum class renderer_request { automatic, software, accelerated };

// TERMINAL_RENDERER's value (nullptr when unset) as a request.
renderer_request requested_renderer(const char* setting);
// Whether a GL_RENDERER string names a rasteriser that runs on the processor.
bool software_rasteriser(const std::string& gl_renderer);

SDL_Renderer* make_renderer(SDL_Window* window, renderer_request request);
// Whether the renderer draws in software into the window's surface.
bool software_renderer(SDL_Renderer* renderer);

}  // namespace terminal_core
