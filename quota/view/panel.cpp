// The side panel: the background frame around the map area, where the player stands and looks,
// the shown actor's statistics and its specials with the player's two abilities in colour.
// Rows come from panel_rows; in the fitted layout every line is cut to the panel's width, the
// items at the cell have a line, the kills count against the licence, passive specials are
// grey and a long list pages.
#include <algorithm>
#include <string>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/hooks.hpp"
#include "quota/rules/licence.hpp"
#include "quota/view/formatted.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/panel_colours.hpp"
#include "quota/view/panel_rows.hpp"
#include "quota/view/view_layers.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

void draw_background(const configuration& c) {
  const int code = c.tile(BACKGROUND_TILE);
  for (int i = 0; i < c.SCREEN_HEIGHT_TILES; ++i) {
    for (int j = 0; j < c.SCREEN_WIDTH_TILES; ++j) {
      const bool in_map = j >= c.UI_LEFT && j < c.UI_LEFT + c.FOV_WIDTH && i >= c.UI_TOP &&
                          i < c.UI_TOP + c.FOV_HEIGHT;
      if (!in_map) terminal_put(j * c.REL_TILE_WIDTH, i * c.REL_TILE_HEIGHT, code);
    }
  }
}

class panel_printer {
 public:
  explicit panel_printer(const panel_rows& rows) : mRows(rows) {}

  void line(int row, const std::string& text) const {
    print_formatted(mRows.column, row, "%s",
                    (mRows.fitted ? fit_text(text, mRows.width) : text).c_str());
  }
  // The first of the texts that fits, or the last one cut to fit; unfitted, the first.
  void first_fitting(int row, std::initializer_list<std::string> texts) const {
    if (!mRows.fitted) return line(row, *texts.begin());
    for (const std::string& text : texts) {
      if (fit_text(text, mRows.width) == text) return line(row, text);
    }
    line(row, *(texts.end() - 1));
  }
  const panel_rows& rows() const { return mRows; }

 private:
  const panel_rows& mRows;
};

// "Location: 12,7, level 0"; fitted, the level is named the dungeon's where that fits, so that
// it is not read as the wizard's own level.
void print_position(const panel_printer& out, int row, const char* what, const tessel::map_pos& p) {
  const std::string cell =
      std::string(what) + std::to_string(p.cell().x) + "," + std::to_string(p.cell().y) + ", ";
  const std::string level = std::to_string(p.level());
  if (!out.rows().fitted) return out.line(row, cell + "level " + level);
  out.first_fitting(
      row, {cell + "dungeon level " + level, cell + "dungeon " + level, cell + "level " + level});
}

// "Here: Spark Ring, Sandals" for the items lying at the cell, as many names as fit the width
// and a count of the others ("Here: Spark Ring +1"); "" when there are none.
std::string items_text(const game& g, const tessel::position<tessel::map_pos>& at, int width) {
  if (!g.mMap.contains(at)) return "";
  std::vector<std::string> names;
  for (const auto& thing : g.mMap.mItems->pile(at)) names.push_back(thing->mTemplate->name);
  if (names.empty()) return "";
  std::string text = "Here: " + names.front();
  const auto fits = [width](const std::string& t) { return fit_text(t, width) == t; };
  for (std::size_t i = 1; i < names.size(); ++i) {
    const std::string longer = text + ", " + names[i];
    const std::size_t after = names.size() - i - 1;
    if (!fits(after == 0 ? longer : longer + " +" + std::to_string(after)))
      return text + " +" + std::to_string(names.size() - i);
    text = longer;
  }
  return text;
}

// "down to level 2" for a doorway, told from the player's level; "" for other cells.
std::string doorway_text(const game& g, const tessel::position<tessel::map_pos>& at) {
  const game_map::doorway* door = g.mMap.doorway_at(at);
  if (!door) return "";
  const unsigned level = g.mPlayer->mPosition.none ? 0 : g.mPlayer->mPosition.level();
  const unsigned upper = std::min(door->west_level, door->east_level);
  const unsigned lower = std::max(door->west_level, door->east_level);
  if (level >= lower) return "up to level " + std::to_string(upper);
  return "down to level " + std::to_string(lower);
}

// The name line. Fitted, the dragon is called so, and the player's kills are counted against
// the licence (the first wording that fits), or the broken licence is named.
void print_name(const panel_printer& out, const actor& shown, const game& g) {
  const int row = out.rows().row(NAME_LINE);
  const std::string& name = shown.mStats.name;
  const bool fitted = out.rows().fitted;
  if (&shown != g.mPlayer.get()) {
    const std::string alert = " (alert: " + std::to_string(shown.mAlert) + ")";
    if (fitted && &shown == g.mBoss.get())
      return out.first_fitting(row, {name + ", the dragon" + alert, name + " the dragon" + alert,
                                     "Dragon " + name + alert});
    return out.line(row, name + alert);
  }
  if (shown.mAllegiance == allegiance::POACHER) {
    if (!fitted) return out.line(row, name + " (POACHER)");
    return out.first_fitting(row, {name + " (POACHER: licence broken)", "POACHER (licence broken)",
                                   name + " (POACHER)"});
  }
  const std::string kills = std::to_string(shown.mKills);
  if (!fitted) return out.line(row, name + " (kills: " + kills + ")");
  const std::string count = kills + " / " + std::to_string(KILL_QUOTA);
  out.first_fitting(row, {name + " (registered kills: " + count + ")",
                          name + " (kills: " + count + ")", name + " " + count});
}

void print_statistics(const panel_printer& out, const actor& shown) {
  const auto& s = shown.mStats.stats;
  const auto n = [](int v) { return std::to_string(v); };
  const panel_rows& r = out.rows();
  out.line(r.row(HEALTH_LINE), "HP: " + n(shown.mHealth) + " / " + n(s.max_health) +
                                   " MP: " + n(shown.mMana) + " / " + n(s.max_mana));
  out.line(r.row(ATTACK_LINE), "ATT: " + n(s.attack) + " DEF: " + n(s.defence));
  out.line(r.row(DAMAGE_LINE), "DAM: " + n(s.damage) + " RES: " + n(s.resistance));
  if (!shown.mIsPlayer) return;
  const std::string points = " CP: " + n(shown.mCP) + " XP: " + n(shown.mXP);
  // Fitted, the level is named the character's, apart from the dungeon's.
  if (!r.fitted) return out.line(r.row(LEVEL_LINE), "Level: " + n(shown.mLevel) + points);
  out.first_fitting(r.row(LEVEL_LINE), {"Character level: " + n(shown.mLevel) + points,
                                        "Char. level: " + n(shown.mLevel) + points,
                                        "Char. lvl " + n(shown.mLevel) + points});
}

// Which of the player's buttons a special of the list is marked for.
struct button_marks {
  bool left = false;
  bool right = false;
};

// One line of the specials list: the player's usable specials show which button uses them
// (fitted, shorter words when the full ones do not fit, and the player's passive ones dimmed).
void print_special(const panel_printer& out, int row, const special& s, const std::string& label,
                   bool player_shown, button_marks marks) {
  const bool fitted = out.rows().fitted;
  const bool usable = s.kind->handler(hook_id::USE_CHECK) != nullptr;
  if (player_shown && usable) {
    if (marks.left && marks.right) {
      terminal_color(BOTH_ABILITIES);
      out.first_fitting(row,
                        {label + ": Left/Right click", label + ": Left/Right", label + " L/R"});
    } else if (marks.left) {
      terminal_color(fitted ? LEFT_ABILITY : STATED_LEFT_ABILITY);
      out.first_fitting(row, {label + ": Left click", label + ": Left", label + " L"});
    } else if (marks.right) {
      terminal_color(fitted ? RIGHT_ABILITY : STATED_RIGHT_ABILITY);
      out.first_fitting(row, {label + ": Right click", label + ": Right", label + " R"});
    } else {
      out.line(row, label);
    }
  } else {
    if (player_shown && fitted) terminal_color(PASSIVE);
    out.line(row, label);
  }
  terminal_color(WHITE);
}

}  // namespace

void game_view::draw_panel() {
  const configuration& c = config();
  terminal_layer(PANEL_LAYER);
  terminal_clear_area(0, 0, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS);
  draw_background(c);

  const panel_rows rows(c);
  const panel_printer out(rows);
  if (auto here = mGame.mMap.mChart->member_or_none(mGame.mPlayer->mPosition); !here.none)
    print_position(out, rows.row(LOCATION_LINE), "Location: ", here.value());

  std::shared_ptr<actor> shown = mGame.mPlayer;
  tessel::position<tessel::map_pos> looked_at = mGame.mPlayer->mPosition;
  if (mouse_in_map()) {
    looked_at = mGame.mMap.mChart->member_or_none(look_target());
    if (!looked_at.none) {
      print_position(out, rows.row(LOOKING_LINE), "Looking: ", looked_at.value());
      if (std::shared_ptr<actor> there = mGame.mMap.mActors->at(looked_at)) shown = there;
    }
  }
  if (rows.has(ITEMS_LINE)) {
    const std::string items = items_text(mGame, looked_at, rows.width);
    if (const std::string door = doorway_text(mGame, looked_at); !door.empty()) {
      // The items after the doorway, without their own "Here: ".
      const std::string also =
          items.empty() ? "" : "; " + items.substr(std::string("Here: ").size());
      out.first_fitting(rows.row(ITEMS_LINE),
                        {"Here: a doorway " + door + also, "Doorway " + door + also, door + also});
    } else if (!items.empty()) {
      out.line(rows.row(ITEMS_LINE), items);
    }
  }
  print_name(out, *shown, mGame);
  print_statistics(out, *shown);

  const bool player_shown = shown == mGame.mPlayer;
  const auto specials = player_shown ? panel_specials() : shown->mStats.specials;
  // Told apart, each button marks the one special it uses; else every special of its identity.
  const bool apart = player_shown && c.mPresentation.tells_abilities_apart;
  const std::shared_ptr<special> left = apart ? ability(true) : nullptr;
  const std::shared_ptr<special> right = apart ? ability(false) : nullptr;
  const auto marks_of = [&](const std::shared_ptr<special>& s) {
    if (apart) return button_marks{s == left, s == right};
    return button_marks{s->identity() == shown->mLeftClick, s->identity() == shown->mRightClick};
  };
  const specials_page page =
      page_of(specials.size(), rows.special_rows, player_shown ? mPanelPage : 0);
  if (player_shown) mPanelPage = page.page;
  for (std::size_t i = 0; i < page.shown; ++i) {
    const std::shared_ptr<special>& s = specials[page.first + i];
    print_special(out, rows.first_special + static_cast<int>(i), *s,
                  apart ? label_apart(specials, *s) : s->label(), player_shown, marks_of(s));
  }
  if (page.more()) {
    terminal_color(PASSIVE);
    out.line(
        rows.first_special + rows.special_rows - 1,
        "-- more (" + std::to_string(page.page + 1) + "/" + std::to_string(page.pages) + ") --");
    terminal_color(WHITE);
  }
}

}  // namespace quota
