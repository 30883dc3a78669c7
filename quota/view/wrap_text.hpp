// quota/view/wrap_text.hpp — cutting a line of marked-up text into rows of a given width.
//
// Colour tags ("[color=...]", "[/color]") take no room; a row that begins inside a coloured
// stretch starts with the tag in force, so every row prints in the colours of the whole line.
// Rows break after blanks where possible; a word longer than a row is broken inside. Widths
// below 1 count as 1. Width is counted in code points, as the terminal gives each one cell.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quota {

std::vector<std::string> wrap_text(const std::string& text, int width);

// The code points of the text outside colour tags: the cells the whole line takes in a row.
std::size_t visible_length(const std::string& text);

}  // namespace quota
