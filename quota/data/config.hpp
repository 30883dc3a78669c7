// quota/data/config.hpp — the configuration object built from config.json.
//
// Every key is required with its JSON type; integers are truncated toward zero. A number is
// limited only where a value would crash, hang, blow up memory or give a plainly wrong result
// (sizes that feed allocations, the window as the terminal takes it, tile sizes that positions
// are divided by, a HALF_LIFE that makes a NaN); a value outside fails naming the key, the range
// and the reason. The optional key EXTENDED_UI (a boolean, absent is false) chooses the
// presentation (quota/data/presentation.hpp); the optional DEFAULT_MODE names a mode and
// TILESET_SCALE the window's size. The game's
// object is built once, with the rest of its content (quota/data/content.hpp), and never changes
// afterwards.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quota/common/json.hpp"
#include "quota/data/key_map.hpp"
#include "quota/data/presentation.hpp"
#include "quota/data/text_glyph.hpp"
#include "tessel/chart.hpp"

// glibc's <limits.h> defines CHAR_WIDTH (the bits of a char) under _GNU_SOURCE, which would
// replace the member of that name; nothing in the game uses the macro.
#undef CHAR_WIDTH

namespace quota {

// TILE_BASE + trunc(row) × TILESET_COLUMNS + trunc(column) of a [column, row] array.
int tile_code(const json_node& tile, int tile_base, int tileset_columns);

class configuration {
 public:
  explicit configuration(const json_node& root);

  int TILE_BASE;
  std::string TITLE_STR;
  std::string TILESET_FILE_STR;
  std::string ALIGN_STR;
  std::string FONT_FILE_STR;
  int FONT_SIZE;
  int LEVEL_WIDTH;   // padded: LEVEL_WIDTH_TRIM + 2 × LEVEL_PADDING
  int LEVEL_HEIGHT;  // padded: LEVEL_HEIGHT_TRIM + 2 × LEVEL_PADDING
  int LEVEL_WIDTH_TRIM;
  int LEVEL_HEIGHT_TRIM;
  int LEVEL_PADDING;
  int DUNGEON_LEVELS;
  int PATHING_MAX_DISTANCE;
  int FOV_WIDTH;
  int FOV_HEIGHT;
  int FOV_SPARE;
  int UI_TOP;
  int UI_BOTTOM;
  int UI_LEFT;
  int UI_RIGHT;
  int FOV_MAX_RANGE;
  int CHAR_WIDTH;
  int CHAR_HEIGHT;
  int REL_TILE_WIDTH;
  int REL_TILE_HEIGHT;
  int TILESET_COLUMNS;
  float HALF_LIFE;
  int VIEW_WIDTH;           // FOV_WIDTH + 2 × FOV_SPARE
  int VIEW_HEIGHT;          // FOV_HEIGHT + 2 × FOV_SPARE
  int SCREEN_WIDTH_TILES;   // UI_RIGHT + UI_LEFT + FOV_WIDTH
  int SCREEN_HEIGHT_TILES;  // UI_BOTTOM + UI_TOP + FOV_HEIGHT
  int TILE_PIXEL_WIDTH;     // REL_TILE_WIDTH × CHAR_WIDTH
  int TILE_PIXEL_HEIGHT;    // REL_TILE_HEIGHT × CHAR_HEIGHT
  int WINDOW_WIDTH_CELLS;   // SCREEN_WIDTH_TILES × REL_TILE_WIDTH
  int WINDOW_HEIGHT_CELLS;  // SCREEN_HEIGHT_TILES × REL_TILE_HEIGHT
  int MAP_WIDTH_CELLS;      // REL_TILE_WIDTH × FOV_WIDTH
  int FIRST_TERRAIN;
  int FIRST_ACTOR;
  int FIRST_HEALTHBAR;
  std::map<int, int> mTiles;  // tile-table key → terminal code
  // Tile-table key → how a text terminal shows it: the defaults, then the optional GLYPHS
  // object (keys as in TILES, members as quota/data/text_glyph.hpp reads them) over them.
  std::map<int, text_glyph> mTileGlyphs;
  std::shared_ptr<const tessel::aligned_grid> mViewGrid;
  std::shared_ptr<const tessel::range<tessel::vec>> mViewCells;
  std::vector<int> mHealthLevels;
  std::string DUNGEON_GENERATOR;
  bool DELETE_DUNGEON;
  std::string DUNGEON_FILENAME;
  std::string FALLBACK_DUNGEON_FILENAME;
  std::string GAME_MOD_DIRECTORY;
  key_map mKeys;
  // EXTENDED_UI, optional (absent is false), and the presentation it chooses.
  bool EXTENDED_UI;
  presentation mPresentation;
  // DEFAULT_MODE, optional (absent is empty): "easy" or "normal", the mode the extended title
  // starts on RETURN; empty for none.
  std::string DEFAULT_MODE;
  // TILESET_SCALE, optional (absent is 1): the window opens this many times the picture's size,
  // 1 to 8.
  int TILESET_SCALE;

  // The terminal code of a tile-table key; an unknown key fails with the map's lookup error,
  // prefixed by the file that lacks it.
  int tile(int key) const {
    return with_file_context("config.json", [&] { return lookup(mTiles, key, "tile"); });
  }
};

}  // namespace quota
