// The message area: the newest lines of the log, upwards from the row above the map area. One
// message a row, as it stands; or, in the wrapped layout, over the window's whole width (the
// side panel starts under it) with every message wrapped to that width, so that none runs out
// of the window, a wrapped message keeping its rows together, newest at the bottom.
#include "quota/data/config.hpp"
#include "quota/view/formatted.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/view_layers.hpp"
#include "quota/view/wrap_text.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

// The message area's width in cells: from the map's left edge to the window's right edge.
int message_area_width(const configuration& c) {
  return c.WINDOW_WIDTH_CELLS - c.UI_LEFT * c.REL_TILE_WIDTH;
}

}  // namespace

void game_view::draw_messages() {
  // Not cleared here: the frame's terminal_clear has emptied the layer.
  terminal_layer(MESSAGE_LAYER);
  const configuration& c = config();
  const int column = c.UI_LEFT * c.REL_TILE_WIDTH;
  const bool wrapped = c.mPresentation.messages == message_layout::wrapped;
  int row = c.UI_TOP * c.REL_TILE_HEIGHT;
  for (auto line = mGame.mMessages.rbegin(); line != mGame.mMessages.rend() && row > 0; ++line) {
    if (!wrapped) {
      print_formatted(column, --row, "%s", line->c_str());
      continue;
    }
    const std::vector<std::string> rows = wrap_text(*line, message_area_width(c));
    for (auto part = rows.rbegin(); part != rows.rend() && row > 0; ++part)
      print_formatted(column, --row, "%s", part->c_str());
  }
}

}  // namespace quota
