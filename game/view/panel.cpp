// The side panel: the background frame around the map area, where the player stands and looks,
// the shown actor's statistics and its specials with the player's two abilities in colour.
#include "game/data/ability.hpp"
#include "game/data/actor.hpp"
#include "game/rules/effect_kind.hpp"
#include "game/rules/game.hpp"
#include "game/rules/hooks.hpp"
#include "game/shell/config.hpp"
#include "game/shell/formatted.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

constexpr int PANEL_LAYER = 50;
constexpr int PANEL_BACKGROUND = 3000;
// Rows 0 to 6 hold the positions, name and statistics; row 7 stays blank as a gap.
constexpr int FIRST_SPECIAL_ROW = 8;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
// Colours are alpha, red, green, blue: green for both buttons, blue for left, red for right.
constexpr std::uint32_t BOTH_ABILITIES = 0xFF00FF00;
constexpr std::uint32_t LEFT_ABILITY = 0xFF4040FF;
constexpr std::uint32_t RIGHT_ABILITY = 0xFFFF0000;

// Walks the screen in tiles and scales to cells: with REL_TILE_WIDTH 2, tile column 3 starts at
// cell 6. The map rectangle is left out because this layer lies above the map's and would cover
// it.
void draw_background(const configuration& c) {
  const int code = c.tile(PANEL_BACKGROUND);
  for (int i = 0; i < c.SCREEN_HEIGHT_TILES; ++i) {
    for (int j = 0; j < c.SCREEN_WIDTH_TILES; ++j) {
      const bool in_map = j >= c.UI_LEFT && j < c.UI_LEFT + c.FOV_WIDTH && i >= c.UI_TOP &&
                          i < c.UI_TOP + c.FOV_HEIGHT;
      if (!in_map) terminal_put(j * c.REL_TILE_WIDTH, i * c.REL_TILE_HEIGHT, code);
    }
  }
}

// The format must take exactly three ints: x, y and level. The level is cast because variadic
// arguments are not converted to match %d.
void print_position(int column, int row, const char* format, const tessel::map_pos& p) {
  print_formatted(column, row, format, p.cell().x, p.cell().y, static_cast<int>(p.level()));
}

void print_name_line(int column, const actor& shown, const actor& player) {
  const char* name = shown.mStats.name.c_str();
  // The player is recognised by address, so both references must name the same object for the
  // kills or POACHER form to appear.
  if (&shown != &player)
    print_formatted(column, 2, "%s (alert: %d)", name, shown.mAlert);
  else if (shown.mAllegiance == POACHER)
    print_formatted(column, 2, "%s (POACHER)", name);
  else
    print_formatted(column, 2, "%s (kills: %d)", name, player.mKills);
}

void print_statistics(int column, const actor& shown) {
  const auto& s = shown.mStats.stats;
  print_formatted(column, 3, "HP: %d / %d MP: %d / %d", shown.mHealth, s.max_health, shown.mMana,
                  s.max_mana);
  print_formatted(column, 4, "ATT: %d DEF: %d", s.attack, s.defence);
  print_formatted(column, 5, "DAM: %d RES: %d", s.damage, s.resistance);
  // For other actors row 6 stays empty.
  if (shown.mIsPlayer)
    print_formatted(column, 6, "Level: %d CP: %d XP: %d", shown.mLevel, shown.mCP, shown.mXP);
}

// One line of the specials list; the player's usable specials show which button uses them.
void print_special(int column, int row, const special& s, bool player_shown, const actor& shown) {
  const std::string label = s.label();
  const special_identity id = s.identity();
  // A button is named only for the player's own specials whose kind has a USE_CHECK handler; the
  // rest print plainly.
  if (player_shown && s.kind->handler(USE_CHECK) != nullptr) {
    const bool left = id == shown.mLeftClick;
    const bool right = id == shown.mRightClick;
    // Tested before the single buttons, since otherwise a special bound to both would be reported
    // as left only.
    if (left && right) {
      terminal_color(BOTH_ABILITIES);
      print_formatted(column, row, "%s: Left/Right click", label.c_str());
    } else if (left) {
      terminal_color(LEFT_ABILITY);
      print_formatted(column, row, "%s: Left click", label.c_str());
    } else if (right) {
      terminal_color(RIGHT_ABILITY);
      print_formatted(column, row, "%s: Right click", label.c_str());
    } else {
      print_formatted(column, row, "%s", label.c_str());
    }
  } else {
    print_formatted(column, row, "%s", label.c_str());
  }
  // Restores white so that the next special does not inherit this one's colour.
  terminal_color(WHITE);
}

}  // namespace

// Describes the player unless the mouse is over the map and the looked-at position holds an actor,
// which then takes the player's place in the name, statistics and specials.
void game::draw_panel() {
  const configuration& c = config();
  terminal_layer(PANEL_LAYER);
  terminal_clear_area(0, 0, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS);
  draw_background(c);

  // Text starts at the first cell right of the map: with UI_LEFT 1, FOV_WIDTH 20 and
  // REL_TILE_WIDTH 2, that is column 42.
  const int column = (c.UI_LEFT + c.FOV_WIDTH) * c.REL_TILE_WIDTH;
  if (auto here = mMap.mChart->member_or_none(mPlayer->mPosition); !here.none)
    print_position(column, 0, "Location: %d,%d, level %d", here.value());

  std::shared_ptr<actor> shown = mPlayer;
  if (mouse_in_map()) {
    if (auto target = mMap.mChart->member_or_none(look_target()); !target.none) {
      print_position(column, 1, "Looking: %d,%d, level %d", target.value());
      // With nobody there, row 1 still gives the position while the rows below keep showing the
      // player.
      if (std::shared_ptr<actor> there = mMap.mActors->at(target)) shown = there;
    }
  }
  print_name_line(column, *shown, *mPlayer);
  print_statistics(column, *shown);

  // By reference: printing changes no record, and copies would touch every reference count.
  const auto& specials = shown->mStats.specials;
  // Compared by pointer, so button labels disappear while another actor is shown.
  const bool player_shown = shown == mPlayer;
  for (std::size_t i = 0; i < specials.size(); ++i)
    print_special(column, FIRST_SPECIAL_ROW + static_cast<int>(i), *specials[i], player_shown,
                  *shown);
}

}  // namespace quota
