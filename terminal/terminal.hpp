// terminal/terminal.hpp — the terminal layer: one window of character cells with layered tiles,
// text and keyboard/mouse input. The game draws and reads input only through these calls.
//
// Backends: the window (SDL2, the default), the text terminal the program runs in
// (TERMINAL_BACKEND=text, and by itself where there is no display) and a headless one chosen
// with TERMINAL_BACKEND=headless, which reads its input from the script named by
// TERMINAL_SCRIPT and writes frames into the folder TERMINAL_DUMP. All build the same drawing
// state; the text terminal shows each tile as the glyph a "glyph:" setting gives it.
//
// Contract: the program owns the open terminal, a terminal_scope; the free functions draw on and
// read from the one that is open. Calls are made from one thread, while a terminal is open
// (outside that span drawing does nothing and reads give the close event). Opening throws
// std::runtime_error when the window cannot open or the headless script is bad
// ("FILE:LINE: message"). Results other than those of the read and state calls carry no
// meaning for the game. Input codes are those of terminal/key_codes.hpp; 3 is the
// window-close event. The mouse cell changes when a mouse-movement event is read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace terminal_core {
class media;
class terminal_session;
}  // namespace terminal_core

// What a game's recording and replay ask of the terminal: every input event the backend
// delivers is written to `record_file` as a script (terminal/recorder.hpp) that replays it,
// with `record_header` as comment lines at its top; input comes from the script `replay_file`
// instead of the keyboard and mouse, in the window as well as headless. Empty: not wanted.
// `open_media` starts the drawing library that loads the tiles and the font, draws the
// headless backend's pictures and opens the window, told whether a window is wanted
// (terminal/media.hpp; terminal/sdl/sdl_media.hpp gives SDL's); empty: none, so tiles and fonts
// are taken unread, frames are written as text only and there is no window.
struct terminal_options {
  std::string record_file;
  std::vector<std::string> record_header;
  std::string replay_file;
  std::function<std::unique_ptr<terminal_core::media>(bool window)> open_media;
  // "window", "headless" or "text"; empty: as TERMINAL_BACKEND says (terminal/session.hpp).
  std::string backend;
  // A replay shown to whoever watches it: its line, the recorded pointer and the spectator's
  // keys (terminal/replay_backend.hpp); and one that plays undrawn to its end.
  bool watched_replay = false;
  bool fast_replay = false;
};

// The open terminal, owned by whoever opens it: construction opens the window (or the headless
// backend) and makes it the terminal the free functions use, until close(), terminal_close() or
// the end of its life closes it. One terminal is open at a time: opening another closes the
// one open before. Moving hands the open terminal on. The destructor cannot report a last frame
// that fails to be written, so owners that want that failure reported close first.
class [[nodiscard]] terminal_scope {
 public:
  explicit terminal_scope(const terminal_options& options = {});
  ~terminal_scope();
  terminal_scope(terminal_scope&& other) noexcept;
  terminal_scope& operator=(terminal_scope&&) = delete;
  terminal_scope(const terminal_scope&) = delete;
  terminal_scope& operator=(const terminal_scope&) = delete;

  void close();  // nothing when this terminal is closed already

 private:
  std::unique_ptr<terminal_core::terminal_session> mSession;  // null once closed
};

// Opens the terminal that `options` describe and hands it to the caller, who owns it.
[[nodiscard]] terminal_scope terminal_open(const terminal_options& options = {});

// Closes the open terminal, if any (the headless backend then writes its last frame).
void terminal_close();

// Configuration strings: "window: size=WxH, cellsize=WxH, title='T'",
// "0xE000: FILE, size=WxH, align=A", "font: FILE, size=N",
// "input: events=keypress+mousemove, sticky-close=false",
// "glyph: 0xE000, text='#', color=0xFF808080, background=0xFF000000, skip=0". A value in quotes ('
// or ") is taken whole, commas and spaces included; inside, the quote character written twice
// stands for itself. Returns 1 when understood, else 0; a tileset or font file that cannot be
// loaded throws std::runtime_error naming it (the assets stay as they were).
int terminal_set8(const char* setting);

void terminal_composition(int mode);  // 1: every tile put into a cell of a layer is shown
void terminal_layer(int layer);       // 0 to 255; higher layers cover lower ones
void terminal_clear();                // every layer emptied
void terminal_clear_area(int x, int y, int width, int height);  // of the current layer
void terminal_color(std::uint32_t argb);
void terminal_put(int x, int y, int code);
// The tile shifted by (dx, dy) pixels, which may be negative or exceed a cell; corner colours
// are not supported and `corners` is ignored.
void terminal_put_ext(int x, int y, int dx, int dy, int code, const std::uint32_t* corners);
void terminal_print8(int x, int y, const char* text);  // UTF-8 with [color=...] markup
void terminal_refresh();

int terminal_has_input();          // non-zero when an event waits; never blocks
int terminal_read();               // waits for the next event and returns its code
int terminal_read_ext(int flags);  // the same; flags are accepted and ignored
int terminal_state(int slot);      // TK_MOUSE_X (208) and TK_MOUSE_Y (209): the mouse cell

// One game's own tape (terminal/game_tape.hpp), its frames counted from the call on.
// terminal_tape_record writes the events delivered from now on to `file`, below `header` as
// comment lines, and throws std::runtime_error "FILE: ..." when the file cannot be written;
// the tape starts with the mouse cell as it is, and replaying it puts the mouse back there.
// terminal_tape_replay makes the tape `file` the input until it ends, unshown (the frame it ends
// on is shown once a read finds its end); it throws when the file cannot be read, and a later
// read throws "FILE:LINE: ..." where the game no longer shows the tape's picture.
// terminal_tape_watch plays it the same way but shown to a spectator, as a recording's replay
// is (terminal/replay_backend.hpp: its line, keys and pacing; when `fast`, undrawn to its end);
// headless without the spectator's TERMINAL_SCRIPT it is simply shown, or not when `fast`.
// terminal_tape_watch_ending gives the line the watched tape's end shows instead of the one
// that hands control over. terminal_tape_replaying is non-zero until a read has found the
// tape's end (or the window was closed during a watch); terminal_tape_stop ends recording,
// replay and watch.
void terminal_tape_record(const std::string& file, const std::vector<std::string>& header);
void terminal_tape_replay(const std::string& file);
void terminal_tape_watch(const std::string& file, bool fast);
void terminal_tape_watch_ending(const std::string& line);
int terminal_tape_replaying();
void terminal_tape_stop();

constexpr int TK_MOUSE_X = 208;
constexpr int TK_MOUSE_Y = 209;
// The flags the game passes to terminal_read_ext; the read removes the event all the same,
// which the game relies on (a read that left it queued would return it forever).
constexpr int TK_READ_FLAGS = 4;
