/*
 * Drives the generator through a shell command that changes into a scratch folder, starts the
 * program there and catches its stderr in a log. Generating a dungeon builds on such a run: it
 * reads the file the run left and deletes it, so the next run cannot pick up an older dungeon. The
 * folder lives as long as its object.
 */
#include "generator_process.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace quota::dungeon_tool_test {
namespace {

// Makes one shell word of any text: a quote inside closes the string, adds an escaped quote and
// opens it again, so a'b becomes 'a'\''b'.
std::string quoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) {
    result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return result + "'";
}

}  // namespace

generator_folder::generator_folder() {
  std::random_device device;
  mPath = std::filesystem::temp_directory_path() /
          ("quota-dungeon-test-" + std::to_string(device()) + std::to_string(device()));
  std::filesystem::create_directories(mPath);
}

generator_folder::~generator_folder() {
  // With an error code the removal reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(mPath, ignored);
}

run_result generator_folder::run(const std::vector<std::string>& arguments,
                                 const std::string& seed_variable) const {
  const std::filesystem::path errors = mPath / "stderr.log";
  // A seed variable inherited from the caller's environment is dropped first, so only
  // `seed_variable` can set one.
  std::string command = "cd " + quoted(mPath.string()) + " && env -u QUOTA_DUNGEON_SEED ";
  if (!seed_variable.empty()) {
    command += "QUOTA_DUNGEON_SEED=" + quoted(seed_variable) + " ";
  }
  command += quoted(QUOTA_BINARY_DIR "/quota-dungeon");
  for (const std::string& argument : arguments) {
    command += " " + quoted(argument);
  }
  command += " 2>" + quoted(errors.string());
  const int raw = std::system(command.c_str());
  run_result result{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read_file(errors)};
  // The log goes once it has been read, since tests check that the folder is empty after a run.
  std::filesystem::remove(errors);
  return result;
}

std::string generator_folder::generate(const std::string& seed, int levels, int width,
                                       int height) const {
  std::vector<std::string> arguments{
      "--levels", std::to_string(levels), "--width",  std::to_string(width),
      "--height", std::to_string(height), "--output", "dungeon.txt"};
  if (!seed.empty()) {
    arguments.insert(arguments.end(), {"--seed", seed});
  }
  const run_result result = run(arguments);
  // A failed run does not stop here; without a file the returned text is empty.
  EXPECT_EQ(result.status, 0) << result.errors;
  std::string text = read_file(mPath / "dungeon.txt");
  std::filesystem::remove(mPath / "dungeon.txt");
  return text;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace quota::dungeon_tool_test
