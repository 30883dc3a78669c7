// The player's input: draining the terminal's queue at the player's turn, the two abilities at
// the cell under the mouse (or their choice on the panel's specials list, which also pages it),
// the mouse-to-view-cell mapping, the keys of the pages, and the one event read per step once
// the player is dead.
#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/fov.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/exploring.hpp"
#include "quota/rules/hooks.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/view/fixed_keys.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/panel_rows.hpp"
#include "terminal/key_codes.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

struct mouse_cell {
  int column;
  int row;
};

mouse_cell read_mouse() { return {terminal_state(TK_MOUSE_X), terminal_state(TK_MOUSE_Y)}; }

bool in_map_area(mouse_cell m, const configuration& c) {
  return m.column >= c.UI_LEFT * c.REL_TILE_WIDTH &&
         m.column < (c.UI_LEFT + c.FOV_WIDTH) * c.REL_TILE_WIDTH &&
         m.row >= c.UI_TOP * c.REL_TILE_HEIGHT &&
         m.row < (c.UI_TOP + c.FOV_HEIGHT) * c.REL_TILE_HEIGHT;
}

// A click on the panel's specials list: the special on the row becomes the chosen ability if it
// can be used (fitted, a passive one is explained instead, and the last row of a paged list
// turns the page). The rows are the ones the panel drew last.
void choose_ability(game_view& view, int mouse_row, bool primary) {
  const panel_rows rows(view.config());
  const auto specials = view.panel_specials();
  const specials_page page = page_of(specials.size(), rows.special_rows, view.mPanelPage);
  const int i = mouse_row - rows.first_special;
  if (i < 0 || i >= rows.special_rows) return;
  if (page.more() && i == rows.special_rows - 1) {
    view.mPanelPage = (page.page + 1) % page.pages;
    return;
  }
  if (static_cast<std::size_t>(i) >= page.shown) return;
  const std::shared_ptr<special>& s = specials[page.first + static_cast<std::size_t>(i)];
  if (s->kind->handler(hook_id::USE_CHECK) == nullptr) {
    if (!rows.fitted) return;
    add_message(view.mGame.mMessages, view.config(), "%s works by itself; it cannot be chosen.",
                s->name.c_str());
    return;
  }
  view.choose(primary, s);
}

}  // namespace

bool game_view::take_turn(const std::shared_ptr<actor>& player) {
  // Whatever input is read may change what the view and the frame show, the mouse included.
  if (!terminal_has_input()) return false;
  mGame.note_change();
  return handle_input(player);
}

void game_view::after_death() { handle_input_after_death(); }

bool game_view::handle_input(const std::shared_ptr<actor>& player) {
  while (terminal_has_input()) {
    if (mGame.mOver) return false;
    const int code = terminal_read_ext(TK_READ_FLAGS);
    if (code == terminal_keys::CLOSE)
      mGame.mOver = true;  // and still looked up: the key map may bind it
    if (mAskingToLeave) {
      answer_to_leave(code);
      continue;
    }
    const int command = config().mKeys.command_for(code);
    if (command != CMD_NONE) mGame.stop_travel(nullptr);
    // A page takes the keys while it is open; opening one costs no turn either.
    if (mOptions.open || (command == CMD_OPTIONS && config().mPresentation.pages)) {
      options_input(code, command);
      continue;
    }
    if (mPage.open != page_kind::none || page_for_command(command) != page_kind::none) {
      page_input(code, command);
      continue;
    }
    if (obey(player, command)) return true;
  }
  return false;
}

bool game_view::obey(const std::shared_ptr<actor>& player, int command) {
  if (command >= CMD_NORTH && command <= CMD_NORTHWEST) {
    event_travel travel(player, command - CMD_NORTH);
    travel.apply(mGame);
    return travel.acted;
  }
  if (command == CMD_REST) return true;
  if (command == CMD_ABILITY1 || command == CMD_ABILITY2)
    return use_ability(player, command == CMD_ABILITY1);
  // The walks take their steps when the scheduler continues the travel.
  if (command == CMD_EXPLORE) explore(mGame);
  if (command == CMD_DESCEND || command == CMD_ASCEND)
    start_doorway_walk(mGame, command == CMD_DESCEND ? 1 : -1);
  if (command == CMD_PICKUP) return pick_up(player);
  if (command == CMD_NEXT_LEFT_CLICK) next_left_click();
  if (command == CMD_ON_SELF) return use_on_self(player);
  if (command == CMD_LEAVE_GAME) ask_to_leave();
  if (command == CMD_AT_NEAREST) return use_at_nearest(player);
  return false;
}

void game_view::handle_input_after_death() {
  const int code = terminal_read_ext(TK_READ_FLAGS);
  if (!config().mPresentation.pages) {
    if (code == terminal_keys::CLOSE) mGame.mOver = true;
    return;
  }
  const int command = config().mKeys.command_for(code);
  if (code == terminal_keys::CLOSE || (code == ESCAPE && mPage.open == page_kind::none))
    mGame.mOver = true;
  else
    page_input(code, command);
}

bool game_view::use_ability(const std::shared_ptr<actor>& player, bool primary) {
  const mouse_cell mouse = read_mouse();
  if (!in_map_area(mouse, config())) {
    choose_ability(*this, mouse.row, primary);
    return false;
  }
  event_activate activation(player, primary ? player->mLeftClick : player->mRightClick);
  if (config().mPresentation.tells_abilities_apart) activation.only = ability(primary);
  activation.target_position = mGame.mMap.mChart->member_or_none(look_target());
  if (!activation.target_position.none)
    activation.target = mGame.mMap.mActors->at(activation.target_position);
  activation.apply(mGame);
  return activation.performed;
}

bool game_view::mouse_in_map() const { return in_map_area(read_mouse(), config()); }

tessel::position<tessel::map_pos> game_view::look_target() const {
  const mouse_cell mouse = read_mouse();
  if (!in_map_area(mouse, config())) return {};
  const configuration& c = config();
  const tessel::vec cell(mouse.column / c.REL_TILE_WIDTH - c.UI_LEFT + c.FOV_SPARE,
                         mouse.row / c.REL_TILE_HEIGHT - c.UI_TOP + c.FOV_SPARE);
  const auto seen = (*mGame.mPlayer->mView)[cell];
  if (!mGame.mMap.mChart->member_or_none(seen).none) return seen;
  return (*mGame.mPlayer->mMemory)[cell];
}

}  // namespace quota
