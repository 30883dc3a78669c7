// quota/view/page_drawing.hpp — drawing a page's text in a box of background tiles above every
// other layer.
//
// A box is given in terminal cells and lies on the tile grid, inside the window; its first row
// holds the title, its last row the footer, and the rows between them the lines from `top` on.
// Title, footer and lines are cut to the box, so nothing is drawn outside it; when the page
// holds more lines than it shows, the footer tells which of them are shown.
#pragma once

#include "quota/data/config.hpp"
#include "quota/view/pages.hpp"

namespace quota {

struct cell_box {
  int column;
  int row;
  int width;
  int height;
};

// The whole window, and the map area.
cell_box window_box(const configuration& c);
cell_box map_box(const configuration& c);

// A box just large enough for the text (within the map area), centred over the map area.
cell_box box_over_map(const page_text& text, const configuration& c);

// Room for text in a box: its lines between title and footer, and the width of a line.
int text_rows(const cell_box& box);
int text_width(const cell_box& box);

// The background is the configuration's page background tile.
void draw_page_text(const page_text& text, int top, const cell_box& box, const configuration& c);

}  // namespace quota
