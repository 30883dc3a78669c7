/*
 * Writes delivered events as script lines, preceded by the frame number and picture digest
 * whenever these have changed. The state kept between calls is just the last frame number and
 * digest written.
 */
#include "terminal/recorder.hpp"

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
  // The mouse codes are handled above because this table has no names for them.
  for (const auto& [name, code] : terminal_keys::all_key_names())
    if (code == event.code) return name;
  // Backends report only named codes; a line that no script can read keeps the file honest.
  return "# unnamed event " + std::to_string(event.code);
}

}  // namespace

recorder::recorder(const std::string& file, const std::vector<std::string>& header)
    : mFile(file), mOut(file, std::ios::binary | std::ios::trunc) {
  if (!mOut.is_open()) throw std::runtime_error(file + ": cannot write");
  for (const std::string& line : header) write("# " + line);
}

void recorder::record(const input_event& event, int frame_number, std::uint64_t shown_digest) {
  // Events after frames 3, 3 and 5 give FRAME 3 once and then FRAME 5; an event before any frame
  // gives no FRAME line.
  if (frame_number > mFrameNumber) write("FRAME " + std::to_string(frame_number));
  mFrameNumber = frame_number;
  // The flag makes the first event write a CHECK whatever its digest, even one equal to the
  // initial 0.
  if (!mChecked || shown_digest != mCheckedDigest) write("CHECK " + digest_text(shown_digest));
  mChecked = true;
  mCheckedDigest = shown_digest;
  write(event_line(event));
}

void recorder::write(const std::string& line) {
  mOut << line << '\n';
  // Flushing before the test makes a failed write throw at the line it concerns.
  mOut.flush();
  if (!mOut) throw std::runtime_error(mFile + ": cannot write");
}

}  // namespace terminal_core
