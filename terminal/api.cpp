// The free functions of terminal/terminal.hpp. They forward to the one open session, which is
// this layer's only state: the calls carry no handle, so the open terminal has to live here.
// Before terminal_open and after terminal_close drawing does nothing and every read gives the
// close event, so no loop of the caller can hang on a closed terminal.
#include <memory>

#include "terminal/key_codes.hpp"
#include "terminal/session.hpp"
#include "terminal/terminal.hpp"

namespace {

std::unique_ptr<terminal_core::terminal_session>& open_session() {
  static std::unique_ptr<terminal_core::terminal_session> session;
  return session;
}

terminal_core::frame_model* frame() {
  auto& session = open_session();
  return session ? &session->frame() : nullptr;
}

}  // namespace

int terminal_open() { return terminal_open(terminal_options{}); }

int terminal_open(const terminal_options& options) {
  terminal_close();
  open_session() = std::make_unique<terminal_core::terminal_session>(options);
  return 1;
}

void terminal_close() {
  // Released even when writing the last frame fails.
  std::unique_ptr<terminal_core::terminal_session> closing = std::move(open_session());
  if (closing) closing->close();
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

int terminal_read() {
  return open_session() ? open_session()->read() : terminal_keys::CLOSE;
}

int terminal_read_ext(int) { return terminal_read(); }

int terminal_state(int slot) { return open_session() ? open_session()->mouse_state(slot) : 0; }
