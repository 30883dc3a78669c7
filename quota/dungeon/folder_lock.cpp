#include "quota/dungeon/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

std::string folder_of(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

}  // namespace

folder_lock::folder_lock(const std::string& file_in_folder) {
  const std::string folder = folder_of(file_in_folder);
  mDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int result = mDescriptor < 0 ? -1 : ::flock(mDescriptor, LOCK_EX);
  while (result != 0 && mDescriptor >= 0 && errno == EINTR) result = ::flock(mDescriptor, LOCK_EX);
  if (result != 0) {
    const int error = errno;
    if (mDescriptor >= 0) ::close(mDescriptor);
    throw fatal_error("cannot lock the folder \"" + folder + "\" of the dungeon file \"" +
                      file_in_folder + "\": " + std::strerror(error));
  }
}

folder_lock::~folder_lock() { ::close(mDescriptor); }  // closing releases the lock

}  // namespace quota
