// Runs the built generator as a child process in a scratch folder of its own, which is
// removed again with the fixture.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quota::dungeon_tool_test {

struct run_result {
  int status;          // the exit status, or -1 when the child did not exit normally
  std::string errors;  // what it wrote on stderr
};

class generator_folder {
 public:
  generator_folder();
  ~generator_folder();
  generator_folder(const generator_folder&) = delete;
  generator_folder& operator=(const generator_folder&) = delete;

  const std::filesystem::path& path() const { return mPath; }

  // Runs the generator in the folder with QUOTA_DUNGEON_SEED unset, or set to
  // `seed_variable` when that is not empty.
  run_result run(const std::vector<std::string>& arguments,
                 const std::string& seed_variable = "") const;

  // Runs with --seed (when not empty) and the given size, and returns the written text;
  // the test fails when the run does.
  std::string generate(const std::string& seed, int levels, int width, int height) const;

 private:
  std::filesystem::path mPath;
};

std::string read_file(const std::filesystem::path& path);

}  // namespace quota::dungeon_tool_test
