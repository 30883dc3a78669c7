// terminal/tty_mode.hpp — the text terminal on standard input and output, in the mode a
// full-screen program needs, and back in its own mode on every way out.
//
// Contract: the constructor throws std::runtime_error unless standard input and output are
// both terminals. While a tty_mode lives the terminal is raw (no echo, no line editing, no
// signals from keys: Ctrl-C and Ctrl-Z arrive as bytes), on its alternate screen with the
// cursor hidden, the keypad in application mode and xterm's SGR mouse reports of buttons and
// motion on. leave() (also run by the destructor) restores the modes saved at the start and
// the screen the terminal showed before; it may be called more than once.
// Signals: SIGTERM, SIGINT and SIGHUP restore the terminal, then end the program as they would
// have; SIGTSTP (and suspend(), for Ctrl-Z) restores it, stops the program, and on SIGCONT
// takes the terminal back and asks for a redraw; SIGWINCH asks for one too. Signals are
// process-wide, so what their handlers need is too: one tty_mode at a time.
// wait() blocks until input is there to read or a redraw is asked for, at most `timeout_ms`
// (-1: for ever), using no CPU while it blocks.
#pragma once

#include <string>

namespace terminal_core {

struct screen_size {
  int columns = 0, rows = 0;
};

class tty_mode {
 public:
  tty_mode();
  ~tty_mode();
  tty_mode(const tty_mode&) = delete;
  tty_mode& operator=(const tty_mode&) = delete;

  void leave();
  void suspend();
  screen_size size() const;
  // True when input can be read; false on timeout or when a redraw is asked for.
  bool wait(int timeout_ms);
  // The bytes that can be read now, without blocking; "" when none.
  std::string read_available();
  void write(const std::string& bytes);
  // Whether a redraw was asked for (a resize, a resume) since the last call.
  bool take_redraw();
  void set_title(const std::string& title);
};

}  // namespace terminal_core
