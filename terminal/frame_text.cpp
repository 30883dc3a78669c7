/*
 * Writes a frame as lines of text, one per item, skipping empty layers so that a mostly empty
 * frame stays short.
 */
#include "terminal/frame_text.hpp"

#include <cstdio>

namespace terminal_core {

namespace {

void append_item(std::string& out, const frame_model& frame, int layer, const drawn_item& item) {
  // Holds only the fixed-format part of a line; a put line with the widest numbers takes 74
  // characters.
  char line[128];
  if (item.what == drawn_item::kind::put) {
    std::snprintf(line, sizeof line, "put %d %d %d %d 0x%04x 0x%08x\n", item.x, item.y, item.dx,
                  item.dy, static_cast<unsigned>(item.code), static_cast<unsigned>(item.color));
    out += line;
  } else {
    std::snprintf(line, sizeof line, "print %d %d 0x%08x ", item.x, item.y,
                  static_cast<unsigned>(item.color));
    out += line;
    // Appended straight to the output because a print's text has no length limit and would be cut
    // off in the buffer.
    out += frame.text(layer, item);
    out += '\n';
  }
}

}  // namespace

std::string frame_to_text(const frame_model& frame, int frame_number) {
  std::string out = "frame " + std::to_string(frame_number) + "\n";
  for (int layer = 0; layer < frame_model::LAYER_COUNT; ++layer) {
    const auto& items = frame.layer(layer);
    if (items.empty()) continue;
    out += "layer " + std::to_string(layer) + "\n";
    for (const drawn_item& item : items) append_item(out, frame, layer, item);
  }
  return out;
}

}  // namespace terminal_core
