// The game's pages: what the open page shows, what keys do to it, and drawing it (or, once the
// player is dead and no page is open, the death summary) over the map.
#include "game/data/actor.hpp"
#include "game/rules/game.hpp"
#include "game/shell/config.hpp"
#include "game/view/page_drawing.hpp"

namespace quota {

namespace {

page_size size_of(const page_text& text) {
  return {static_cast<int>(text.lines.size()), text_rows(window_box())};
}

}  // namespace

page_text game::page_content() const {
  const key_map& keys = config().mKeys;
  const int width = text_width(window_box());
  switch (mPage.open) {
    case page_kind::help: return help_page(keys, width);
    case page_kind::messages: return history_page(mMessages, keys, width);
    case page_kind::inventory: return inventory_page(*mPlayer, keys, width);
    case page_kind::none: break;
  }
  return {};
}

void game::page_input(int code, int command) {
  if (mPage.open == page_kind::none) {
    const page_kind opened = page_for_command(command);
    if (opened == page_kind::none) return;
    mPage.open = opened;  // so that page_content gives the new page's text
    open_page(mPage, opened, size_of(page_content()));
    return;
  }
  page_key(mPage, code, command, size_of(page_content()));
}

void game::draw_page() {
  if (mPage.open != page_kind::none) {
    draw_page_text(page_content(), mPage.top, window_box());
  } else if (!mPlayer->mAlive) {
    const configuration& c = config();
    const page_text summary = death_summary(*mPlayer, mRound, c.mKeys,
                                            c.FOV_WIDTH * c.REL_TILE_WIDTH - 2);
    draw_page_text(summary, 0, box_over_map(summary));
  }
}

}  // namespace quota
