#include "terminal/headless_backend.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "terminal/frame_text.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/offscreen.hpp"

namespace terminal_core {

namespace {

std::vector<script_event> read_script(const char* file) {
  if (file == nullptr || *file == '\0') return {};
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) throw std::runtime_error(std::string(file) + ": cannot read");
  std::ostringstream text;
  text << in.rdbuf();
  script parsed = parse_script(text.str());
  if (parsed.error_line != 0)
    throw std::runtime_error(std::string(file) + ":" + std::to_string(parsed.error_line) + ": " +
                             parsed.error);
  return std::move(parsed.events);
}

}  // namespace

headless_backend::headless_backend(const grid_geometry& grid, const tile_assets& assets)
    : mGrid(grid), mAssets(assets), mEvents(read_script(std::getenv("TERMINAL_SCRIPT"))) {
  if (const char* dump = std::getenv("TERMINAL_DUMP")) mDumpFolder = dump;
}

void headless_backend::present(const frame_model& frame, int frame_number) {
  // Only a written frame is ever read back; without a folder to write to, no copy is needed.
  if (!mDumpFolder.empty()) mShown = frame;
  mShownNumber = frame_number;
  if (mPausedRefreshes > 0) --mPausedRefreshes;
}

void headless_backend::run_directives() {
  while (mPausedRefreshes == 0 && mNext < mEvents.size()) {
    const script_event& event = mEvents[mNext];
    if (event.what == script_event::kind::wait)
      mPausedRefreshes = event.refreshes;
    else if (event.what == script_event::kind::snapshot)
      write_frame(event.name);
    else
      return;
    ++mNext;
  }
}

input_event headless_backend::take_event() {
  if (mNext == mEvents.size()) return {terminal_keys::CLOSE};
  const script_event& event = mEvents[mNext++];
  if (event.what == script_event::kind::mouse)
    return {terminal_keys::MOUSE_MOVE_CODE, event.x, event.y};
  return {event.code};
}

std::optional<input_event> headless_backend::poll() {
  run_directives();
  if (mPausedRefreshes > 0) return std::nullopt;
  return take_event();
}

input_event headless_backend::wait() {
  do {  // no frame can pass while the game blocks, so every pause reached here ends at once
    mPausedRefreshes = 0;
    run_directives();
  } while (mPausedRefreshes > 0);
  return take_event();
}

void headless_backend::finish() { write_frame("last"); }

void headless_backend::write_frame(const std::string& name) const {
  if (mDumpFolder.empty()) return;
  const std::filesystem::path folder(mDumpFolder);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string text_file = (folder / (name + ".txt")).string();
  std::ofstream out(text_file, std::ios::binary);
  out << frame_to_text(mShown, mShownNumber);
  out.close();
  if (!out) throw std::runtime_error("terminal: cannot write '" + text_file + "'");
  write_frame_png(mShown, mGrid, mAssets, (folder / (name + ".png")).string());
}

}  // namespace terminal_core
