// quota/view/panel_rows.hpp — where the side panel puts its lines, shared by the drawing and by
// the clicks on the panel, so that a row means the same to both.
//
// Two layouts, as the presentation chooses. With fixed rows the panel uses the window's rows 0
// to 6 and lists the shown actor's specials in list order from row 8 on, as many as there are.
// Fitted, it starts under the message area (which spans the whole window width), has a line
// for the items at the cell and runs to the window's bottom; its specials list keeps each of
// the player's specials on the row it first got: specials that appear later are added at the
// end, and a lost one leaves the list. A special is told apart by its object, not by its
// identity, which the items of one slot share. When the list is longer than the rows left, the
// last row offers the next page.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "quota/data/ability.hpp"

namespace quota {

class configuration;

// Lines of the panel, counted from its top row in the fitted layout.
enum panel_line {
  LOCATION_LINE,
  LOOKING_LINE,
  ITEMS_LINE,
  NAME_LINE,
  HEALTH_LINE,
  ATTACK_LINE,
  DAMAGE_LINE,
  LEVEL_LINE,
  FIRST_SPECIAL_LINE = LEVEL_LINE + 2
};

struct panel_rows {
  explicit panel_rows(const configuration& c);

  bool fitted;  // the fitted layout; else fixed rows
  int column;   // the first cell right of the map area
  int width;    // cells from there to the window's right edge, at least 1
  int top;      // the row of the location line
  int first_special;
  // Fitted: rows from first_special to the window's bottom, at least 1; with fixed rows the
  // list has no end.
  int special_rows;

  // The row of a line (location, looking, items, name, ...); fixed rows have no items line,
  // so the lines after it move up one.
  int row(int line) const { return top + line - (!fitted && line > ITEMS_LINE ? 1 : 0); }
  bool has(int line) const { return fitted || line != ITEMS_LINE; }
};

// The kept order of rows: the specials shown, first row first.
using panel_order = std::vector<std::weak_ptr<special>>;

// The list's specials in their kept order: `order` is updated (new specials appended, vanished
// ones dropped), and the specials are returned in its order.
std::vector<std::shared_ptr<special>> in_kept_order(
    panel_order& order, const std::vector<std::shared_ptr<special>>& list);

// The special's name as the panel tells it apart: with " #n" when other specials of the list
// share its name, n counting them in list order from 1; `label_apart` is its label so named.
std::string name_apart(const std::vector<std::shared_ptr<special>>& list, const special& s);
std::string label_apart(const std::vector<std::shared_ptr<special>>& list, const special& s);

// One page of a specials list of `count` entries in `rows` rows.
struct specials_page {
  std::size_t first = 0;  // index of the first special shown
  std::size_t shown = 0;  // how many are shown
  int page = 0;           // clamped into [0, pages)
  int pages = 1;
  bool more() const { return pages > 1; }  // the last row then offers the next page
};
specials_page page_of(std::size_t count, int rows, int page);

// The text cut to `width` code points (colour tags take none), ending in "…" when it was cut.
std::string fit_text(const std::string& text, int width);

}  // namespace quota
