#include "quota/data/config.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quota {

namespace {

// The only limits on numbers: each keeps off a crash, a hang, a memory blow-up or a plainly
// wrong result, and its report says which. Every other value is taken as it stands, however odd
// (a margin of 0, a sight range beyond the view, a slow slide).
constexpr int MAX_FONT_SIZE = 256;
const char* const FONT_REASON = "larger glyphs take memory without end";
constexpr int MAX_LEVEL_SIDE = 1024;  // used width or height of a level, in tiles
constexpr int MAX_LEVEL_PADDING = 64;
const char* const LEVEL_REASON = "a level's cells are held in memory";
constexpr long long MAX_MAP_CELLS = 1 << 18;  // every padded level together: about 1 kB each
const char* const LEVELS_REASON = "the experience of a game's kills must fit in an int";
constexpr int MAX_VIEW_SIDE = 1024;  // the view (visible area and ring), in tiles
const char* const VIEW_REASON =
    "the view cannot be negative, and its grid and sight lines are built for every cell";
constexpr int MAX_SIGHT_RANGE = 1000000000;
const char* const SIGHT_REASON = "the alert that one sighting adds must fit in an int";
constexpr int MAX_WINDOW_CELLS = 4096;  // each side of the window, as the terminal takes it
const char* const MARGIN_REASON = "a margin beyond the largest window puts the map out of reach";
constexpr int MAX_TERMINAL_PIXELS = 4096;  // a cell or a tile, each way, as the terminal takes it
const char* const CELL_REASON = "the terminal's cells are 1 to 4096 pixels each way";
const char* const REL_TILE_REASON =
    "a map tile covers at least one cell: window positions are divided by its size";
constexpr int MAX_WINDOW_PIXELS = 16384;  // each side of the window, in pixels
constexpr std::size_t MAX_HEALTH_LEVELS = 256;

// A size derived from the file, which must lie in [least, most]; the report names the keys it
// comes from and the reason for the bounds.
void require_within(long long value, const char* what, long long least, long long most,
                    const char* reason) {
  if (value < least || value > most)
    throw std::runtime_error(std::string(what) + " = " + std::to_string(value) +
                             ", outside the range " + std::to_string(least) + " to " +
                             std::to_string(most) + " (" + reason + ")");
}

// HALF_LIFE divides the time a slide has run: 0 (also -0) makes a NaN, a negative value offsets
// that grow without end, and one too small or too large for a float the same.
float half_life(const json_node& value) {
  const double number = value.number();
  const bool fits = number > 0.0 && number <= std::numeric_limits<float>::max();
  if (!fits || !(static_cast<float>(number) > 0.0f)) {
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.10g", number);
    throw std::runtime_error("key \"" + value.path() + "\": " + shown +
                             " is not a float above 0 (the slides fade by it: 0 makes a NaN, "
                             "less makes them grow without end)");
  }
  return static_cast<float>(number);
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
  FONT_SIZE = root["FONT_SIZE"].integer_in(-MAX_FONT_SIZE, MAX_FONT_SIZE, FONT_REASON);
  LEVEL_WIDTH_TRIM =
      root["LEVEL_WIDTH_TRIM"].integer_in(-MAX_LEVEL_SIDE, MAX_LEVEL_SIDE, LEVEL_REASON);
  LEVEL_HEIGHT_TRIM =
      root["LEVEL_HEIGHT_TRIM"].integer_in(-MAX_LEVEL_SIDE, MAX_LEVEL_SIDE, LEVEL_REASON);
  LEVEL_PADDING =
      root["LEVEL_PADDING"].integer_in(-MAX_LEVEL_PADDING, MAX_LEVEL_PADDING, LEVEL_REASON);
  DUNGEON_LEVELS =
      root["DUNGEON_LEVELS"].integer_in(-MAX_DUNGEON_LEVELS, MAX_DUNGEON_LEVELS, LEVELS_REASON);
  PATHING_MAX_DISTANCE = root["PATHING_MAX_DISTANCE"].integer();
  FOV_WIDTH = root["FOV_WIDTH"].integer_in(0, MAX_VIEW_SIDE, VIEW_REASON);
  FOV_HEIGHT = root["FOV_HEIGHT"].integer_in(0, MAX_VIEW_SIDE, VIEW_REASON);
  FOV_SPARE = root["FOV_SPARE"].integer_in(0, MAX_VIEW_SIDE, VIEW_REASON);
  FOV_MAX_RANGE = root["FOV_MAX_RANGE"].integer_in(-MAX_SIGHT_RANGE, MAX_SIGHT_RANGE, SIGHT_REASON);
  UI_TOP = root["UI_TOP"].integer_in(-MAX_WINDOW_CELLS, MAX_WINDOW_CELLS, MARGIN_REASON);
  UI_BOTTOM = root["UI_BOTTOM"].integer_in(-MAX_WINDOW_CELLS, MAX_WINDOW_CELLS, MARGIN_REASON);
  UI_LEFT = root["UI_LEFT"].integer_in(-MAX_WINDOW_CELLS, MAX_WINDOW_CELLS, MARGIN_REASON);
  UI_RIGHT = root["UI_RIGHT"].integer_in(-MAX_WINDOW_CELLS, MAX_WINDOW_CELLS, MARGIN_REASON);
  CHAR_WIDTH = root["CHAR_WIDTH"].integer_in(1, MAX_TERMINAL_PIXELS, CELL_REASON);
  CHAR_HEIGHT = root["CHAR_HEIGHT"].integer_in(1, MAX_TERMINAL_PIXELS, CELL_REASON);
  REL_TILE_WIDTH = root["REL_TILE_WIDTH"].integer_in(1, MAX_WINDOW_CELLS, REL_TILE_REASON);
  REL_TILE_HEIGHT = root["REL_TILE_HEIGHT"].integer_in(1, MAX_WINDOW_CELLS, REL_TILE_REASON);
  TILESET_COLUMNS = root["TILESET_COLUMNS"].integer();
  HALF_LIFE = half_life(root["HALF_LIFE"]);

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
  // What these sizes together ask of memory and of the terminal is bounded as well.
  if (LEVEL_WIDTH > 0 && LEVEL_HEIGHT > 0 && DUNGEON_LEVELS > 0)
    require_within(1LL * LEVEL_WIDTH * LEVEL_HEIGHT * DUNGEON_LEVELS,
                   "the map cells, padded level width x height x DUNGEON_LEVELS", 0, MAX_MAP_CELLS,
                   LEVEL_REASON);
  require_within(VIEW_WIDTH, "the view width, FOV_WIDTH + 2 x FOV_SPARE", 0, MAX_VIEW_SIDE,
                 VIEW_REASON);
  require_within(VIEW_HEIGHT, "the view height, FOV_HEIGHT + 2 x FOV_SPARE", 0, MAX_VIEW_SIDE,
                 VIEW_REASON);
  require_within(TILE_PIXEL_WIDTH, "the tile width in pixels, REL_TILE_WIDTH x CHAR_WIDTH", 1,
                 MAX_TERMINAL_PIXELS, "the terminal's tiles are 1 to 4096 pixels each way");
  require_within(TILE_PIXEL_HEIGHT, "the tile height in pixels, REL_TILE_HEIGHT x CHAR_HEIGHT", 1,
                 MAX_TERMINAL_PIXELS, "the terminal's tiles are 1 to 4096 pixels each way");
  require_within(WINDOW_WIDTH_CELLS,
                 "the window width, (UI_RIGHT + UI_LEFT + FOV_WIDTH) x REL_TILE_WIDTH cells", 1,
                 MAX_WINDOW_CELLS, "the terminal's window is 1 to 4096 cells each way");
  require_within(WINDOW_HEIGHT_CELLS,
                 "the window height, (UI_BOTTOM + UI_TOP + FOV_HEIGHT) x REL_TILE_HEIGHT cells", 1,
                 MAX_WINDOW_CELLS, "the terminal's window is 1 to 4096 cells each way");
  require_within(1LL * WINDOW_WIDTH_CELLS * CHAR_WIDTH,
                 "the window width in pixels, cells x CHAR_WIDTH", 1, MAX_WINDOW_PIXELS,
                 "the window's picture is held in memory");
  require_within(1LL * WINDOW_HEIGHT_CELLS * CHAR_HEIGHT,
                 "the window height in pixels, cells x CHAR_HEIGHT", 1, MAX_WINDOW_PIXELS,
                 "the window's picture is held in memory");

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
                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                 "tile numbers are 32-bit");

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

  // The grid's own check refuses an empty view; the report says which keys made it.
  try {
    mViewGrid = checked_input(
        [&] { return std::make_shared<const tessel::aligned_grid>(VIEW_WIDTH, VIEW_HEIGHT); });
  } catch (const fatal_error& failure) {
    throw std::runtime_error(
        "the view grid, FOV_WIDTH + 2 x FOV_SPARE by FOV_HEIGHT + 2 x "
        "FOV_SPARE tiles: " +
        std::string(failure.what()));
  }
  mViewCells = std::make_shared<const tessel::range<tessel::vec>>(mViewGrid.get());

  EXTENDED_UI = root.has("EXTENDED_UI") && root["EXTENDED_UI"].boolean();
  mPresentation = presentation_for(EXTENDED_UI);
  // Without pages their command names are unknown, and so skipped like any other.
  mKeys = key_map(mPresentation.pages);

  read_commands(root["COMMANDS"], mKeys);
  read_keymaps(root["KEYMAPS"], mKeys);

  TILESET_SCALE = root.has("TILESET_SCALE") ? root["TILESET_SCALE"].integer_in(1, 8) : 1;
  if (root.has("DEFAULT_MODE")) {
    DEFAULT_MODE = root["DEFAULT_MODE"].string();
    if (!DEFAULT_MODE.empty() && DEFAULT_MODE != "easy" && DEFAULT_MODE != "normal")
      throw std::runtime_error("key \"DEFAULT_MODE\": \"" + DEFAULT_MODE +
                               "\" is no mode (easy, normal or \"\" for none)");
  }
}

}  // namespace quota
