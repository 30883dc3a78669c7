/*
 * Prepares the content files a test loads, mostly by editing config.json in memory and handing the
 * new text to content_files in place of the one on disk. Changes come either as a JSON patch of
 * top-level members or as a generator command redirected to this build. Problems with the JSON or
 * the command end in std::invalid_argument.
 */
#include "tests/support/content_fixture.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "quota/dungeon/game_map.hpp"

namespace quota_test {

quota::content_files repository_files() { return quota::content_files(QUOTA_SOURCE_DIR); }

quota::content_files repository_files(const std::string& changes) {
  return changed_files(QUOTA_SOURCE_DIR, changes);
}

quota::content_files changed_files(const std::filesystem::path& folder,
                                   const std::string& changes) {
  // Valid JSON that is not an object is refused as well, since the merge needs members; the
  // message then ends with an empty error. A file that cannot be opened fails here too, as input
  // with nothing to parse.
  const auto parsed = [](std::istream& in, const char* what) {
    picojson::value value;
    const std::string error = picojson::parse(value, in);
    if (!error.empty() || !value.is<picojson::object>())
      throw std::invalid_argument(std::string("bad JSON in ") + what + ": " + error);
    return value;
  };
  std::ifstream shipped(folder / "config.json");
  picojson::value root = parsed(shipped, "config.json");
  std::istringstream patch(changes);
  const picojson::value replaced = parsed(patch, "the changes");
  auto& members = root.get<picojson::object>();
  for (const auto& [key, value] : replaced.get<picojson::object>()) {
    if (value.is<picojson::null>())
      members.erase(key);
    else
      members[key] = value;
  }
  return quota::content_files(folder).replace("config.json", root.serialize());
}

std::string this_builds_generator(const std::string& command) {
  const std::string program = "quota-dungeon";
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  if (command.rfind(program, 0) != 0)
    throw std::invalid_argument("the generator command does not start with " + program);
  // Keeps the arguments: "quota-dungeon 60 30" becomes the quoted path followed by " 60 30". The
  // quotes hold a path with spaces together as one shell word.
  return "'" QUOTA_BINARY_DIR "/quota-dungeon'" + command.substr(program.size());
}

quota::content_files repository_files_for_this_build() {
  std::ifstream shipped(QUOTA_SOURCE_DIR "/config.json");
  picojson::value root;
  const std::string error = picojson::parse(root, shipped);
  if (!error.empty() || !root.is<picojson::object>())
    throw std::invalid_argument("bad JSON in config.json: " + error);
  picojson::value& command = root.get<picojson::object>()["DUNGEON_GENERATOR"];
  // command refers into root, so this assignment is what the serialized text below picks up.
  command = picojson::value(this_builds_generator(command.to_str()));
  return repository_files().replace("config.json", root.serialize());
}

// Relies on the order of the members: kinds is declared before content, so it exists when content
// is built from it and is destroyed after it.
test_content::test_content(const quota::content_files& files) : content(files, kinds.by_name()) {}

quota::dungeon_text dungeon_of(const quota::configuration& settings, const std::string& text) {
  std::istringstream in(text);
  return quota::read_dungeon_text(in, quota::game_map::dungeon_cells(settings));
}

}  // namespace quota_test
