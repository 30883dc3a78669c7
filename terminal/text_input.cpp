/*
 * Turns raw terminal bytes into key and mouse events in one pass from left to right. At each step
 * parse_text_input sorts what lies ahead into a plain byte, a CSI or SS3 sequence, or an Alt
 * chord, and hands the pieces to the key_of_ functions or to add_mouse. Code 0 means "no event"
 * throughout and is filtered out just before the push. Nothing is remembered between calls: an
 * unfinished sequence stays unused, so the caller has to present it again together with the bytes
 * that follow.
 */
#include "terminal/text_input.hpp"

#include <string>

#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

constexpr char ESC = 0x1b;

// Codes of terminal/key_codes.hpp used here.
enum : int {
  LBUTTON = 1,
  RBUTTON = 2,
  MBUTTON = 7,
  BACK = 8,
  TAB = 9,
  RETURN = 13,
  ESCAPE = 27,
  SPACE = 32,
  PRIOR = 33,
  NEXT = 34,
  END = 35,
  HOME = 36,
  LEFT = 37,
  UP = 38,
  RIGHT = 39,
  DOWN = 40,
  INSERT = 45,
  DELETE = 46,
  NUMPAD0 = 96,
  MULTIPLY = 106,
  ADD = 107,
  SUBTRACT = 109,
  DECIMAL = 110,
  DIVIDE = 111,
  F1 = 112
};

// The key that makes a printable character on a US keyboard; 0 for none.
int key_of_character(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  // The place in this string is the digit itself: ')' is at 0 and gives '0', '(' is at 9 and gives
  // '9'.
  static constexpr std::string_view shifted_digits = ")!@#$%^&*(";
  if (auto digit = shifted_digits.find(static_cast<char>(c)); digit != std::string_view::npos)
    return '0' + static_cast<int>(digit);
  switch (c) {
    case ' ': return SPACE;
    case ';':
    case ':': return 186;
    case '=':
    case '+': return 187;
    case ',':
    case '<': return 188;
    case '-':
    case '_': return 189;
    case '.':
    case '>': return 190;
    case '/':
    case '?': return 191;
    case '`':
    case '~': return 192;
    case '[':
    case '{': return 219;
    case '\\':
    case '|': return 220;
    case ']':
    case '}': return 221;
    case '\'':
    case '"': return 222;
    default: return 0;
  }
}

// Control bytes with a key of their own come first; the default takes printable ASCII only. Bytes
// from 128 up give 0, so a multi-byte UTF-8 character is used up without an event.
int key_of_byte(unsigned char c) {
  switch (c) {
    case 3: return terminal_keys::CLOSE;
    case 26: return SUSPEND_CODE;
    case 9: return TAB;
    case 10:
    case 13: return RETURN;
    case 8:
    case 127: return BACK;
    case 27: return ESCAPE;
    default: return c >= ' ' && c < 127 ? key_of_character(c) : 0;
  }
}

// The final letters that CSI and SS3 sequences share: the arrows, Home, End, the keypad's
// middle key without Num Lock and F1 to F4; 0 for another.
int key_of_shared_final(char final) {
  switch (final) {
    case 'A': return UP;
    case 'B': return DOWN;
    case 'C': return RIGHT;
    case 'D': return LEFT;
    case 'H': return HOME;
    case 'F': return END;
    case 'E': return NUMPAD0 + 5;
    case 'P':
    case 'Q':
    case 'R':
    // P to S are consecutive, as are the codes from F1: 'R' gives 112 + 2 = 114, F3.
    case 'S': return F1 + (final - 'P');
    default: return 0;
  }
}

// The key of a CSI sequence "CSI params final" that is not a mouse report; 0 for none.
int key_of_csi(std::string_view params, char final) {
  // Tried before the parameters are looked at, which is how modifiers get ignored: "1;5A" is UP
  // just like a bare "A".
  if (const int key = key_of_shared_final(final)) return key;
  switch (final) {
    case 'G': return NUMPAD0 + 5;  // the keypad's middle key without Num Lock
    case 'Z': return TAB;          // Shift-Tab
    case '~': break;
    default: return 0;
  }
  int number = 0;
  for (char c : params) {
    // Only the first number names the key, so "3;5~" is DELETE; empty parameters leave 0, which
    // matches no case.
    if (c == ';') break;
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
    // Stops long digit runs before the int can overflow; the largest number known below is 24.
    if (number > 100) return 0;
  }
  switch (number) {
    case 1:
    case 7: return HOME;
    case 2: return INSERT;
    case 3: return DELETE;
    case 4:
    case 8: return END;
    case 5: return PRIOR;
    case 6: return NEXT;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return F1 + (number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    // The numbering skips 16 and 22, so each run needs its own base: 17 is F6, 21 is F10 and 23 is
    // F11.
    case 21: return F1 + 5 + (number - 17);
    case 23:
    case 24: return F1 + 10 + (number - 23);
    default: return 0;
  }
}

int key_of_ss3(char final) {
  // The keypad's lowercase finals run in digit order: 'p' gives 96 (NUMPAD0), 'y' gives 105.
  if (final >= 'p' && final <= 'y') return NUMPAD0 + (final - 'p');
  if (const int key = key_of_shared_final(final)) return key;
  switch (final) {
    case 'j': return MULTIPLY;
    case 'k': return ADD;
    case 'm': return SUBTRACT;
    case 'n': return DECIMAL;
    case 'o': return DIVIDE;
    case 'M': return RETURN;
    default: return 0;
  }
}

// The numbers of "b;x;y"; false when it is not of that form.
bool mouse_numbers(std::string_view text, int (&numbers)[3]) {
  // count is how many numbers a ';' has closed; value and digits belong to the one being read. The
  // third has no ';' after it and is stored after the loop.
  int count = 0, value = 0;
  bool digits = false;
  for (char c : text) {
    if (c == ';') {
      // Refuses an empty field and a third ';', which also keeps count inside the array.
      if (!digits || count == 2) return false;
      numbers[count++] = value;
      value = 0;
      digits = false;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      if (value > 100000) return false;
      digits = true;
    } else {
      return false;
    }
  }
  if (!digits || count != 2) return false;
  numbers[2] = value;
  return true;
}

// For "0;10;5" with final M this adds LBUTTON at cell (9, 4), since reports count cells from 1.
// Malformed numbers or a coordinate of 0 add nothing.
void add_mouse(std::string_view params, char final, std::vector<text_event>& out) {
  int n[3];
  if (!mouse_numbers(params, n) || n[1] < 1 || n[2] < 1) return;
  const int buttons = n[0] & ~(4 | 8 | 16);  // Shift, Alt and Ctrl do not matter
  text_event event{0, true, n[1] - 1, n[2] - 1};
  // The wheel bit is tested before motion and buttons because its low bits mean a direction: 64 is
  // up, 65 is down, 66 and 67 are dropped.
  if (buttons & 64) {
    if (final != 'M' || (buttons & 3) > 1) return;
    event.code = (buttons & 3) == 0 ? terminal_keys::WHEEL_UP_CODE : terminal_keys::WHEEL_DOWN_CODE;
  } else if (buttons & 32) {
    event.code = terminal_keys::MOUSE_MOVE_CODE;
  } else if (final == 'M') {
    // Indexed by the low two bits. Value 3 names no button and gives 0; a release, with final 'm',
    // never gets here and keeps code 0 too.
    static constexpr int pressed[] = {LBUTTON, MBUTTON, RBUTTON, 0};
    event.code = pressed[buttons & 3];
  }
  if (event.code != 0) out.push_back(event);
}

void add_key(int code, std::vector<text_event>& out) {
  if (code != 0) out.push_back(text_event{code});
}

}  // namespace

std::size_t parse_text_input(std::string_view bytes, bool complete, std::vector<text_event>& out) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte != ESC) {
      add_key(key_of_byte(byte), out);
      ++at;
      continue;
    }
    // An Esc at the very end may be the key or the start of a sequence; only `complete` settles
    // it.
    if (at + 1 == bytes.size()) {
      if (!complete) break;
      add_key(ESCAPE, out);
      ++at;
      continue;
    }
    const char introducer = bytes[at + 1];
    if (introducer == '[') {
      // Parameters and intermediates, then one final byte.
      std::size_t end = at + 2;
      // This range includes digits, ';' and '<', so the mark of a mouse report ends up as the
      // first character of params.
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
             static_cast<unsigned char>(bytes[end]) <= 0x3F)
        ++end;
      if (end == bytes.size()) {
        if (!complete) break;
        at = end;  // cut off for good: dropped
        continue;
      }
      const std::string_view params = bytes.substr(at + 2, end - at - 2);
      const char final = bytes[end];
      // Here the second '[' is not the final byte: Esc [ [ A is F1. Without this case the letter
      // after it would be read as a typed key.
      if (final == '[' && params.empty()) {  // the Linux console's F1-F5: CSI [ A..E
        if (end + 1 == bytes.size() && !complete) break;
        if (end + 1 < bytes.size() && bytes[end + 1] >= 'A' && bytes[end + 1] <= 'E')
          add_key(F1 + (bytes[end + 1] - 'A'), out);
        at = end + 2;
        continue;
      }
      if (!params.empty() && params[0] == '<')
        add_mouse(params.substr(1), final, out);
      else if (static_cast<unsigned char>(final) >= 0x40 &&
               static_cast<unsigned char>(final) <= 0x7E)
        add_key(key_of_csi(params, final), out);
      at = end + 1;
    } else if (introducer == 'O') {
      // Esc O may be Alt-O or the start of an SS3 sequence, so it waits for a third byte as a lone
      // Esc waits for a second.
      if (at + 2 == bytes.size()) {
        if (!complete) break;
        add_key('O', out);  // Alt-O, which nothing follows
        at += 2;
        continue;
      }
      add_key(key_of_ss3(bytes[at + 2]), out);
      at += 3;
    } else if (introducer == ESC) {
      // Uses one byte only, so that the second Esc can start a sequence of its own: Esc Esc [ A
      // gives ESCAPE, then UP.
      add_key(ESCAPE, out);
      ++at;
    } else {
      add_key(key_of_byte(static_cast<unsigned char>(introducer)), out);  // Alt and a key
      at += 2;
    }
  }
  return at;
}

}  // namespace terminal_core
