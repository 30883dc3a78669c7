// tests/soak/soak_folder.hpp — the working folder of the soak games: a temporary folder with
// the shipped config.json (its generator command pointed at the quota-dungeon of the build
// under test) and links to the repository's Game/ and assets/.
//
// Contract: enter() must run before anything reads the configuration or the data tables, since
// those are read once per process from the working directory. The folder is deleted at
// destruction unless keep() was called (a failure keeps it for a replay).
#pragma once

#include <filesystem>

namespace soak {

class soak_folder {
 public:
  soak_folder();
  ~soak_folder();
  soak_folder(const soak_folder&) = delete;
  soak_folder& operator=(const soak_folder&) = delete;

  void enter() const;  // makes it the working directory
  void keep() { mKeep = true; }
  const std::filesystem::path& path() const { return mPath; }

 private:
  std::filesystem::path mPath;
  std::filesystem::path mPrevious;
  bool mKeep = false;
};

}  // namespace soak
