#include "tools/dungeon/writer.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#include <sys/stat.h>

namespace quota::dungeon_tool {
namespace {

// A name of its own, so that two generators writing the same file do not share it.
std::string temporary_path_for(const std::string& path) {
  std::random_device device;
  return path + "." + std::to_string(device()) + ".tmp";
}

[[noreturn]] void fail(const std::string& path, const std::string& temporary, int error) {
  std::remove(temporary.c_str());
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

}  // namespace

void write_dungeon(const std::string& path, const std::string& text) {
  refuse_unless_regular_or_absent(path);
  const std::string temporary = temporary_path_for(path);
  {
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      fail(path, temporary, errno != 0 ? errno : EIO);
    }
    out << text;
    out.close();
    if (!out) {
      fail(path, temporary, errno != 0 ? errno : EIO);
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    fail(path, temporary, errno);
  }
}

}  // namespace quota::dungeon_tool
