/*
 * Builds lists of configuration replacements and lays out the scratch folder that applies them.
 * The list functions run nothing: a dungeon command is only text until a program reads the
 * configuration and executes it. Its output file is named relative to the current folder, so that
 * program has to run inside the work folder.
 */
#include "work_folder.hpp"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

picojson::value number(int n) { return picojson::value(static_cast<double>(n)); }

const char* const open_room_file = "open_room.txt";

}  // namespace

config_values generated_dungeon(int levels, int width, int height) {
  // The size goes both into the command and into the trim keys, and dungeon.txt into both the
  // output option and the filename key. Each pair must agree.
  std::ostringstream command;
  command << QUOTA_BINARY_DIR "/quota-dungeon --levels " << levels << " --width " << width
          << " --height " << height << " --output dungeon.txt --seed " << dungeon_seed;
  return {{"DUNGEON_GENERATOR", picojson::value(command.str())},
          {"DUNGEON_FILENAME", picojson::value("dungeon.txt")},
          {"DELETE_DUNGEON", picojson::value(true)},
          {"DUNGEON_LEVELS", number(levels)},
          {"LEVEL_WIDTH_TRIM", number(width)},
          {"LEVEL_HEIGHT_TRIM", number(height)}};
}

config_values open_room_dungeon(int side) {
  // printf pads to side * side blanks and tr turns each into a dot, with no line breaks. A side of
  // 29 gives 841 cells.
  return {{"DUNGEON_GENERATOR", picojson::value("printf '%" + std::to_string(side * side) +
                                                "s' '' | tr ' ' . > " + open_room_file)},
          {"DUNGEON_FILENAME", picojson::value(open_room_file)},
          {"DELETE_DUNGEON", picojson::value(true)},
          {"DUNGEON_LEVELS", number(1)},
          {"LEVEL_WIDTH_TRIM", number(side)},
          {"LEVEL_HEIGHT_TRIM", number(side)}};
}

config_values square_view(int range) {
  // Range 10 gives 21: ten cells on either side and the viewer's own.
  return {{"FOV_MAX_RANGE", number(range)},
          {"FOV_WIDTH", number(2 * range + 1)},
          {"FOV_HEIGHT", number(2 * range + 1)}};
}

work_folder::work_folder(const std::string& name, const config_values& replaced) {
  std::string pattern = (fs::temp_directory_path() / ("quota-bench-" + name + "-XXXXXX")).string();
  // mkdtemp fills in the X's in place, so afterwards the pattern holds the real folder name.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  mPath = pattern;

  const fs::path source = QUOTA_SOURCE_DIR;
  std::ifstream in(source / "config.json");
  picojson::value config;
  const std::string error = picojson::parse(config, in);
  if (!error.empty() || !config.is<picojson::object>())
    throw std::runtime_error((source / "config.json").string() + ": " + error);
  picojson::object& keys = config.get<picojson::object>();
  for (const auto& [key, value] : replaced) {
    // Without this test the assignment below would quietly add a misspelt key.
    if (keys.find(key) == keys.end())
      throw std::runtime_error((source / "config.json").string() + " has no key " + key);
    keys[key] = value;
  }
  std::ofstream(mPath / "config.json") << config.serialize(true);
  for (const char* shared : {"Game", "assets"})
    fs::create_directory_symlink(source / shared, mPath / shared);
}

work_folder::~work_folder() {
  std::error_code ignored;
  // Symbolic links are removed without being followed, so the repository's Game and assets stay. A
  // failed removal is ignored, since a destructor should not throw.
  fs::remove_all(mPath, ignored);
}
