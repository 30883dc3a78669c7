/*
 * Makes games that share a folder take turns by holding an exclusive flock on the folder itself
 * for the lifetime of an object. The constructor opens the folder and polls for the lock until it
 * gets it or the limit passes, naming the holder it finds in the system's lock table. The open
 * descriptor is the only state kept, and closing it ends the turn.
 */
#include "quota/dungeon/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

// A waiting game looks again after 1 ms, then at doubling intervals up to 50 ms.
constexpr std::chrono::milliseconds FIRST_POLL{1};
constexpr std::chrono::milliseconds LONGEST_POLL{50};

// A bare name has no parent path, so "dungeon.txt" gives "." while "maps/dungeon.txt" gives
// "maps".
std::string folder_of(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::path(file).parent_path();
  return folder.empty() ? "." : folder.string();
}

// The pid of the process that holds a flock on the open folder, from the system's lock table
// ("1: FLOCK  ADVISORY  WRITE PID MAJOR:MINOR:INODE 0 EOF"); "unknown" when it does not say.
std::string holder_of(int descriptor) {
  struct stat folder;
  if (::fstat(descriptor, &folder) != 0) return "unknown";
  char device[64];
  // Must match the table's own spelling, hexadecimal device numbers and a decimal inode, as in
  // "08:01:1234", because the fields are compared as text.
  std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(folder.st_dev), minor(folder.st_dev),
                static_cast<unsigned long long>(folder.st_ino));
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string id, kind, advisory, mode, pid, where;
    fields >> id >> kind >> advisory >> mode >> pid >> where;
    if (kind == "FLOCK" && where == device) return pid;
  }
  return "unknown";
}

}  // namespace

folder_lock::folder_lock(const std::string& file_in_folder, std::chrono::milliseconds limit,
                         std::ostream& reports) {
  const std::string folder = folder_of(file_in_folder);
  const auto fail = [&](const std::string& why) {
    throw fatal_error("cannot lock the folder \"" + folder + "\" of the dungeon file \"" +
                      file_in_folder + "\": " + why);
  };
  // A flock belongs to the open file description, so a descriptor inherited by an executed program
  // would keep the folder locked after this one is closed.
  mDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (mDescriptor < 0) fail(std::strerror(errno));
  const auto start = std::chrono::steady_clock::now();
  std::chrono::milliseconds interval = FIRST_POLL;
  std::string holder;
  // Without LOCK_NB the call would block and the limit could never be checked.
  while (::flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) {
      ::close(mDescriptor);
      // The destructor does not run when the constructor throws, hence the close before each
      // failure in this loop.
      fail(std::strerror(error));
    }
    // An empty holder means nothing was reported yet, so the line appears once per wait.
    if (holder.empty()) {
      holder = holder_of(mDescriptor);
      reports << "quota: waiting for another game in the folder \"" << folder << "\" (pid "
              << holder << ") to finish with its dungeon file" << std::endl;
    }
    if (std::chrono::steady_clock::now() - start >= limit) {
      ::close(mDescriptor);
      fail("another game (pid " + holder + ") has held it for " + std::to_string(limit.count()) +
           " ms; is it stopped?");
    }
    std::this_thread::sleep_for(interval);
    interval = std::min(interval * 2, LONGEST_POLL);
  }
}

folder_lock::~folder_lock() { ::close(mDescriptor); }  // closing releases the lock

}  // namespace quota
