// terminal/backend.hpp — what differs between showing frames in a window and running headless.
//
// Contract: the session owns the drawing state, the assets and the grid geometry, and hands a
// backend references to the last two, which outlive it. present() is called at every refresh
// with the frame (the session's own, the same object every time) and its number (counted from
// 1); poll() never blocks; wait() blocks until an
// event comes; finish() is called once at terminal_close. Mouse movement is reported with
// terminal_keys::MOUSE_MOVE_CODE and the new cell.
#pragma once

#include <optional>
#include <string>

#include "terminal/frame_model.hpp"

namespace terminal_core {

struct input_event {
  int code = 0;
  int mouse_x = 0, mouse_y = 0;  // the new cell of a mouse movement
};

class backend {
 public:
  virtual ~backend() = default;

  // The grid geometry changed (and the title, when given).
  virtual void configure(const std::optional<std::string>& title) = 0;
  virtual void present(const frame_model& frame, int frame_number) = 0;
  virtual std::optional<input_event> poll() = 0;
  virtual input_event wait() = 0;
  virtual void finish() = 0;
};

}  // namespace terminal_core
