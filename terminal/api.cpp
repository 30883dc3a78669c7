// The free functions of terminal/terminal.hpp and the terminal_scope that owns the open
// session. The calls carry no handle, so they find the open session through one pointer: the
// layer's only binding, which owns nothing; the scope that opened the session sets it and
// clears it when the session closes.
// Before opening and after closing drawing does nothing and every read gives the close event,
// so no loop of the caller can hang on a closed terminal.
#include <memory>

#include "terminal/key_codes.hpp"
#include "terminal/session.hpp"
#include "terminal/terminal.hpp"

namespace {

// The open scope's session member; null while no terminal is open. When set, it holds a
// session.
std::unique_ptr<terminal_core::terminal_session>* bound_session = nullptr;

terminal_core::terminal_session* open_session() {
  return bound_session ? bound_session->get() : nullptr;
}

terminal_core::frame_model* frame() {
  auto* session = open_session();
  return session ? &session->frame() : nullptr;
}

}  // namespace

terminal_scope::terminal_scope(const terminal_options& options) {
  terminal_close();
  mSession = std::make_unique<terminal_core::terminal_session>(options);
  bound_session = &mSession;
}

terminal_scope terminal_open(const terminal_options& options) { return terminal_scope(options); }

terminal_scope::terminal_scope(terminal_scope&& other) noexcept
    : mSession(std::move(other.mSession)) {
  if (bound_session == &other.mSession) bound_session = &mSession;
}

terminal_scope::~terminal_scope() {
  try {
    close();
  } catch (...) {  // a destructor must not throw; close() reports the failure to its caller
  }
}

void terminal_scope::close() {
  if (bound_session == &mSession) terminal_close();
}

void terminal_close() {
  if (bound_session == nullptr) return;
  // Released even when writing the last frame fails.
  std::unique_ptr<terminal_core::terminal_session> closing = std::move(*bound_session);
  bound_session = nullptr;
  closing->close();
}

int terminal_set8(const char* setting) {
  return open_session() ? open_session()->configure(setting) : 0;
}

void terminal_composition(int mode) {
  if (auto* f = frame()) f->set_composition(mode != 0);
}

void terminal_layer(int layer) {
  if (auto* f = frame()) f->set_layer(layer);
}

void terminal_clear() {
  if (auto* f = frame()) f->clear();
}

void terminal_clear_area(int x, int y, int width, int height) {
  if (auto* f = frame()) f->clear_area(x, y, width, height);
}

void terminal_color(std::uint32_t argb) {
  if (auto* f = frame()) f->set_color(argb);
}

void terminal_put(int x, int y, int code) {
  if (auto* f = frame()) f->put(x, y, 0, 0, code);
}

void terminal_put_ext(int x, int y, int dx, int dy, int code, const std::uint32_t*) {
  if (auto* f = frame()) f->put(x, y, dx, dy, code);
}

void terminal_print8(int x, int y, const char* text) {
  if (auto* f = frame(); f != nullptr && text != nullptr) f->print(x, y, text);
}

void terminal_refresh() {
  if (open_session()) open_session()->refresh();
}

int terminal_has_input() { return open_session() ? open_session()->has_input() : 1; }

int terminal_read() { return open_session() ? open_session()->read() : terminal_keys::CLOSE; }

int terminal_read_ext(int) { return terminal_read(); }

void terminal_tape_record(const std::string& file, const std::vector<std::string>& header) {
  if (auto* session = open_session()) session->record_tape(file, header);
}

void terminal_tape_replay(const std::string& file) {
  if (auto* session = open_session()) session->replay_tape(file, false);
}

void terminal_tape_watch(const std::string& file, bool fast) {
  if (auto* session = open_session()) session->watch_tape(file, fast);
}

void terminal_tape_watch_ending(const std::string& line) {
  if (auto* session = open_session()) session->end_watch_with(line);
}

int terminal_tape_replaying() { return open_session() && open_session()->tape_replaying(); }

void terminal_tape_stop() {
  if (auto* session = open_session()) session->stop_tape();
}

int terminal_state(int slot) { return open_session() ? open_session()->mouse_state(slot) : 0; }
