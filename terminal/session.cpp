/*
 * Connects a game's calls to one backend: settings change the grid, glyphs and media, drawing
 * collects in a frame that refresh() hands on, and input is pulled when the game asks. An event
 * comes from the tape while that replays, otherwise from the backend. It then passes through
 * delivered() for recording and filtered() for the input settings, and read() ends with take(),
 * which updates the mouse cell and the closed state.
 */
#include "terminal/session.hpp"

#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "terminal/frame_digest.hpp"
#include "terminal/headless_backend.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/replay_backend.hpp"
#include "terminal/settings.hpp"
#include "terminal/terminal.hpp"
#include "terminal/text_backend.hpp"

namespace terminal_core {

namespace {

// A variable set to the empty string counts as unset.
bool set(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

// Without a display but in a terminal, the text terminal is the one place the game can show.
backend_kind automatic_backend() {
  // Input or output sent to a file or pipe keeps the window choice, even with no display.
  if (set("DISPLAY") || set("WAYLAND_DISPLAY") || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    return backend_kind::window;
  std::cerr << "terminal: no display is available, so the game plays in this text terminal "
               "(TERMINAL_BACKEND=text or --text choose it, TERMINAL_BACKEND=window a window)\n";
  return backend_kind::text;
}

backend_kind chosen_backend(const std::string& asked) {
  const char* named = std::getenv("TERMINAL_BACKEND");
  // The option wins over the environment, and an empty TERMINAL_BACKEND is the same as none.
  const std::string chosen = !asked.empty() ? asked : named == nullptr ? "" : named;
  if (chosen == "headless") return backend_kind::headless;
  if (chosen == "text") return backend_kind::text;
  if (chosen == "window") return backend_kind::window;
  if (chosen.empty()) return automatic_backend();
  throw std::runtime_error("terminal: unknown TERMINAL_BACKEND '" + chosen + "'");
}

}  // namespace

// The initialisers rely on the order in which the members are declared: mKind must be settled
// before the media is opened, which is told whether a window is wanted, and before
// mReplaysOverBackend is worked out.
terminal_session::terminal_session(const terminal_options& options)
    : mKind(chosen_backend(options.backend)),
      mMedia(options.open_media ? options.open_media(mKind == backend_kind::window)
                                : plain_media()),
      mWatched(options.watched_replay),
      // Headless, a watched replay takes the spectator's keys from TERMINAL_SCRIPT.
      mReplaysOverBackend(mKind != backend_kind::headless ||
                          (options.watched_replay && set("TERMINAL_SCRIPT"))) {
  if (!mReplaysOverBackend) {
    mBackend = std::make_unique<headless_backend>(mGrid, *mMedia, options.replay_file);
  } else {
    const bool replaying = !options.replay_file.empty();
    std::vector<script_event> replayed;
    // Read before the live backend is made, so that a file that cannot be read stops the start
    // before a window is opened.
    if (replaying) replayed = read_script_file(options.replay_file);
    std::unique_ptr<backend> live =
        mKind == backend_kind::headless ? std::make_unique<headless_backend>(mGrid, *mMedia)
        : mKind == backend_kind::text   ? std::make_unique<text_backend>(mGrid, mGlyphs, replaying)
                                        : mMedia->open_window(mGrid);
    mBackend = replaying ? std::make_unique<replay_backend>(
                               std::move(live), options.replay_file, std::move(replayed), mGrid,
                               replay_watch{mWatched, options.fast_replay})
                         : std::move(live);
  }
  if (!options.record_file.empty())
    mRecorder = std::make_unique<recorder>(options.record_file, options.record_header);
}

// Null or unparsable text gives 0 and changes nothing. A window setting keeps each value it leaves
// out: naming only 100 columns on an 80 by 25 grid leaves the 25 rows.
int terminal_session::configure(const char* text) {
  const auto parsed = text == nullptr ? std::nullopt : parse_setting(text);
  if (!parsed) return 0;
  std::string failure;
  if (const auto* window = std::get_if<window_setting>(&*parsed)) {
    mGrid.columns = window->columns.value_or(mGrid.columns);
    mGrid.rows = window->rows.value_or(mGrid.rows);
    mGrid.cell_width = window->cell_width.value_or(mGrid.cell_width);
    mGrid.cell_height = window->cell_height.value_or(mGrid.cell_height);
    mGrid.window_scale = window->scale.value_or(mGrid.window_scale);
    // Comes after the grid's changes, because window_backend takes its new sizes from the grid it
    // holds by reference.
    mBackend->configure(window->title);
  } else if (const auto* tiles = std::get_if<tileset_setting>(&*parsed)) {
    failure = mMedia->load_tileset(*tiles);
  } else if (const auto* font = std::get_if<font_setting>(&*parsed)) {
    failure = mMedia->load_font(*font);
  } else if (const auto* input = std::get_if<input_setting>(&*parsed)) {
    mKeypressEvents = input->keypress.value_or(mKeypressEvents);
    mMouseMoveEvents = input->mousemove.value_or(mMouseMoveEvents);
    mStickyClose = input->sticky_close.value_or(mStickyClose);
  } else if (const auto* glyph = std::get_if<glyph_setting>(&*parsed)) {
    mGlyphs[glyph->code] = *glyph;
  }
  // The game ignores results, so a missing tileset or font would otherwise pass unnoticed and
  // leave it playing with empty boxes or without text.
  if (!failure.empty()) throw std::runtime_error("terminal: " + failure);
  return 1;
}

void terminal_session::refresh() {
  // Taken at the refresh and not at the event: an event is recorded with the digest of the last
  // refreshed frame, even when the game has drawn more since.
  if (mRecorder || mTape.recording()) mShownDigest = frame_digest(mFrame);
  ++mFrameCount;
  // Noted before refreshed() is called, so this frame is judged by how the tape stood when the
  // refresh began.
  const bool replaying = mTape.replaying();
  mTape.refreshed(mFrame);
  // A game brought back from its tape is shown from where the tape ends.
  if (!replaying || mTape.shown()) mBackend->present(mFrame, mFrameCount);
}

void terminal_session::watch_tape(const std::string& file, bool fast) {
  // A fast replay becomes one that is not shown: its frames are held back from the backend until
  // the tape ends.
  if (!mReplaysOverBackend) return replay_tape(file, !fast);
  // Read first: a tape that cannot be read leaves the backend as it was.
  std::vector<script_event> events = read_script_file(file);
  // Has to come before the events are moved into the replay backend below.
  set_tape_start(take_tape_start(events));
  auto watch = std::make_unique<replay_backend>(std::move(mBackend), file, std::move(events), mGrid,
                                                replay_watch{mWatched, fast});
  // A plain pointer, taken before ownership passes to mBackend; it serves only to reach the
  // replay's own methods.
  mWatch = watch.get();
  mBackend = std::move(watch);
}

void terminal_session::end_watch_with(const std::string& line) {
  if (mWatch != nullptr) mWatch->end_with(line);
}

bool terminal_session::tape_replaying() const {
  return mTape.replaying() || (mWatch != nullptr && mWatch->replaying_now());
}

void terminal_session::stop_tape() {
  mTape.stop();
  if (mWatch != nullptr) mWatch->stop();
  // Only the pointer is let go: the replay_backend stays installed as mBackend and goes on getting
  // the presents and polls.
  mWatch = nullptr;
}

void terminal_session::record_tape(const std::string& file,
                                   const std::vector<std::string>& header) {
  // The mouse cell travels as a movement event, the form in which set_tape_start() takes it back.
  mTape.record(file, header, mFrameCount, {terminal_keys::MOUSE_MOVE_CODE, mMouseX, mMouseY});
}

void terminal_session::replay_tape(const std::string& file, bool shown) {
  set_tape_start(mTape.replay(file, shown));
}

void terminal_session::set_tape_start(const std::optional<input_event>& start) {
  if (!start) return;
  mMouseX = start->mouse_x;
  mMouseY = start->mouse_y;
}

// Taped events pass through here as well as the backend's, each with the number of frames
// refreshed so far.
input_event terminal_session::delivered(const input_event& event) {
  if (mRecorder) mRecorder->record(event, mFrameCount, mShownDigest);
  mTape.delivered(event, mFrameCount, mShownDigest);
  return event;
}

std::optional<input_event> terminal_session::next_polled() {
  if (mTape.replaying()) {
    std::optional<input_event> taped = mTape.poll();
    // An empty poll while the tape still replays means no input at this point, and the backend is
    // not asked. Only a poll that finds the tape over goes on to the backend.
    if (taped || mTape.replaying()) return taped;
    tape_ended();
  }
  return mBackend->poll();
}

input_event terminal_session::next_waited() {
  if (mTape.replaying()) {
    // Unlike an empty poll, a wait that gives nothing is taken as the end of the tape.
    if (std::optional<input_event> taped = mTape.wait()) return *taped;
    tape_ended();
  }
  return mBackend->wait();
}

void terminal_session::tape_ended() {
  // A game that now waits for a key draws no frame before it; the last one refreshed, which
  // the backend never saw, would otherwise stay unshown.
  if (!mTape.shown()) mBackend->present(mFrame, mFrameCount);
}

std::optional<input_event> terminal_session::filtered(input_event event) {
  // A dropped movement still updates the mouse cell, so mouse_state() follows the mouse for a game
  // that gets no movement events.
  if (event.code == terminal_keys::MOUSE_MOVE_CODE && !mMouseMoveEvents) {
    mMouseX = event.mouse_x;
    mMouseY = event.mouse_y;
    return std::nullopt;
  }
  // Mouse buttons and the wheel count as keys here, so switching key presses off silences them
  // too; the close event still passes.
  const bool key =
      event.code != terminal_keys::MOUSE_MOVE_CODE && event.code != terminal_keys::CLOSE;
  if (key && !mKeypressEvents) return std::nullopt;
  return event;
}

// Holds at most one event for read() and discards filtered ones on the way. With movement off, a
// queue of move, move, key is polled three times and answers true with the key pending; asking
// again polls nothing until it is read.
bool terminal_session::has_input() {
  while (!mPending && !(mClosed && mStickyClose)) {
    auto polled = next_polled();
    if (!polled) return false;
    mPending = filtered(delivered(*polled));
  }
  return true;
}

// Movement that passed the filter changes the mouse cell only here, so between has_input() and
// read() mouse_state() still gives the old one.
int terminal_session::take(const input_event& event) {
  if (event.code == terminal_keys::MOUSE_MOVE_CODE) {
    mMouseX = event.mouse_x;
    mMouseY = event.mouse_y;
  }
  if (event.code == terminal_keys::CLOSE) mClosed = true;
  return event.code;
}

int terminal_session::read() {
  // The pending event goes first, which keeps the order of arrival; waiting comes last because it
  // blocks.
  if (mPending) {
    const input_event event = *mPending;
    mPending.reset();
    return take(event);
  }
  // Without sticky-close, a read after the close event waits for new input instead.
  if (mClosed && mStickyClose) return terminal_keys::CLOSE;
  while (true)
    if (auto event = filtered(delivered(next_waited()))) return take(*event);
}

int terminal_session::mouse_state(int slot) const {
  if (slot == TK_MOUSE_X) return mMouseX;
  if (slot == TK_MOUSE_Y) return mMouseY;
  return 0;
}

// The backend object itself lives on until the session is destroyed.
void terminal_session::close() { mBackend->finish(); }

}  // namespace terminal_core
