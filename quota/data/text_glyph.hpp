// quota/data/text_glyph.hpp — how a text terminal shows a tile: the glyphs of the data.
//
// Contract: a glyph is up to 8 characters, one per cell from the tile's first cell, `skip`
// cells further on (0 to 8), in `color`; a background, when given, lies under them, and a
// glyph without characters gives its background to its first cell alone (a marker under the
// creature it marks). The JSON form is {"Glyph": "#", "Color": "#RRGGBB", "Background":
// "#RRGGBB", "Skip": 1}, every member optional; a member of another type or form fails naming
// its key. The defaults serve a configuration that says nothing of glyphs: "." floor, "##"
// wall, a blank frame, red and blue patches under alert and friendly creatures, health bars
// of rising blocks from red to green beside the creature, and ">" for the doorway marker
// (DOORWAY_MARKER) where the tile table has one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "quota/common/json.hpp"

namespace quota {

constexpr int DOORWAY_MARKER = 3003;

struct text_glyph {
  std::string text;  // UTF-8
  std::uint32_t color = 0xFFFFFFFF;
  std::optional<std::uint32_t> background;
  int skip = 0;
};

// The text of a glyph: a string of at most 8 characters, none of them a control.
std::string read_glyph_text(const json_node& value);

// "#RRGGBB" as an opaque ARGB colour.
std::uint32_t read_rgb(const json_node& value);

// The members of `value` that it has, over `start`.
text_glyph read_text_glyph(const json_node& value, text_glyph start = {});

// The glyphs of the tile-table keys (terrain kinds, frame, markers, health bars).
std::map<int, text_glyph> default_tile_glyphs(int first_healthbar, int health_levels);

}  // namespace quota
