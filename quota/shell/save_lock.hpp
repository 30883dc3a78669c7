// quota/shell/save_lock.hpp — which of the games running at once owns the saves of a state
// folder.
//
// Contract: a save_lock takes an exclusive advisory lock (flock, without waiting) on
// "game.lock" in the folder, making the folder (readable by the user alone) and the file when
// they are missing, and keeps it until it is destroyed or the process ends, however it ends.
// held() is false when another running game has it. The file stays behind: removed, a third
// game could lock a new file of that name while the second still held the old one. A folder or
// file that cannot be made, opened or locked for another reason throws fatal_error naming it.
#pragma once

#include <filesystem>

namespace quota {

class save_lock {
 public:
  explicit save_lock(const std::filesystem::path& folder);
  ~save_lock();
  save_lock(const save_lock&) = delete;
  save_lock& operator=(const save_lock&) = delete;

  bool held() const { return mHeld; }

 private:
  int mDescriptor = -1;
  bool mHeld = false;
};

}  // namespace quota
