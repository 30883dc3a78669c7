// terminal/frame_digest.hpp — a 64-bit digest of what a frame shows, for checking replays.
//
// Contract: a pure function of the frame's items and print texts, layer by layer. Pixel
// offsets are left out: they follow the sliding animation, which runs on the clock, so the
// same game shows them differently from run to run. Equal frames give equal digests; a
// different tile, colour, cell or text almost surely changes it (FNV-1a).
#pragma once

#include <cstdint>
#include <string>

#include "terminal/frame_model.hpp"

namespace terminal_core {

std::uint64_t frame_digest(const frame_model& frame);

// The digest as 16 lower-case hex digits, the form a script's CHECK line takes.
std::string digest_text(std::uint64_t digest);

}  // namespace terminal_core
