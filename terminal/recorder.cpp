/*
 * Writes delivered input events to a file as script lines, with frame digests for a replay to
 * check. The constructor opens the target, refusing what it must not overwrite, and writes the
 * header; record then adds frame and digest lines where they changed, followed by the event. Lines
 * go straight to the descriptor, which becomes -1 after a failed write and so turns later calls
 * into no-ops.
 */
#include "terminal/recorder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "terminal/frame_digest.hpp"
#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

std::string event_line(const input_event& event) {
  if (event.code == terminal_keys::MOUSE_MOVE_CODE)
    return "MOUSE " + std::to_string(event.mouse_x) + " " + std::to_string(event.mouse_y);
  if (event.code == terminal_keys::WHEEL_UP_CODE) return "WHEEL UP";
  if (event.code == terminal_keys::WHEEL_DOWN_CODE) return "WHEEL DOWN";
  for (const auto& [name, code] : terminal_keys::all_key_names())
    if (code == event.code) return name;
  // Backends report only named codes; a line that no script can read keeps the file honest.
  return "# unnamed event " + std::to_string(event.code);
}

[[noreturn]] void refuse(const std::string& file, const std::string& why) {
  throw std::runtime_error(file + ": " + why);
}

// The first line of a regular file, of at most `most` characters.
std::string first_line(const std::string& file, std::size_t most) {
  // A file that cannot be opened or read yields an empty line, which never equals a header line
  // with its "# " in front.
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor < 0) return {};
  std::string text(most, '\0');
  const ssize_t count = ::read(descriptor, text.data(), most);
  ::close(descriptor);
  text.resize(count > 0 ? static_cast<std::size_t>(count) : 0);
  return text.substr(0, text.find('\n'));
}

// What may be written: a new file, an earlier recording (its first line is the header's), a
// pipe with a reader or a device; never through a link, and never over another file.
int open_for_recording(const std::string& file, const std::string& first) {
  struct stat entry;
  if (::lstat(file.c_str(), &entry) == 0) {
    if (S_ISLNK(entry.st_mode))
      refuse(file, "is a symbolic link; a recording is written to no link");
    if (S_ISDIR(entry.st_mode)) refuse(file, "is a folder");
    // One character more than the header line is read, so that a longer first line differs:
    // against "# ab", the five characters of "# abc" are refused.
    if (S_ISREG(entry.st_mode) && entry.st_size > 0 && first_line(file, first.size() + 1) != first)
      refuse(file, "is not a Quota recording; it is left as it is");
  }
  // Without blocking, so that a pipe without a reader is refused instead of waited on.
  const int descriptor = ::open(
      file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (descriptor < 0 && errno == ENXIO) refuse(file, "is a pipe without a reader");
  if (descriptor < 0 && errno == ELOOP)
    refuse(file, "is a symbolic link; a recording is written to no link");
  if (descriptor < 0) refuse(file, std::string("cannot write: ") + std::strerror(errno));
  // Later writes should wait for a slow pipe reader, so the non-blocking flag is taken off again.
  // The file is emptied only here, once the open descriptor is known to be a regular file; pipes
  // and devices are not truncated.
  const int flags = ::fcntl(descriptor, F_GETFL);
  struct stat opened;
  const bool ready = flags >= 0 && ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 &&
                     ::fstat(descriptor, &opened) == 0 &&
                     (!S_ISREG(opened.st_mode) || ::ftruncate(descriptor, 0) == 0);
  if (!ready) {
    const int error = errno;
    ::close(descriptor);
    refuse(file, std::string("cannot write: ") + std::strerror(error));
  }
  return descriptor;
}

// All of `text`, or false with errno set.
bool write_all(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text: if 4 of 10 bytes go out, done becomes 4 and the next
    // call offers the other 6.
    const ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(count);
  }
  return true;
}

}  // namespace

recorder::recorder(const std::string& file, const std::vector<std::string>& header,
                   std::ostream& reports)
    : mFile(file), mReports(reports) {
  mDescriptor = open_for_recording(file, header.empty() ? std::string() : "# " + header.front());
  for (const std::string& line : header) {
    if (!write_all(mDescriptor, "# " + line + '\n')) {
      // The destructor does not run when the constructor throws, so the descriptor is closed here,
      // after saving errno, which close may change.
      const int error = errno;
      ::close(mDescriptor);
      refuse(file, std::string("cannot write: ") + std::strerror(error));
    }
  }
}

recorder::~recorder() {
  if (mDescriptor >= 0) ::close(mDescriptor);
}

// Three keys after frames 3, 3 and 5 with digests A, A and B give FRAME 3, CHECK A, key, key,
// FRAME 5, CHECK B, key.
void recorder::record(const input_event& event, int frame_number, std::uint64_t shown_digest) {
  if (frame_number > mFrameNumber) write("FRAME " + std::to_string(frame_number));
  mFrameNumber = frame_number;
  // A digest may be any 64-bit value, 0 included, so mChecked is what forces a CHECK before the
  // first event. take_tape_start relies on it to tell a leading MOUSE line from a recorded event.
  if (!mChecked || shown_digest != mCheckedDigest) write("CHECK " + digest_text(shown_digest));
  mChecked = true;
  mCheckedDigest = shown_digest;
  write(event_line(event));
}

void recorder::record_start(const input_event& state) { write(event_line(state)); }

void recorder::sync() {
  if (mDescriptor >= 0) ::fsync(mDescriptor);
}

void recorder::write(const std::string& line) {
  if (mDescriptor < 0) return;
  if (write_all(mDescriptor, line + '\n')) return;
  mReports << mFile << ": the recording cannot be written any more (" << std::strerror(errno)
           << "); the game plays on unrecorded" << std::endl;
  ::close(mDescriptor);
  // Later lines now return at once, so the failure is reported a single time and the closed
  // descriptor is not used again.
  mDescriptor = -1;
}

}  // namespace terminal_core
