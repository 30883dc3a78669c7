#include "quota/data/config.hpp"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quota {

namespace {

// What a machine can hold and the game can play with. The bounds are symmetric where the game
// takes a size of 0 or below as it stands (an empty view, a level without floor); they are
// there to keep memory and the int arithmetic of sizes in reach.
constexpr int MAX_FONT_SIZE = 256;
constexpr int MAX_LEVEL_SIDE = 1024;  // used width or height of a level, in tiles
constexpr int MAX_LEVEL_PADDING = 64;
constexpr long long MAX_MAP_CELLS = 1 << 18;  // every padded level together: about 1 kB each
constexpr int MAX_DISTANCE = 65536;           // PATHING_MAX_DISTANCE and FOV_MAX_RANGE, in tiles
constexpr int MAX_FOV_SIDE = 256;             // the visible map area, in tiles
constexpr int MAX_FOV_SPARE = 16;             // at least 0: the mouse maps onto the ring around it
constexpr int MAX_UI_SIDE = 256;              // each margin around the map, in tiles
constexpr int MAX_CHAR_SIDE = 256;            // a terminal cell, in pixels
constexpr int MAX_REL_TILE_SIDE = 16;         // a map tile, in terminal cells
constexpr int MAX_TILESET_COLUMNS = 65536;
constexpr int MAX_WINDOW_CELLS = 1024;    // each side of the window, in terminal cells
constexpr int MAX_WINDOW_PIXELS = 16384;  // each side of the window, in pixels
constexpr double MAX_HALF_LIFE = 1e4;     // ms: below 0 offsets grow; far above they pile up
constexpr std::size_t MAX_HEALTH_LEVELS = 256;

// A size derived from the file, whose magnitude must not exceed `most`; the report names the
// keys it comes from.
void require_within(long long value, const char* what, long long most) {
  if (value < -most || value > most)
    throw std::runtime_error(std::string(what) + " = " + std::to_string(value) +
                             ", beyond the limit of " + std::to_string(most));
}

// The integer that a TILES member name starts with (leading white space, sign, digits; the rest
// ignored), or nothing when it does not start with a number. Too large a number fails.
std::optional<int> tile_key(const std::string& name) {
  const char* begin = name.c_str();
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(begin, &end, 10);
  if (end == begin) return std::nullopt;
  if (errno == ERANGE || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    throw std::out_of_range("key \"TILES." + name + "\": tile number outside the 32-bit range");
  return static_cast<int>(value);
}

// COMMANDS, in member-name order: a known key name bound to a known command name.
void read_commands(const json_node& commands, key_map& keys) {
  for (const auto& [name, value] : commands.object()) {
    auto key = keys.key_codes().find(name);
    if (key == keys.key_codes().end()) continue;
    auto command = keys.command_ids().find(commands.child(value, name).string());
    if (command == keys.command_ids().end()) continue;
    keys.bind(key->second, command->second);
  }
}

// KEYMAPS, in member-name order: a known key name standing for another known key name.
void read_keymaps(const json_node& keymaps, key_map& keys) {
  for (const auto& [name, value] : keymaps.object()) {
    auto from = keys.key_codes().find(name);
    if (from == keys.key_codes().end()) continue;
    auto to = keys.key_codes().find(keymaps.child(value, name).string());
    if (to == keys.key_codes().end()) continue;
    keys.remap(from->second, to->second);
  }
}

}  // namespace

int tile_code(const json_node& tile, int tile_base, int tileset_columns) {
  // Indexing reports a value with fewer than two elements as an error naming the key.
  long long row = tile[1].integer();
  long long column = tile[0].integer();
  long long code = tile_base + row * tileset_columns + column;
  if (code < std::numeric_limits<int>::min() || code > std::numeric_limits<int>::max())
    throw std::runtime_error("key \"" + tile.path() + "\": tile code outside the 32-bit range");
  return static_cast<int>(code);
}

configuration::configuration(const json_node& root) {
  // Keys are read in a fixed order, so the first missing or mistyped one is the one reported.
  TILE_BASE = root["TILE_BASE"].integer();
  TITLE_STR = root["TITLE_STR"].string();
  TILESET_FILE_STR = root["TILESET_FILE_STR"].string();
  FONT_FILE_STR = root["FONT_FILE_STR"].string();
  ALIGN_STR = root["ALIGN_STR"].string();
  DUNGEON_GENERATOR = root["DUNGEON_GENERATOR"].string();
  DUNGEON_FILENAME = root["DUNGEON_FILENAME"].string();
  FALLBACK_DUNGEON_FILENAME = root["FALLBACK_DUNGEON_FILENAME"].string();
  DELETE_DUNGEON = root["DELETE_DUNGEON"].boolean();
  GAME_MOD_DIRECTORY = root["GAME_MOD_DIRECTORY"].string();
  FONT_SIZE = root["FONT_SIZE"].integer_in(-MAX_FONT_SIZE, MAX_FONT_SIZE);
  LEVEL_WIDTH_TRIM = root["LEVEL_WIDTH_TRIM"].integer_in(-MAX_LEVEL_SIDE, MAX_LEVEL_SIDE);
  LEVEL_HEIGHT_TRIM = root["LEVEL_HEIGHT_TRIM"].integer_in(-MAX_LEVEL_SIDE, MAX_LEVEL_SIDE);
  LEVEL_PADDING = root["LEVEL_PADDING"].integer_in(-MAX_LEVEL_PADDING, MAX_LEVEL_PADDING);
  DUNGEON_LEVELS = root["DUNGEON_LEVELS"].integer_in(-MAX_DUNGEON_LEVELS, MAX_DUNGEON_LEVELS);
  PATHING_MAX_DISTANCE = root["PATHING_MAX_DISTANCE"].integer_in(-MAX_DISTANCE, MAX_DISTANCE);
  FOV_WIDTH = root["FOV_WIDTH"].integer_in(-MAX_FOV_SIDE, MAX_FOV_SIDE);
  FOV_HEIGHT = root["FOV_HEIGHT"].integer_in(-MAX_FOV_SIDE, MAX_FOV_SIDE);
  FOV_SPARE = root["FOV_SPARE"].integer_in(0, MAX_FOV_SPARE);
  FOV_MAX_RANGE = root["FOV_MAX_RANGE"].integer_in(-MAX_DISTANCE, MAX_DISTANCE);
  UI_TOP = root["UI_TOP"].integer_in(-MAX_UI_SIDE, MAX_UI_SIDE);
  UI_BOTTOM = root["UI_BOTTOM"].integer_in(-MAX_UI_SIDE, MAX_UI_SIDE);
  UI_LEFT = root["UI_LEFT"].integer_in(-MAX_UI_SIDE, MAX_UI_SIDE);
  UI_RIGHT = root["UI_RIGHT"].integer_in(-MAX_UI_SIDE, MAX_UI_SIDE);
  CHAR_WIDTH = root["CHAR_WIDTH"].integer_in(-MAX_CHAR_SIDE, MAX_CHAR_SIDE);
  CHAR_HEIGHT = root["CHAR_HEIGHT"].integer_in(-MAX_CHAR_SIDE, MAX_CHAR_SIDE);
  REL_TILE_WIDTH = root["REL_TILE_WIDTH"].integer_in(-MAX_REL_TILE_SIDE, MAX_REL_TILE_SIDE);
  REL_TILE_HEIGHT = root["REL_TILE_HEIGHT"].integer_in(-MAX_REL_TILE_SIDE, MAX_REL_TILE_SIDE);
  TILESET_COLUMNS = root["TILESET_COLUMNS"].integer_in(-MAX_TILESET_COLUMNS, MAX_TILESET_COLUMNS);
  HALF_LIFE = static_cast<float>(root["HALF_LIFE"].number_in(0.0, MAX_HALF_LIFE));

  // Every operand is bounded, so these sums and products fit in an int.
  LEVEL_WIDTH = LEVEL_WIDTH_TRIM + 2 * LEVEL_PADDING;
  LEVEL_HEIGHT = LEVEL_HEIGHT_TRIM + 2 * LEVEL_PADDING;
  VIEW_WIDTH = FOV_WIDTH + 2 * FOV_SPARE;
  VIEW_HEIGHT = FOV_HEIGHT + 2 * FOV_SPARE;
  SCREEN_WIDTH_TILES = UI_RIGHT + UI_LEFT + FOV_WIDTH;
  SCREEN_HEIGHT_TILES = UI_BOTTOM + UI_TOP + FOV_HEIGHT;
  TILE_PIXEL_WIDTH = REL_TILE_WIDTH * CHAR_WIDTH;
  TILE_PIXEL_HEIGHT = REL_TILE_HEIGHT * CHAR_HEIGHT;
  WINDOW_WIDTH_CELLS = SCREEN_WIDTH_TILES * REL_TILE_WIDTH;
  WINDOW_HEIGHT_CELLS = SCREEN_HEIGHT_TILES * REL_TILE_HEIGHT;
  MAP_WIDTH_CELLS = REL_TILE_WIDTH * FOV_WIDTH;
  // What these sizes together ask of memory is bounded as well.
  if (LEVEL_WIDTH > 0 && LEVEL_HEIGHT > 0 && DUNGEON_LEVELS > 0)
    require_within(1LL * LEVEL_WIDTH * LEVEL_HEIGHT * DUNGEON_LEVELS,
                   "the map cells, padded level width x height x DUNGEON_LEVELS", MAX_MAP_CELLS);
  require_within(WINDOW_WIDTH_CELLS,
                 "the window width, (UI_RIGHT + UI_LEFT + FOV_WIDTH) x "
                 "REL_TILE_WIDTH cells",
                 MAX_WINDOW_CELLS);
  require_within(WINDOW_HEIGHT_CELLS,
                 "the window height, (UI_BOTTOM + UI_TOP + FOV_HEIGHT) x "
                 "REL_TILE_HEIGHT cells",
                 MAX_WINDOW_CELLS);
  require_within(1LL * WINDOW_WIDTH_CELLS * CHAR_WIDTH,
                 "the window width in pixels, cells x CHAR_WIDTH", MAX_WINDOW_PIXELS);
  require_within(1LL * WINDOW_HEIGHT_CELLS * CHAR_HEIGHT,
                 "the window height in pixels, cells x CHAR_HEIGHT", MAX_WINDOW_PIXELS);

  json_node tiles = root["TILES"];
  FIRST_TERRAIN = tiles["FIRST_TERRAIN"].integer();
  FIRST_ACTOR = tiles["FIRST_ACTOR"].integer();
  FIRST_HEALTHBAR = tiles["FIRST_HEALTHBAR"].integer();

  // Every actor's health bar is chosen among these levels, so there must be at least one.
  json_node health = root["HEALTH"];
  const std::size_t levels = health.array().size();
  if (levels < 1 || levels > MAX_HEALTH_LEVELS)
    throw std::runtime_error("key \"HEALTH\": " + std::to_string(levels) +
                             " health levels, expected 1 to " + std::to_string(MAX_HEALTH_LEVELS));
  for (std::size_t i = 0; i < levels; ++i) mHealthLevels.push_back(health[i].integer());
  require_within(FIRST_HEALTHBAR + static_cast<long long>(levels) - 1,
                 "the last health-bar tile, TILES.FIRST_HEALTHBAR + HEALTH levels - 1",
                 std::numeric_limits<int>::max());

  for (const auto& [name, value] : tiles.object()) {
    std::optional<int> key = tile_key(name);
    if (key) mTiles[*key] = tile_code(tiles.child(value, name), TILE_BASE, TILESET_COLUMNS);
  }

  mTileGlyphs = default_tile_glyphs(FIRST_HEALTHBAR, static_cast<int>(levels));
  if (root.has("GLYPHS")) {
    json_node glyphs = root["GLYPHS"];
    for (const auto& [name, value] : glyphs.object()) {
      std::optional<int> key = tile_key(name);
      if (key) mTileGlyphs[*key] = read_text_glyph(glyphs.child(value, name), mTileGlyphs[*key]);
    }
  }

  mViewGrid = checked_input(
      [&] { return std::make_shared<const tessel::aligned_grid>(VIEW_WIDTH, VIEW_HEIGHT); });
  mViewCells = std::make_shared<const tessel::range<tessel::vec>>(mViewGrid.get());

  read_commands(root["COMMANDS"], mKeys);
  read_keymaps(root["KEYMAPS"], mKeys);
}

}  // namespace quota
