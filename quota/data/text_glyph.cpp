/*
 * Reads glyphs and colours from JSON, checking them as it goes, and supplies the built-in glyphs
 * for terrain, markers and health bars. Colours are 32-bit values with the top byte set to 0xFF. A
 * value that breaks a rule is reported through bad, which throws with the key's path.
 */
#include "quota/data/text_glyph.hpp"

#include <cctype>
#include <stdexcept>

namespace quota {

namespace {

// Limits both a glyph's text and its "Skip". The error message in read_glyph_text spells the
// number out and must change with it.
constexpr int LONGEST = 8;

// UTF-8 code points in `text`: the bytes that do not continue a sequence.
int characters(const std::string& text) {
  int count = 0;
  // Continuation bytes have the form 10xxxxxx, so a two-byte letter such as "é" adds one, not two.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

[[noreturn]] void bad(const json_node& value, const std::string& what) {
  throw std::runtime_error("key \"" + value.path() + "\": " + what);
}

}  // namespace

std::uint32_t read_rgb(const json_node& value) {
  const std::string& text = value.string();
  // The size is tested first, so an empty text never reaches text[0].
  if (text.size() != 7 || text[0] != '#') bad(value, "a colour is written \"#RRGGBB\"");
  std::uint32_t rgb = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!std::isxdigit(c)) bad(value, "a colour is written \"#RRGGBB\"");
    // Each digit shifts the earlier ones up by four bits: "#FF8000" ends as 0xFF8000 and is
    // returned as 0xFFFF8000.
    rgb = rgb * 16 +
          static_cast<std::uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
  }
  return 0xFF000000 | rgb;
}

std::string read_glyph_text(const json_node& value) {
  const std::string& text = value.string();
  if (characters(text) > LONGEST) bad(value, "a glyph has at most 8 characters");
  // The cast matters where char is signed: bytes of multi-byte characters would be negative and be
  // taken for control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7F) bad(value, "a control character");
  return text;
}

// Keys that are absent keep the values of start, so a partial object changes only what it names.
text_glyph read_text_glyph(const json_node& value, text_glyph start) {
  value.object();
  if (value.has("Glyph")) start.text = read_glyph_text(value["Glyph"]);
  if (value.has("Color")) start.color = read_rgb(value["Color"]);
  if (value.has("Background")) start.background = read_rgb(value["Background"]);
  if (value.has("Skip")) start.skip = value["Skip"].integer_in(0, LONGEST);
  return start;
}

std::map<int, text_glyph> default_tile_glyphs(int first_healthbar, int health_levels) {
  // Terrain kinds are tile keys 1 (floor) and 2 (wall); 3000 to 3002 the frame and markers.
  std::map<int, text_glyph> glyphs = {{1, {".", 0xFF8A8A8A, std::nullopt, 0}},
                                      {2, {"##", 0xFFC8B48C, std::nullopt, 0}},
                                      {3000, {"  ", 0xFFFFFFFF, std::nullopt, 0}},
                                      {3001, {"", 0xFFFFFFFF, 0xFF8C1010, 0}},
                                      {3002, {"", 0xFFFFFFFF, 0xFF10308C, 0}},
                                      {DOORWAY_MARKER, {">", 0xFF40E0FF, std::nullopt, 1}}};
  // Eight heights of block, the lowest for the least health, from red through yellow to green.
  static constexpr const char* blocks[] = {"\u2581", "\u2582", "\u2583", "\u2584",
                                           "\u2585", "\u2586", "\u2587", "\u2588"};
  for (int level = 0; level < health_levels; ++level) {
    // Runs from 0 to 1; a single level counts as full, which also avoids dividing by zero.
    const double share = health_levels > 1 ? static_cast<double>(level) / (health_levels - 1) : 1.0;
    // Red holds until the middle and then fades, while green climbs until the middle and then
    // holds. With five levels, level 1 has share 0.25, giving red 230, green 105 and block 2.
    const auto red = static_cast<std::uint32_t>(share < 0.5 ? 230 : 230 * (1.0 - share) * 2);
    const auto green = static_cast<std::uint32_t>(share > 0.5 ? 210 : 210 * share * 2);
    // Adding 0.5 rounds to the nearest block, and a share of 1 gives 7, the last index.
    glyphs[first_healthbar + level] = {blocks[static_cast<int>(share * 7 + 0.5)],
                                       0xFF000000 | red << 16 | green << 8 | 0x30, std::nullopt, 1};
  }
  return glyphs;
}

}  // namespace quota
