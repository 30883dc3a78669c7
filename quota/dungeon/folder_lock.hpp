// quota/dungeon/folder_lock.hpp — taking turns with other games over one folder's dungeon file.
//
// Contract: a folder_lock holds an exclusive advisory lock (flock) on the folder that holds
// the given file, waiting for any other holder, and releases it when destroyed (or when the
// process ends). The folder itself is locked, not a file beside the dungeon, so that nothing
// is left behind in it. A folder that cannot be opened or locked throws quota::fatal_error
// naming it.
#pragma once

#include <string>

namespace quota {

class folder_lock {
 public:
  explicit folder_lock(const std::string& file_in_folder);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;

 private:
  int mDescriptor;
};

}  // namespace quota
