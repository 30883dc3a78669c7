/*
 * Reads a whole regular file into memory, up to a size limit. A file that cannot be opened is
 * returned as an errno value for the caller to judge, while trouble after opening is thrown, with
 * messages that leave out the path.
 */
#include "terminal/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace terminal_core {

namespace {

// Closes the descriptor on every way out.
struct descriptor_guard {
  int descriptor;
  ~descriptor_guard() { ::close(descriptor); }
};

}  // namespace

file_text read_regular_file(const std::string& path, std::size_t most) {
  file_text result;
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type check
  // below could refuse it.
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) {
    result.error = errno;
    return result;
  }
  const descriptor_guard guard{descriptor};
  result.opened = true;
  struct stat status;
  if (::fstat(descriptor, &status) != 0)
    throw std::runtime_error(std::string("cannot be read: ") + std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw std::runtime_error("is a folder");
  if (!S_ISREG(status.st_mode))
    throw std::runtime_error("is not a regular file (a pipe, device or socket)");
  char buffer[1 << 16];
  // The limit is inclusive: with most at 10, a file of 10 bytes is returned and one of 11 throws.
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error(std::string("cannot be read: ") + std::strerror(errno));
    if (count == 0) return result;
    // A file that grows while it is read is bounded all the same.
    if (result.text.size() + static_cast<std::size_t>(count) > most)
      throw std::runtime_error("is larger than " + std::to_string(most) + " bytes");
    result.text.append(buffer, static_cast<std::size_t>(count));
  }
}

}  // namespace terminal_core
