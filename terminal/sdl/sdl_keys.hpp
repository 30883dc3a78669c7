// terminal/sdl/sdl_keys.hpp — the key code of terminal/key_codes.hpp for a physical key.
//
// Contract: keys are taken by position on a US layout (SDL scancodes), so the codes do not
// depend on the keyboard layout in use. Keys without a name give 0.
#pragma once

#include <SDL.h>

namespace terminal_core {

int key_code_of(SDL_Scancode scancode);

}  // namespace terminal_core
