/*
 * Builds a throwaway copy of the program's data, lets a test damage it, and runs the real program
 * there through a shell command. Construction fills the folder and destruction deletes it; in
 * between, edits and runs all work on the same folder, so an edit stays in force for every later
 * run. The path helpers work on a parsed JSON value in memory, so their changes reach the disk
 * only when made inside an edit_json callback.
 */
#include "game_folder.hpp"

#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bad_input {

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

picojson::value parse(const std::string& text, const std::string& what) {
  picojson::value value;
  // picojson reports failure through the returned text, which is empty on success.
  const std::string error = picojson::parse(value, text);
  if (!error.empty()) throw std::runtime_error(what + ": " + error);
  return value;
}

// Splits "a.b.c" into the parent path "a.b" and the last step "c".
std::pair<std::string, std::string> split_last(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  // A path without a dot gets an empty parent, which erase_path takes to mean the root.
  if (dot == std::string::npos) return {"", path};
  return {path.substr(0, dot), path.substr(dot + 1)};
}

}  // namespace

game_folder::game_folder() {
  std::string pattern = (fs::temp_directory_path() / "quota-bad-input-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  // mkdtemp has replaced the X's in place, so the pattern now holds the real folder name.
  mPath = pattern;
  // Without the recursive option this copies only the files directly inside Game, not its
  // subfolders.
  fs::copy(QUOTA_SOURCE_DIR "/Game", mPath / "Game");
  // Writing below assets/ would reach the source tree through this link, whereas remove_all
  // deletes only the link.
  fs::create_directory_symlink(QUOTA_SOURCE_DIR "/assets", mPath / "assets");
  fs::copy_file(QUOTA_SOURCE_DIR "/config.json", mPath / "config.json");
  fs::create_directories(mPath / DUNGEON_FOLDER);
}

game_folder::~game_folder() {
  std::error_code ignored;
  fs::remove_all(mPath, ignored);
}

void game_folder::write(const std::string& file, const std::string& content) const {
  std::ofstream(mPath / file, std::ios::binary | std::ios::trunc) << content;
}

void game_folder::remove(const std::string& file) const { fs::remove(mPath / file); }

void game_folder::edit_json(const std::string& file,
                            const std::function<void(picojson::value&)>& change) const {
  picojson::value root = parse(read_file(mPath / file), file);
  change(root);
  // Writing comes last, so the file keeps its old text if parsing or the callback throws.
  write(file, root.serialize(true));
}

run_result game_folder::run(const std::string& script) const {
  write("script.txt", "SNAPSHOT title\n" + script);
  const fs::path dump = mPath / "dump";
  // Starting from an empty dump ensures that title.txt can only come from this run.
  fs::remove_all(dump);
  fs::create_directory(dump);
  // The folder is the data folder, and home to the user's files; the program finds its generator
  // beside itself.
  const std::string command =
      "cd '" + mPath.string() +
      "' && env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME -u XDG_CONFIG_HOME -u XDG_DATA_HOME "
      "HOME=\"$PWD/home\" QUOTA_DATA_DIR=\"$PWD\" TERMINAL_BACKEND=headless "
      "TERMINAL_SCRIPT=script.txt TERMINAL_DUMP=dump timeout 60 '" QUOTA_BINARY_DIR
      "/quota' --seed 1 >/dev/null 2>errors.txt";
  const int raw = std::system(command.c_str());
  run_result result;
  // When the minute runs out, timeout itself exits with 124, so that is the status seen.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.errors = read_file(mPath / "errors.txt");
  result.title_shown = fs::exists(dump / "title.txt");
  // These files belong to the run, not the program; removing them after their results are read
  // keeps them out of a later listing of the folder.
  fs::remove(mPath / "errors.txt");
  fs::remove(mPath / "script.txt");
  fs::remove_all(dump);
  return result;
}

// Takes one step per dotted part, as a key in an object or an index in an array; an empty path
// gives the root. The pointer refers into root, so it lasts only until its container changes.
picojson::value* at_path(picojson::value& root, const std::string& path) {
  picojson::value* here = &root;
  std::istringstream steps(path);
  for (std::string step; std::getline(steps, step, '.');) {
    if (here->is<picojson::object>()) {
      auto& members = here->get<picojson::object>();
      const auto found = members.find(step);
      if (found == members.end()) return nullptr;
      here = &found->second;
    } else if (here->is<picojson::array>()) {
      auto& elements = here->get<picojson::array>();
      const std::size_t index = std::stoul(step);
      if (index >= elements.size()) return nullptr;
      here = &elements[index];
    } else {
      return nullptr;
    }
  }
  return here;
}

// For "WIZARD.Tile.0" the parent is "WIZARD.Tile" and the last step "0".
bool erase_path(picojson::value& root, const std::string& path) {
  const auto [parent_path, last] = split_last(path);
  picojson::value* parent = parent_path.empty() ? &root : at_path(root, parent_path);
  if (parent == nullptr) return false;
  if (parent->is<picojson::object>()) return parent->get<picojson::object>().erase(last) == 1;
  if (parent->is<picojson::array>()) {
    auto& elements = parent->get<picojson::array>();
    const std::size_t index = std::stoul(last);
    if (index >= elements.size()) return false;
    // Later elements move down by one, so erase several from the highest index first.
    elements.erase(elements.begin() + static_cast<long>(index));
    return true;
  }
  return false;
}

}  // namespace bad_input
