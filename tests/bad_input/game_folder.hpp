// tests/bad_input/game_folder.hpp — a temporary working and data folder for the real quota
// program: copies of the shipped config.json, of every Game/ file, and a link to assets/; each
// file can then be broken. Its "home" folder is the program's HOME, so the dungeon file lies in
// DUNGEON_FOLDER.
//
// Contract: paths are relative to the folder ("config.json", "Game/items.json"). run() starts
// QUOTA_BINARY_DIR/quota --seed 1 there on the headless terminal with the given input script,
// waits for it (at most a minute) and gives its status and stderr; the script's first line is
// a SNAPSHOT, so `title_shown` tells whether the program got as far as reading input. The
// folder is deleted at destruction.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <picojson.h>

namespace bad_input {

// Where the program keeps its dungeon file, relative to the folder.
inline const char* const DUNGEON_FOLDER = "home/.local/state/quota";

struct run_result {
  int status = -1;     // exit status, or -1 when the program did not exit normally
  std::string errors;  // everything written to stderr
  bool title_shown = false;
};

class game_folder {
 public:
  game_folder();
  ~game_folder();
  game_folder(const game_folder&) = delete;
  game_folder& operator=(const game_folder&) = delete;

  const std::filesystem::path& path() const { return mPath; }
  void write(const std::string& file, const std::string& content) const;
  void remove(const std::string& file) const;
  // Parses the file, lets `change` edit the value, and writes the result back.
  void edit_json(const std::string& file,
                 const std::function<void(picojson::value&)>& change) const;

  // Input "1" (easy mode) then the close event: a game starts and ends.
  run_result run(const std::string& script = "1\nCLOSE\n") const;

 private:
  std::filesystem::path mPath;
};

// The value at a dotted path ("TILES.1", "WIZARD.Tile.0"); null when the path leads nowhere.
picojson::value* at_path(picojson::value& root, const std::string& path);
// Removes the member or element that the path names; false when there is none.
bool erase_path(picojson::value& root, const std::string& path);

}  // namespace bad_input
