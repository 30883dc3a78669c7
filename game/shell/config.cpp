#include "game/shell/config.hpp"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <optional>

namespace quota {

namespace {

// Sizes derived from the file can overflow only with absurd values; say so instead of wrapping.
int derived(long long value, const char* name) {
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    throw std::runtime_error(std::string("derived size ") + name +
                             " is outside the 32-bit range");
  return static_cast<int>(value);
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
  FONT_SIZE = root["FONT_SIZE"].integer();
  LEVEL_WIDTH_TRIM = root["LEVEL_WIDTH_TRIM"].integer();
  LEVEL_HEIGHT_TRIM = root["LEVEL_HEIGHT_TRIM"].integer();
  LEVEL_PADDING = root["LEVEL_PADDING"].integer();
  DUNGEON_LEVELS = root["DUNGEON_LEVELS"].integer();
  PATHING_MAX_DISTANCE = root["PATHING_MAX_DISTANCE"].integer();
  FOV_WIDTH = root["FOV_WIDTH"].integer();
  FOV_HEIGHT = root["FOV_HEIGHT"].integer();
  FOV_SPARE = root["FOV_SPARE"].integer();
  FOV_MAX_RANGE = root["FOV_MAX_RANGE"].integer();
  UI_TOP = root["UI_TOP"].integer();
  UI_BOTTOM = root["UI_BOTTOM"].integer();
  UI_LEFT = root["UI_LEFT"].integer();
  UI_RIGHT = root["UI_RIGHT"].integer();
  CHAR_WIDTH = root["CHAR_WIDTH"].integer();
  CHAR_HEIGHT = root["CHAR_HEIGHT"].integer();
  REL_TILE_WIDTH = root["REL_TILE_WIDTH"].integer();
  REL_TILE_HEIGHT = root["REL_TILE_HEIGHT"].integer();
  TILESET_COLUMNS = root["TILESET_COLUMNS"].integer();
  HALF_LIFE = static_cast<float>(root["HALF_LIFE"].number());

  LEVEL_WIDTH = derived(LEVEL_WIDTH_TRIM + 2LL * LEVEL_PADDING, "LEVEL_WIDTH");
  LEVEL_HEIGHT = derived(LEVEL_HEIGHT_TRIM + 2LL * LEVEL_PADDING, "LEVEL_HEIGHT");
  VIEW_WIDTH = derived(FOV_WIDTH + 2LL * FOV_SPARE, "VIEW_WIDTH");
  VIEW_HEIGHT = derived(FOV_HEIGHT + 2LL * FOV_SPARE, "VIEW_HEIGHT");
  SCREEN_WIDTH_TILES = derived(0LL + UI_RIGHT + UI_LEFT + FOV_WIDTH, "SCREEN_WIDTH_TILES");
  SCREEN_HEIGHT_TILES = derived(0LL + UI_BOTTOM + UI_TOP + FOV_HEIGHT, "SCREEN_HEIGHT_TILES");
  TILE_PIXEL_WIDTH = derived(1LL * REL_TILE_WIDTH * CHAR_WIDTH, "TILE_PIXEL_WIDTH");
  TILE_PIXEL_HEIGHT = derived(1LL * REL_TILE_HEIGHT * CHAR_HEIGHT, "TILE_PIXEL_HEIGHT");
  WINDOW_WIDTH_CELLS =
      derived(1LL * SCREEN_WIDTH_TILES * REL_TILE_WIDTH, "WINDOW_WIDTH_CELLS");
  WINDOW_HEIGHT_CELLS =
      derived(1LL * SCREEN_HEIGHT_TILES * REL_TILE_HEIGHT, "WINDOW_HEIGHT_CELLS");
  MAP_WIDTH_CELLS = derived(1LL * REL_TILE_WIDTH * FOV_WIDTH, "MAP_WIDTH_CELLS");

  json_node tiles = root["TILES"];
  FIRST_TERRAIN = tiles["FIRST_TERRAIN"].integer();
  FIRST_ACTOR = tiles["FIRST_ACTOR"].integer();
  FIRST_HEALTHBAR = tiles["FIRST_HEALTHBAR"].integer();

  json_node health = root["HEALTH"];
  for (std::size_t i = 0; i < health.array().size(); ++i)
    mHealthLevels.push_back(health[i].integer());

  for (const auto& [name, value] : tiles.object()) {
    std::optional<int> key = tile_key(name);
    if (key) mTiles[*key] = tile_code(tiles.child(value, name), TILE_BASE, TILESET_COLUMNS);
  }

  mViewGrid = std::make_shared<const tessel::aligned_grid>(VIEW_WIDTH, VIEW_HEIGHT);
  mViewCells = std::make_shared<const tessel::range<tessel::vec>>(mViewGrid.get());

  read_commands(root["COMMANDS"], mKeys);
  read_keymaps(root["KEYMAPS"], mKeys);
}

}  // namespace quota
