/*
 * Puts the terminal on standard input and output into raw full-screen mode and back, and passes
 * signals on to the main loop. Methods and signal handlers share the one static `state`: the
 * constructor fills it and installs the handlers before it takes the terminal. A resize or resume
 * sets the redraw flag and writes a byte to a pipe, which ends a blocked wait(). While that flag
 * is set wait() returns at once, so the caller must clear it with take_redraw() before it can
 * block again.
 */
#include "terminal/tty_mode.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace terminal_core {

namespace {

constexpr char ENTER_SEQUENCE[] = "\x1b[?1049h\x1b[?25l\x1b=\x1b[?1003h\x1b[?1006h";
// Undoes ENTER_SEQUENCE in reverse order, and also resets the text attributes that drawing may
// have left on.
constexpr char LEAVE_SEQUENCE[] = "\x1b[?1006l\x1b[?1003l\x1b>\x1b[0m\x1b[?25h\x1b[?1049l";

// What the signal handlers need; signals are process-wide, so this is too. Only async-signal
// safe calls touch it from a handler.
struct tty_state {
  // Filled before the handlers are installed and only read afterwards.
  termios saved{};
  volatile sig_atomic_t raw = 0;
  volatile sig_atomic_t redraw = 0;
  int wake_read = -1, wake_write = -1;  // a byte in the pipe wakes wait()
};
tty_state state;

void write_all(const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; nothing more to do for it
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
}

// The raw flag makes repeated calls harmless, whether from leave(), the destructor or a handler.
// It is cleared last, so a signal that interrupts the work halfway restores everything again.
void restore_terminal() {
  if (!state.raw) return;
  write_all(LEAVE_SEQUENCE, sizeof LEAVE_SEQUENCE - 1);
  // TCSAFLUSH lets the sequence above go out first and discards unread input, so leftover mouse
  // reports do not reach the shell.
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &state.saved);
  state.raw = 0;
}

void take_terminal() {
  termios raw = state.saved;
  // With ICRNL off Enter arrives as CR, and with IXON off Ctrl-S and Ctrl-Q arrive as bytes.
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  // Without output processing a newline no longer returns to column 0; written text has to move
  // the cursor itself.
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  write_all(ENTER_SEQUENCE, sizeof ENTER_SEQUENCE - 1);
  state.raw = 1;
}

// The flag holds the request and the byte only wakes poll(). Without the byte, a signal landing
// between wait()'s flag test and its poll() would go unnoticed until the timeout.
void ask_redraw() {
  state.redraw = 1;
  const char byte = 0;
  if (state.wake_write >= 0) {
    const ssize_t ignored = ::write(state.wake_write, &byte, 1);  // a full pipe wakes anyway
    (void)ignored;
  }
}

// The signal is blocked while its handler runs, so the raised one takes effect on return, now with
// the default action; the parent sees a program ended by that signal.
void on_ending_signal(int signal_number) {
  restore_terminal();
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

void on_stop(int) {
  const int saved_errno = errno;
  // After leave() the terminal was not raw, and a stop and resume must not take it back.
  const bool was_raw = state.raw;
  restore_terminal();
  ::signal(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  // SIGTSTP is blocked inside its own handler; without unblocking it, the raise below would stay
  // pending and the terminal would be retaken before the stop.
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::signal(SIGTSTP, on_stop);
  if (was_raw) take_terminal();
  ask_redraw();
  errno = saved_errno;
}

void on_resize(int) {
  const int saved_errno = errno;
  ask_redraw();
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Restarts interrupted reads and writes. poll() is not restarted even so, hence the loop in
  // wait().
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// The destructor resets these; keep the list in step with the install calls of the constructor.
constexpr int HANDLED[] = {SIGTERM, SIGINT, SIGHUP, SIGTSTP, SIGWINCH};

}  // namespace

tty_mode::tty_mode() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw std::runtime_error(
        "terminal: the text backend needs a terminal on standard input and output");
  if (tcgetattr(STDIN_FILENO, &state.saved) != 0)
    throw std::runtime_error(std::string("terminal: cannot read the terminal's modes: ") +
                             std::strerror(errno));
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0)
    throw std::runtime_error(std::string("terminal: cannot make a pipe: ") + std::strerror(errno));
  // Non-blocking at both ends: a handler must not hang on a full pipe, and the draining loop in
  // wait() ends when the pipe is empty.
  for (int end : pipe_ends) fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
  state.wake_read = pipe_ends[0];
  state.wake_write = pipe_ends[1];
  state.redraw = 0;
  install(SIGTERM, on_ending_signal);
  install(SIGINT, on_ending_signal);
  install(SIGHUP, on_ending_signal);
  install(SIGTSTP, on_stop);
  install(SIGWINCH, on_resize);
  take_terminal();
}

tty_mode::~tty_mode() {
  leave();
  // Handlers go before the pipe is closed, or a late signal could write to a closed or reused
  // descriptor.
  for (int signal_number : HANDLED) ::signal(signal_number, SIG_DFL);
  close(state.wake_read);
  close(state.wake_write);
  state.wake_read = state.wake_write = -1;
}

void tty_mode::leave() { restore_terminal(); }

// Takes the same path as a stop from outside, through on_stop, and returns once the program is
// resumed.
void tty_mode::suspend() { ::raise(SIGTSTP); }

screen_size tty_mode::size() const {
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_col == 0) return {80, 24};
  return {window.ws_col, window.ws_row};
}

bool tty_mode::wait(int timeout_ms) {
  if (state.redraw) return false;
  pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {state.wake_read, POLLIN, 0}};
  int ready;
  do {
    ready = poll(watched, 2, timeout_ms);
  } while (ready < 0 && errno == EINTR && !state.redraw);
  if (watched[1].revents & POLLIN) {
    char drained[64];
    while (::read(state.wake_read, drained, sizeof drained) > 0) {
    }
  }
  // A hangup counts as input, so that the caller goes on to read_available(), which turns it into
  // the close event.
  return ready > 0 && (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

std::string tty_mode::read_available() {
  std::string bytes;
  char chunk[512];
  while (true) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Asks with a zero timeout before each read, because standard input itself is still blocking.
    if (poll(&input, 1, 0) <= 0 || (input.revents & (POLLIN | POLLHUP | POLLERR)) == 0) break;
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // The terminal hung up: ending input reads as Ctrl-C, the close event.
      bytes += '\x03';
      break;
    }
    bytes.append(chunk, static_cast<std::size_t>(got));
    // A short read means the input is drained; a full chunk may have more behind it.
    if (got < static_cast<ssize_t>(sizeof chunk)) break;
  }
  return bytes;
}

void tty_mode::write(const std::string& bytes) { write_all(bytes.data(), bytes.size()); }

// Several signals between two calls merge into one redraw.
bool tty_mode::take_redraw() {
  const bool asked = state.redraw;
  state.redraw = 0;
  return asked;
}

void tty_mode::set_title(const std::string& title) {
  std::string sequence = "\x1b]2;";
  // Control characters are left out because a BEL would end the sequence early and an Esc could
  // start another. The unsigned cast lets UTF-8 bytes through.
  for (char c : title)
    if (static_cast<unsigned char>(c) >= ' ' && c != 0x7f) sequence += c;
  write(sequence + "\x07");
}

}  // namespace terminal_core
