// terminal/text_input.hpp — the bytes a text terminal sends, as key and mouse events.
//
// Contract: parse_text_input is a pure function, safe on any bytes. It reads events from the
// front of `bytes` and returns how many bytes it used; a sequence cut off at the end is left
// for the next call unless `complete` says no more bytes follow soon, and a lone Esc counts as
// the Esc key only then (an Esc with more behind it starts a sequence or an Alt chord).
// Keys are reported by the codes of terminal/key_codes.hpp, as the key that makes the
// character on a US keyboard ('a' and 'A' give A, '?' gives SLASH, '!' gives 1):
// - letters, digits, punctuation, space, Tab, Enter (CR or LF), Backspace (BS or DEL), Esc;
// - Ctrl-C (byte 3) is the close event, Ctrl-Z (byte 26) the SUSPEND_CODE of this header;
// - Alt with a key (Esc, then its byte) is that key;
// - arrows, Home, End, Page Up/Down, Insert, Delete, F1-F12 in their CSI and SS3 forms,
//   modifiers ignored; the keypad in application mode (SS3 p..y, j k m n o M, the begin key)
//   as NUMPAD0-9, MULTIPLY, ADD, SUBTRACT, DECIMAL, DIVIDE and Enter; in numeric mode the
//   keypad sends digits and cursor keys, which come out as such;
// - xterm SGR mouse reports (CSI < B ; X ; Y M or m): a press of the left, middle or right
//   button gives LBUTTON, MBUTTON or RBUTTON, wheel notches WHEEL_UP/DOWN_CODE, motion
//   MOUSE_MOVE_CODE; each carries the 0-based screen cell; releases give nothing.
// Other control bytes and sequences are used up without an event.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace terminal_core {

struct text_event {
  int code = 0;
  bool mouse = false;  // a mouse report: x and y hold its screen cell
  int x = 0, y = 0;
};

// A code of no key name: the terminal's suspend key (Ctrl-Z), which the backend handles itself.
constexpr int SUSPEND_CODE = 1100;

std::size_t parse_text_input(std::string_view bytes, bool complete, std::vector<text_event>& out);

}  // namespace terminal_core
