/*
 * Turns the configuration into the rows of the side panel and fits the specials list to them. The
 * list can be put in its kept order, given names that differ, and split into pages, and each text
 * cut to the width. Nothing is remembered here: the caller holds the order and the page number and
 * passes them in again.
 */
#include "quota/view/panel_rows.hpp"

#include <algorithm>
#include <limits>

#include "quota/data/config.hpp"
#include "quota/view/wrap_text.hpp"

namespace quota {

// first_special calls row(), which reads fitted and top, so both must stay declared before it.
// With fixed rows it comes to 0 + 9 - 1 = 8.
panel_rows::panel_rows(const configuration& c)
    : fitted(c.mPresentation.panel == panel_layout::fitted),
      column((c.UI_LEFT + c.FOV_WIDTH) * c.REL_TILE_WIDTH),
      width(std::max(1, c.WINDOW_WIDTH_CELLS - column)),
      top(fitted ? c.UI_TOP * c.REL_TILE_HEIGHT : 0), first_special(row(FIRST_SPECIAL_LINE)),
      special_rows(fitted ? std::max(1, c.WINDOW_HEIGHT_CELLS - first_special)
                          : std::numeric_limits<int>::max()) {}

std::vector<std::shared_ptr<special>> in_kept_order(
    panel_order& order, const std::vector<std::shared_ptr<special>>& list) {
  std::vector<bool> taken(list.size(), false);
  std::vector<std::shared_ptr<special>> result;
  const auto take = [&](const special* wanted) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (taken[i] || list[i].get() != wanted) continue;
      taken[i] = true;
      result.push_back(list[i]);
      return;
    }
  };
  // A special that no longer lives cannot be in the list: its row goes.
  for (const std::weak_ptr<special>& kept : order) {
    if (const std::shared_ptr<special> alive = kept.lock()) take(alive.get());
  }
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!taken[i]) take(list[i].get());
  // Replaced only now, because the loop above still reads the old order.
  order.assign(result.begin(), result.end());
  return result;
}

std::string name_apart(const std::vector<std::shared_ptr<special>>& list, const special& s) {
  int same = 0;
  int place = 0;
  for (const std::shared_ptr<special>& other : list) {
    if (other->name != s.name) continue;
    ++same;
    if (other.get() == &s) place = same;
  }
  return same < 2 || place == 0 ? s.name : s.name + " #" + std::to_string(place);
}

std::string label_apart(const std::vector<std::shared_ptr<special>>& list, const special& s) {
  // Relies on the label beginning with the name: that many characters are dropped and the rest is
  // kept.
  return name_apart(list, s) + s.label().substr(s.name.size());
}

specials_page page_of(std::size_t count, int rows, int page) {
  specials_page p;
  const auto room = static_cast<std::size_t>(std::max(rows, 1));
  if (count <= room || room < 2) {
    p.shown = std::min(count, room);
    return p;
  }
  const std::size_t per_page = room - 1;  // the last row offers the next page
  // Rounded up: 10 specials in 4 rows give 3 a page and (10 + 2) / 3 = 4 pages, the last with one
  // special.
  p.pages = static_cast<int>((count + per_page - 1) / per_page);
  p.page = std::clamp(page, 0, p.pages - 1);
  p.first = static_cast<std::size_t>(p.page) * per_page;
  p.shown = std::min(per_page, count - p.first);
  return p;
}

std::string fit_text(const std::string& text, int width) {
  const std::vector<std::string> rows = wrap_text(text, width);
  if (rows.size() < 2) return rows.empty() ? std::string() : rows.front();
  // Cut anywhere rather than at a blank, one cell short to leave room for the mark.
  const std::vector<std::string> cut = wrap_text(text, std::max(1, width - 1));
  // A single cell cannot hold both a character and the mark, so the mark is left out.
  return width < 2 ? cut.front() : cut.front() + "\xE2\x80\xA6";
}

}  // namespace quota
