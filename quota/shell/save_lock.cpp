/*
 * Opens the lock file and asks for the lock without waiting; a lock held elsewhere is a normal
 * outcome, told by held(). The open descriptor carries the lock, so closing it gives the lock up.
 */
#include "quota/shell/save_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "quota/common/failure.hpp"
#include "quota/shell/run_folders.hpp"

namespace quota {

save_lock::save_lock(const std::filesystem::path& folder) {
  make_private_folder(folder);
  const std::filesystem::path file = folder / "game.lock";
  const auto fail = [&](int error) {
    throw fatal_error("quota: cannot lock the saved games in \"" + file.string() +
                      "\": " + std::strerror(error));
  };
  mDescriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (mDescriptor < 0) fail(errno);
  int locked;
  while ((locked = ::flock(mDescriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  mHeld = locked == 0;
  if (!mHeld && errno != EWOULDBLOCK) {
    // close may change errno, and a throwing constructor runs no destructor.
    const int error = errno;
    ::close(mDescriptor);
    fail(error);
  }
}

save_lock::~save_lock() { ::close(mDescriptor); }

}  // namespace quota
