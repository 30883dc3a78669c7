// quota/dungeon/folder_lock.hpp — taking turns with other games over one folder's dungeon file.
//
// Contract: a folder_lock holds an exclusive advisory lock (flock) on the folder that holds
// the given file and releases it when destroyed (or when the process ends). The folder itself
// is locked, not a file beside the dungeon, so that nothing is left behind in it. When another
// game holds the lock, one line on `reports` says that this one waits for it (naming its pid,
// as the system's lock table gives it), and after `limit` the wait ends with quota::fatal_error
// naming the folder, the other game and the time waited: a game that was stopped while holding
// the lock would otherwise keep this one waiting for ever. A folder that cannot be opened or
// locked throws quota::fatal_error naming it.
#pragma once

#include <chrono>
#include <ostream>
#include <string>

namespace quota {

// Longer than any other game needs the folder: its generator's time limit and the reading.
inline constexpr std::chrono::milliseconds LOCK_WAIT_LIMIT{60000};

class folder_lock {
 public:
  folder_lock(const std::string& file_in_folder, std::chrono::milliseconds limit,
              std::ostream& reports);
  ~folder_lock();
  folder_lock(const folder_lock&) = delete;
  folder_lock& operator=(const folder_lock&) = delete;

 private:
  int mDescriptor;
};

}  // namespace quota
