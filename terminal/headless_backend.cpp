/*
 * Plays a script as the terminal's input and keeps the last frame so that it can be written to
 * disk. Presented frames go to the script player, which answers poll and wait and calls back into
 * write_frame for a snapshot. The dump folder, read from the environment at construction, decides
 * whether frames are copied and written at all.
 */
#include "terminal/headless_backend.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "terminal/frame_text.hpp"
#include "terminal/key_codes.hpp"

namespace terminal_core {

namespace {

std::string chosen_script(const std::string& script_file) {
  if (!script_file.empty()) return script_file;
  const char* named = std::getenv("TERMINAL_SCRIPT");
  return named == nullptr ? "" : named;
}

std::vector<script_event> events_of(const std::string& file) {
  return file.empty() ? std::vector<script_event>{} : read_script_file(file);
}

}  // namespace

// mScript is declared last in the class, so the members its callback reaches through `this` are
// constructed before it. The grid and the media are held by reference and must outlive the
// backend.
headless_backend::headless_backend(const grid_geometry& grid, media& pictures,
                                   const std::string& script_file)
    : mGrid(grid), mPictures(pictures),
      mScript(chosen_script(script_file), events_of(chosen_script(script_file)),
              [this](const std::string& name) { write_frame(name); }) {
  if (const char* dump = std::getenv("TERMINAL_DUMP")) mDumpFolder = dump;
}

void headless_backend::present(const frame_model& frame, int frame_number) {
  // Only a written frame is ever read back; without a folder to write to, no copy is needed.
  if (!mDumpFolder.empty()) mShown = frame;
  // Stored before the script hears of the frame, so that a snapshot it then asks for carries this
  // number.
  mShownNumber = frame_number;
  mScript.presented(frame);
}

std::optional<input_event> headless_backend::poll() { return mScript.poll(); }

input_event headless_backend::wait() { return mScript.wait(); }

void headless_backend::finish() { write_frame("last"); }

void headless_backend::write_frame(const std::string& name) const {
  if (mDumpFolder.empty()) return;
  const std::filesystem::path folder(mDumpFolder);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string text_file = (folder / (name + ".txt")).string();
  std::ofstream out(text_file, std::ios::binary);
  out << frame_to_text(mShown, mShownNumber);
  // Closing flushes the buffered text, so the check after it also catches a late write error or a
  // folder that could not be made.
  out.close();
  if (!out) throw std::runtime_error("terminal: cannot write '" + text_file + "'");
  mPictures.write_picture(mShown, mGrid, (folder / (name + ".png")).string());
}

}  // namespace terminal_core
