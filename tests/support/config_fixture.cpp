/*
 * Builds a configuration from JSON held in the source, so no file has to be read for it. A patch
 * is parsed like the fixture and laid over its top-level members before the configuration's
 * constructor sees the result.
 */
#include "tests/support/config_fixture.hpp"

#include <stdexcept>

namespace quota_test {

namespace {

const char* const FIXTURE = R"({
  "TILE_BASE": 57344, "TITLE_STR": "Quota", "TILESET_FILE_STR": "assets/tileset.png",
  "FONT_FILE_STR": "font.ttf", "ALIGN_STR": "top-left", "DUNGEON_GENERATOR": "true",
  "DUNGEON_FILENAME": "dungeon.txt", "FALLBACK_DUNGEON_FILENAME": "fallback.txt",
  "DELETE_DUNGEON": true, "GAME_MOD_DIRECTORY": "Game", "FONT_SIZE": 20,
  "LEVEL_WIDTH_TRIM": 60, "LEVEL_HEIGHT_TRIM": 30, "LEVEL_PADDING": 2, "DUNGEON_LEVELS": 5,
  "PATHING_MAX_DISTANCE": 60, "FOV_WIDTH": 20, "FOV_HEIGHT": 15, "FOV_SPARE": 2,
  "FOV_MAX_RANGE": 10, "UI_TOP": 3, "UI_BOTTOM": 1, "UI_LEFT": 1, "UI_RIGHT": 10,
  "CHAR_WIDTH": 16, "CHAR_HEIGHT": 32, "REL_TILE_WIDTH": 2, "REL_TILE_HEIGHT": 1,
  "TILESET_COLUMNS": 16, "HALF_LIFE": 40.5, "EXTENDED_UI": true,
  "TILES": {"FIRST_TERRAIN": 0, "FIRST_ACTOR": 0, "FIRST_HEALTHBAR": 100, "1": [2, 3]},
  "HEALTH": [0, 4, 8],
  "COMMANDS": {}, "KEYMAPS": {}
})";

picojson::value parse(const std::string& text) {
  picojson::value value;
  std::string error = picojson::parse(value, text);
  if (!error.empty()) throw std::invalid_argument("bad test JSON: " + error);
  return value;
}

}  // namespace

// The merge is one level deep. The patch {"UI_TOP": 5, "HALF_LIFE": null} changes one value and
// drops one key, but {"TILES": {"FIRST_ACTOR": 7}} replaces the whole TILES object, so
// FIRST_TERRAIN is gone too.
quota::configuration build_configuration(const std::string& patch) {
  picojson::value root = parse(FIXTURE);
  auto& members = root.get<picojson::object>();
  // Needs a name of its own: the loop walks a reference into this value.
  const picojson::value changes = parse(patch);
  for (const auto& [key, value] : changes.get<picojson::object>()) {
    if (value.is<picojson::null>())
      members.erase(key);
    else
      members[key] = value;
  }
  return quota::configuration(quota::json_node(root, ""));
}

}  // namespace quota_test
