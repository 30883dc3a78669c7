// terminal/frame_text.hpp — the text form of a frame, written by the headless backend.
//
// Contract: a line "frame N", then for every layer that holds anything, in ascending order,
// "layer L" and its items in drawing order:
//   "put X Y DX DY 0xCODE 0xAARRGGBB"   (CODE lower-case hex, at least 4 digits)
//   "print X Y 0xAARRGGBB TEXT"         (TEXT exactly as given, markup included)
// Every line ends with '\n'.
#pragma once

#include <string>

#include "terminal/frame_model.hpp"

namespace terminal_core {

std::string frame_to_text(const frame_model& frame, int frame_number);

}  // namespace terminal_core
