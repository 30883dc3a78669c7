// bench/work_folder.hpp — scratch working folders in which the game runs as from the
// repository root, with some configuration values replaced: the benchmarks' fixed dungeons.
//
// Contract: a work_folder is a new folder under the system's temporary folder holding
// config.json (the repository's, with the given keys replaced; a key the configuration lacks
// throws std::runtime_error naming it) and links to the repository's Game/ and assets/. It is
// removed with everything in it when the work_folder is destroyed. generated_dungeon gives the
// keys that make the game's generator (the one built beside quota_bench) write a dungeon of
// the given size, always from the same seed; open_room_dungeon those that read one level of
// bare floor written into the folder.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <picojson.h>

using config_values = std::vector<std::pair<std::string, picojson::value>>;

inline constexpr int default_levels = 5;
inline constexpr int default_width = 60;
inline constexpr int default_height = 30;
inline constexpr unsigned dungeon_seed = 7;

config_values generated_dungeon(int levels, int width, int height);
// One level `side` cells square, all floor, in the file "open_room.txt" of the folder.
config_values open_room_dungeon(int side);
// A square view that holds every cell within `range`.
config_values square_view(int range);

class work_folder {
 public:
  // `name` tells the folders apart ("quota-bench-NAME-XXXXXX").
  work_folder(const std::string& name, const config_values& replaced);
  ~work_folder();
  work_folder(const work_folder&) = delete;
  work_folder& operator=(const work_folder&) = delete;

  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
};
