// terminal/script.hpp — the input script of the headless backend.
//
// Contract: parse_script is a pure function of the script text, safe on any bytes. One event
// per line: a key name of terminal/key_codes.hpp ("UP", "1", "CLOSE", "LBUTTON"), "MOUSE X Y"
// (the mouse moves to cell X, Y), "WHEEL UP" or "WHEEL DOWN" (one notch of the mouse wheel,
// read as a key event), "WAIT N" (N refreshes pass without input), "FRAME N" (no input until
// N refreshes have passed since the terminal opened), "SNAPSHOT NAME" (the last refreshed
// frame is written as NAME.txt and NAME.png) or "CHECK DIGEST" (the last refreshed frame must
// have this digest, 16 hex digits, see terminal/frame_digest.hpp). FRAME and CHECK are what
// recordings are made of: they tie each event to the frame it came at and notice a replay
// that has gone astray. Blank lines and lines whose first non-blank character is '#' are
// skipped. The first line that is none of
// these stops the reading: the result then carries its line number (from 1) and a message.
// Snapshot names are limited to letters, digits, '_', '-' and '.', not starting with '.', so
// that a script cannot write outside the dump folder. WAIT and FRAME take at most
// MAX_REFRESHES: some 46 hours of a game at 60 frames a second, so that no line of a script
// can hold a replay still for longer than any game ran. A message quotes at most 80 characters
// of the line, its control characters escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace terminal_core {

inline constexpr int MAX_REFRESHES = 10000000;

struct script_event {
  enum class kind { key, mouse, wait, frame, snapshot, check };
  kind what = kind::key;
  int code = 0;              // key: its code
  int x = 0, y = 0;          // mouse: the cell
  int refreshes = 0;         // wait: how many; frame: the number of the frame
  std::string name;          // snapshot: the file name without extension
  std::uint64_t digest = 0;  // check: the frame's digest
  int line = 0;              // where the event stands in the script
};

struct script {
  std::vector<script_event> events;
  int error_line = 0;  // 0 when the whole text was read
  std::string error;   // e.g. "unknown event 'FOO'"
};

script parse_script(std::string_view text);

}  // namespace terminal_core
