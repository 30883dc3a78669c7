#include "tools/dungeon/writer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace quota::dungeon_tool {
namespace {

// A name of its own, so that two generators writing the same file do not share it.
std::string temporary_path_for(const std::string& path) {
  std::random_device device;
  return path + "." + std::to_string(device()) + ".tmp";
}

[[noreturn]] void fail(const std::string& path, int error) {
  throw write_error("cannot write '" + path + "': " + std::strerror(error));
}

// The rename would replace a link, pipe, device or folder itself instead of writing where it
// leads, so only a regular file or a free name may be written.
void refuse_unless_regular_or_absent(const std::string& path) {
  struct stat entry;
  if (::lstat(path.c_str(), &entry) == 0 && !S_ISREG(entry.st_mode)) {
    throw write_error("cannot write '" + path + "': it exists and is not a regular file");
  }
}

bool write_all(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    done += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

void write_dungeon(const std::string& path, const std::string& text) {
  refuse_unless_regular_or_absent(path);
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  // The text goes into a file without a name first: a generator killed while it writes (even
  // by SIGKILL, at the game's time limit) leaves nothing behind. Only the complete file gets a
  // name, for the instant before the rename.
  const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  const bool anonymous = descriptor >= 0;
  const std::string temporary = temporary_path_for(path);
  const int out = anonymous
                      ? descriptor
                      : ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (out < 0) fail(path, errno);
  if (!write_all(out, text)) {
    const int error = errno != 0 ? errno : EIO;
    ::close(out);
    if (!anonymous) std::remove(temporary.c_str());
    fail(path, error);
  }
  if (anonymous) {
    const std::string self = "/proc/self/fd/" + std::to_string(out);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      const int error = errno;
      ::close(out);
      fail(path, error);
    }
  }
  const int closed = ::close(out);
  const int close_error = errno;
  if (closed != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = closed != 0 ? close_error : errno;
    std::remove(temporary.c_str());
    fail(path, error);
  }
}

}  // namespace quota::dungeon_tool
