// A game (start, a few moves, close) writes and deletes nothing in its working and data folder:
// every file keeps its name, size, time and contents. Its dungeon file comes and goes in the
// user's own folder (home/, inside it here), deleted after reading as configured; the game,
// closed mid-way, stays saved in the user's state folder beside the lock that kept it its own, and
// nothing else is new.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "game_folder.hpp"

namespace bad_input {
namespace {

namespace fs = std::filesystem;

struct file_state {
  std::uintmax_t size = 0;
  fs::file_time_type modified;
  std::size_t contents = 0;  // hash
  friend bool operator==(const file_state& a, const file_state& b) {
    return a.size == b.size && a.modified == b.modified && a.contents == b.contents;
  }
};

// Every file under the folder (links followed, as the game reads through them) by its path.
std::map<std::string, file_state> survey(const fs::path& folder) {
  std::map<std::string, file_state> files;
  for (const auto& entry :
       fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[fs::relative(entry.path(), folder).string()] = {
        entry.file_size(), entry.last_write_time(), std::hash<std::string>()(bytes.str())};
  }
  return files;
}

TEST(UntouchedFiles, AGameChangesNothingInItsFolder) {
  const game_folder folder;
  const std::map<std::string, file_state> before = survey(folder.path());
  const run_result result = folder.run("1\nRIGHT\nDOWN\nPERIOD\nLEFT\nCLOSE\nESCAPE\n");
  ASSERT_EQ(result.status, 0) << result.errors;
  const std::map<std::string, file_state> after = survey(folder.path());
  for (const auto& [name, state] : before)
    EXPECT_TRUE(after.count(name) == 1 && after.at(name) == state) << name << " changed or went";
  const std::string saves = "home/.local/state/quota/";
  for (const auto& [name, state] : after) {
    if (name == saves + "game.rec" || name == saves + "game.txt" || name == saves + "game.lock")
      continue;
    EXPECT_EQ(before.count(name), 1u) << name << " is new";
  }
  EXPECT_EQ(after.count(saves + "game.rec"), 1u) << "the game closed mid-way was not saved";
}

}  // namespace
}  // namespace bad_input
