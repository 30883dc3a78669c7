#include "quota/dungeon/dungeon_text.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "quota/common/failure.hpp"

namespace quota {

namespace {

// Bytes taken from the source at a time: the only buffer, whatever the size of the file.
constexpr std::size_t CHUNK = 1 << 16;

// The characters the file format skips wherever they stand.
bool is_dungeon_whitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Gathers the significant characters of a source handed over in chunks, and stops wanting
// more once every cell has its character.
class cell_collector {
 public:
  explicit cell_collector(std::size_t cells) : mCells(cells) { mText.mCells.reserve(cells); }

  bool wants_more() const { return mText.mCells.size() < mCells; }

  void take(const char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count && wants_more(); ++i)
      if (!is_dungeon_whitespace(bytes[i])) append(bytes[i]);
  }

  // The cells the source did not reach repeat the last character read.
  dungeon_text finish() {
    while (wants_more()) append(mLast);
    return std::move(mText);
  }

 private:
  void append(char c) {
    const std::size_t i = mText.mCells.size();
    mText.mCells.push_back(c);
    if (c != WALL_CHARACTER && c != FLOOR_CHARACTER)
      mText.mMarkers[static_cast<signed char>(c)].push_back(i);
    mLast = c;
  }

  std::size_t mCells;
  dungeon_text mText;
  // Before anything is read there is no character to repeat; wall keeps such a dungeon closed.
  char mLast = WALL_CHARACTER;
};

[[noreturn]] void refuse(const std::string& file, const std::string& what) {
  throw fatal_error("the dungeon file \"" + file + "\" " + what);
}

// Opens the file for reading: -1 when it cannot be opened at all. Without blocking, so that a
// pipe with no writer does not hang here; anything but a regular file is refused, as a pipe
// or device has no end to read up to.
int open_regular_file(const std::string& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return -1;
  struct stat status;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    refuse(file, "is not a regular file");
  }
  return descriptor;
}

// Reads from the descriptor (and closes it) only as far as the cells need.
dungeon_text read_descriptor(int descriptor, const std::string& file, std::size_t cells) {
  cell_collector collector(cells);
  char buffer[CHUNK];
  while (collector.wants_more()) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      ::close(descriptor);
      refuse(file, std::string("cannot be read: ") + std::strerror(error));
    }
    if (count == 0) break;
    collector.take(buffer, static_cast<std::size_t>(count));
  }
  ::close(descriptor);
  return collector.finish();
}

}  // namespace

dungeon_text read_dungeon_text(std::istream& in, std::size_t cells) {
  cell_collector collector(cells);
  char buffer[CHUNK];
  while (collector.wants_more() && in) {
    in.read(buffer, sizeof buffer);
    collector.take(buffer, static_cast<std::size_t>(in.gcount()));
  }
  return collector.finish();
}

dungeon_text read_dungeon_file(const std::string& file, const std::string& fallback,
                               std::size_t cells,
                               const std::function<void(int error)>& on_fallback) {
  int descriptor = open_regular_file(file);
  if (descriptor >= 0) return read_descriptor(descriptor, file, cells);
  const int error = errno;
  descriptor = open_regular_file(fallback);
  // With no file there is no dungeon worth playing: stop instead of building a walled one.
  if (descriptor < 0)
    throw fatal_error("cannot open the dungeon file \"" + file + "\" nor the fallback \"" +
                      fallback + "\"");
  if (on_fallback) on_fallback(error);
  return read_descriptor(descriptor, fallback, cells);
}

}  // namespace quota
