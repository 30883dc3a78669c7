// The game's pages: what the open page shows, what keys do to it, and drawing it (or, once the
// player is dead and no page is open, the death summary) over the map.
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/page_drawing.hpp"

namespace quota {

namespace {

// The text of a page of the whole window.
page_text page_content(const game& g, page_kind kind) {
  const key_map& keys = g.config().mKeys;
  const int width = text_width(window_box(g.config()));
  switch (kind) {
    case page_kind::help: return help_page(keys, width);
    case page_kind::help_panel: return panel_help_page(keys, width);
    case page_kind::messages: return history_page(g.mMessages, keys, width);
    case page_kind::inventory: return inventory_page(*g.mPlayer, keys, width);
    case page_kind::none: break;
  }
  return {};
}

page_size size_of(const game& g, page_kind kind) {
  return {static_cast<int>(page_content(g, kind).lines.size()), text_rows(window_box(g.config()))};
}

}  // namespace

void game_view::page_input(int code, int command) {
  if (mPage.open != page_kind::none) {
    page_key(mPage, code, command, size_of(mGame, mPage.open));
  } else if (const page_kind opened = page_for_command(command); opened != page_kind::none) {
    open_page(mPage, opened, size_of(mGame, opened));
  }
}

void game_view::draw_page() {
  if (mOptions.open) {
    const page_text text = options_text(mOptions, config().mKeys, text_width(window_box(config())));
    draw_page_text(text, mOptions.top, window_box(config()), config());
  } else if (mPage.open != page_kind::none) {
    draw_page_text(page_content(mGame, mPage.open), mPage.top, window_box(config()), config());
  } else if (!mGame.mPlayer->mAlive && config().mPresentation.pages) {
    const page_text summary =
        death_summary(*mGame.mPlayer, mGame.mBoss && !mGame.mBoss->mAlive, mGame.mRound,
                      config().mKeys, text_width(map_box(config())));
    draw_page_text(summary, 0, box_over_map(summary, config()), config());
  }
}

}  // namespace quota
