// terminal/sdl/sdl_keys.hpp — the key code of terminal/key_codes.hpp for a physical key.
//
// Contract: keys are taken by position on a US layout (SDL scancodes), so the codes do not
// depend on the keyboard layout in use. Keys without a name give 0. With Shift held, the
// comma and period keys give the characters they type there, "<" and ">".
#pragma once

#include <SDL.h>

namespace terminal_core {

int key_code_of(SDL_Scancode scancode);
int key_code_of(SDL_Scancode scancode, bool shifted);

}  // namespace terminal_core
