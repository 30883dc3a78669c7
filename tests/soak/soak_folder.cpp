/*
 * Sets up a temporary working folder, moves the process into it and finally restores the directory
 * it came from. The constructor notes the current directory but does not leave it; only enter()
 * does. The configuration is a changed copy, while Game and assets are links, so a write through
 * them would reach the repository.
 */
#include "soak_folder.hpp"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <picojson.h>

#include "tests/support/content_fixture.hpp"

namespace soak {

namespace fs = std::filesystem;

namespace {

// The shipped configuration with only the generator's program replaced.
std::string soak_configuration() {
  std::ifstream in(QUOTA_SOURCE_DIR "/config.json");
  picojson::value root;
  const std::string error = picojson::parse(root, in);
  if (!error.empty()) throw std::runtime_error("config.json: " + error);
  picojson::value& command = root.get<picojson::object>()["DUNGEON_GENERATOR"];
  command = picojson::value(quota_test::this_builds_generator(command.to_str()));
  return root.serialize(true);
}

}  // namespace

soak_folder::soak_folder() : mPrevious(fs::current_path()) {
  // mkdtemp overwrites the six X's in place, so pattern itself is the folder's path afterwards.
  std::string pattern = (fs::temp_directory_path() / "quota-soak-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  mPath = pattern;
  std::ofstream(mPath / "config.json") << soak_configuration();
  fs::create_directory_symlink(QUOTA_SOURCE_DIR "/Game", mPath / "Game");
  fs::create_directory_symlink(QUOTA_SOURCE_DIR "/assets", mPath / "assets");
}

soak_folder::~soak_folder() {
  std::error_code ignored;
  // Leaves the folder before deleting it; the error_code overloads report failures without
  // throwing out of the destructor.
  fs::current_path(mPrevious, ignored);
  if (!mKeep) fs::remove_all(mPath, ignored);
}

void soak_folder::enter() const { fs::current_path(mPath); }

}  // namespace soak
