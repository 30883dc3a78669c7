// The side panel of a game on the two-room dungeon: the player's lines, the ability colours,
// and the actor under the mouse, in view or only remembered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "played_game.hpp"
#include "quota/data/ability.hpp"
#include "quota/data/config.hpp"
#include "quota/view/view_layers.hpp"
#include "terminal/terminal.hpp"

namespace quota_test {
namespace {

constexpr int COLUMN = 42;  // (UI_LEFT + FOV_WIDTH) × REL_TILE_WIDTH
constexpr int TOP = 3;      // under the message area: UI_TOP × REL_TILE_HEIGHT
// Rows run on from TOP, one enumerator per screen row: LOCATION is 3, NAME 6, HEALTH 7, LEVEL 10,
// GAP 11 and SPECIALS 12. A line added to the panel needs its name at the same place here, or the
// rows after it are read one off.
enum { LOCATION = TOP, LOOKING, ITEMS, NAME, HEALTH, ATTACK, DAMAGE, LEVEL, GAP, SPECIALS };

// Builds the expected text from the actor's own numbers, with a bar wherever the panel starts a
// new row. It must join its parts exactly as panel_stat_lines does, since the tests compare the
// two strings whole.
std::string stat_lines(const quota::actor& a) {
  const quota::stats& s = a.mStats.stats;
  return "HP: " + std::to_string(a.mHealth) + " / " + std::to_string(s.max_health) +
         " MP: " + std::to_string(a.mMana) + " / " + std::to_string(s.max_mana) +
         "|ATT: " + std::to_string(s.attack) + " DEF: " + std::to_string(s.defence) +
         "|DAM: " + std::to_string(s.damage) + " RES: " + std::to_string(s.resistance);
}

// A row with nothing printed reads as empty text, so a missing line shows up as two bars together
// or a bar at an end.
std::string panel_stat_lines(const frame& f) {
  return printed_at(f, COLUMN, HEALTH) + "|" + printed_at(f, COLUMN, ATTACK) + "|" +
         printed_at(f, COLUMN, DAMAGE);
}

// The specials rows from row SPECIALS on, as "colour text".
std::vector<std::string> specials_rows(const frame& f) {
  std::vector<std::string> rows;
  // Has no upper bound: the first row without printed text ends the list, so a blank row among the
  // specials would hide those below it. Background tiles share the layer and are passed over by
  // the test on put.
  for (int row = SPECIALS;; ++row) {
    auto line = std::find_if(f.begin(), f.end(), [&](const frame_item& item) {
      return !item.put && item.layer == quota::PANEL_LAYER && item.x == COLUMN && item.y == row;
    });
    if (line == f.end()) return rows;
    // Eight hex digits, a space and the terminator take 10 of the 16 bytes. The digits are lower
    // case and zero-padded, as the expected strings must be.
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08x ", line->colour);
    rows.push_back(colour + line->text);
  }
}

// The index in the actor's list is also the offset from row SPECIALS as long as the panel keeps
// the list's order. An absent name gives -1, which must be ruled out before the cast to an
// unsigned index.
int row_of(const quota::actor& a, const std::string& name) {
  const auto& list = a.mStats.specials;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->name == name) return static_cast<int>(i);
  return -1;
}

TEST(Panel, ShowsWhereThePlayerStandsItsStatisticsAndItsKillCountOrPoaching) {
  for (const quota::allegiance side :
       {quota::allegiance::LICENSED_WIZARD, quota::allegiance::POACHER}) {
    played_game game("");
    game.clear_level_and_place_player(5, 7);
    // The kill count is 3 for both sides, so the poacher's case also proves that its notice
    // replaces the count.
    game.player().mKills = 3;
    game.player().mAllegiance = side;
    game.view().draw_frame();
    game.finish();
    const frame last = game.dumped("last");
    // Exactly 24 cells, the panel's whole width; with "dungeon level 0" the line would take 30.
    EXPECT_EQ(printed_at(last, COLUMN, LOCATION), "Location: 5,7, dungeon 0");
    EXPECT_EQ(printed_at(last, COLUMN, LOOKING), "");  // the mouse is not over the map
    EXPECT_EQ(printed_at(last, COLUMN, NAME), side == quota::allegiance::POACHER
                                                  ? "POACHER (licence broken)"
                                                  : "Wizard (kills: 3 / 20)");
    EXPECT_EQ(panel_stat_lines(last), stat_lines(game.player()));
    EXPECT_EQ(printed_at(last, COLUMN, LEVEL), "Char. lvl 0 CP: 30 XP: 0");
    EXPECT_EQ(printed_at(last, COLUMN, GAP), "");
    // Leaves only the background tiles: everything on the panel's layer less the texts printed
    // there.
    const std::size_t background = on_layer(last, quota::PANEL_LAYER).size() -
                                   static_cast<std::size_t>(std::count_if(
                                       last.begin(), last.end(), [](const frame_item& item) {
                                         return !item.put && item.layer == quota::PANEL_LAYER;
                                       }));
    const quota::configuration& c = game.config();  // every tile outside the map area
    EXPECT_EQ(background, static_cast<std::size_t>(c.SCREEN_WIDTH_TILES * c.SCREEN_HEIGHT_TILES -
                                                   c.FOV_WIDTH * c.FOV_HEIGHT));
  }
}

TEST(Panel, NamesTheDungeonsLevelAndTheCharactersApartInTheWordsThatFit) {
  struct case_t {
    int right;  // UI_RIGHT: the panel is 2 × UI_RIGHT cells wide
    const char* location;
    const char* level;
  };
  // Each width sits at or near a limit. With 34 cells the longest level line fits exactly, with 30
  // the "Char. level:" form does, and with 28 only the 27 cells of "Char. lvl" remain possible.
  // The location needs 31 cells for "dungeon level 1", so it is shortened already at 30.
  const case_t cases[] = {
      {17, "Location: 15,7, dungeon level 1", "Character level: 2 CP: 60 XP: 2000"},
      {15, "Location: 15,7, dungeon 1", "Char. level: 2 CP: 60 XP: 2000"},
      {14, "Location: 15,7, dungeon 1", "Char. lvl 2 CP: 60 XP: 2000"},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(test.right);
    played_game game("", 11, "{\"UI_RIGHT\": " + std::to_string(test.right) + "}");
    game.clear_level_and_place_player(5, 7);
    // Must follow the clearing, which puts the player on level 0. Dungeon level 1 and character
    // level 2 differ, so neither line can pass by showing the other's number.
    game.g().mMap.mActors->move(game.g().mPlayer, cell(15, 7, 1));
    game.player().mLevel = 2;
    game.player().mCP = 60;
    game.player().mXP = 2000;
    game.view().draw_frame();
    game.finish();
    const frame last = game.dumped("last");
    EXPECT_EQ(printed_at(last, COLUMN, LOCATION), test.location);
    EXPECT_EQ(printed_at(last, COLUMN, LEVEL), test.level);
  }
}

TEST(Panel, ColoursTheTwoAbilitiesAmongTheSpecials) {
  enum { PICK_UP, MISSILE };
  struct case_t {
    int left, right;
    const char* pick_up_row;
    const char* missile_row;
  };
  // The missile's label takes 18 cells. Adding ": Left" makes exactly 24, but ": Right" makes 25,
  // so the right button shrinks to " R". "Pick Up: Left/Right" fits in 19 cells, while a further "
  // click" would make 25. The colour tells left, right, both and neither apart.
  const case_t cases[] = {
      // The panel is 24 cells wide: "Missile: 9 / 9 (3)" keeps a word or a letter for its button.
      {PICK_UP, MISSILE, "ff6a8cff %s: Left click", "ffff4040 %s R"},
      {PICK_UP, PICK_UP, "ff00ff00 %s: Left/Right", "ffffffff %s"},
      {MISSILE, PICK_UP, "ffff4040 %s: Right click", "ff6a8cff %s: Left"},
      {MISSILE, MISSILE, "ffffffff %s", "ff00ff00 %s L/R"},
  };
  for (const case_t& test : cases) {
    played_game game("");
    game.clear_level_and_place_player(5, 7);
    quota::actor& player = game.player();
    const int rows[] = {row_of(player, "Pick Up"), row_of(player, "Missile")};
    ASSERT_GE(rows[PICK_UP], 0);
    ASSERT_GE(rows[MISSILE], 0);
    const auto& specials = player.mStats.specials;
    const auto special_at = [&](int which) -> const quota::special& {
      return *specials[static_cast<std::size_t>(rows[which])];
    };
    // A click is bound by the special's source and index, not by its name or its place in the
    // list.
    player.mLeftClick = {special_at(test.left).source, special_at(test.left).index};
    player.mRightClick = {special_at(test.right).source, special_at(test.right).index};
    game.view().draw_frame();
    game.finish();

    const std::vector<std::string> shown = specials_rows(game.dumped("last"));
    // Stops here on a wrong number of rows, because the checks below index shown by positions in
    // the actor's list.
    ASSERT_EQ(shown.size(), specials.size());
    const auto expect_row = [&](int which, const char* form) {
      char line[128];
      std::snprintf(line, sizeof line, form, special_at(which).label().c_str());
      EXPECT_EQ(shown[static_cast<std::size_t>(rows[which])], line);
    };
    expect_row(PICK_UP, test.pick_up_row);
    expect_row(MISSILE, test.missile_row);
    // Strike keeps a colour of its own whichever buttons the other two have.
    EXPECT_EQ(shown[static_cast<std::size_t>(row_of(player, "Strike"))], "ff8a8a8a Strike");
  }
}

TEST(Panel, ShowsTheActorUnderTheMouseInViewOrOnlyRemembered) {
  for (bool in_view : {true, false}) {
    SCOPED_TRACE(in_view ? "in view" : "remembered");
    // The kobold stands two cells east of the player: view cell (14, 9).
    const auto [column, row] = played_game::mouse_over(tessel::vec(14, 9));
    played_game game("MOUSE " + std::to_string(column) + " " + std::to_string(row) + "\n");
    game.clear_level_and_place_player(5, 7);
    auto kobold = game.add_monster("KOBOLD", 7, 7);
    kobold->mAlert = 7;
    // Makes the kobold a memory only: its cell goes into the player's memory and the view's entry
    // is emptied. The actor itself stays on the map at 7,7, so its details can still be found.
    if (!in_view) {
      (*game.player().mMemory)[tessel::vec(14, 9)] = cell(7, 7);
      (*game.player().mView)[tessel::vec(14, 9)] = {};
    }
    // Takes the script's mouse event off the queue. Drawing before this read would leave the
    // LOOKING row without a target.
    terminal_read();  // the mouse moves over the kobold
    game.view().draw_frame();
    game.finish();

    const frame last = game.dumped("last");
    EXPECT_EQ(printed_at(last, COLUMN, LOCATION), "Location: 5,7, dungeon 0");
    EXPECT_EQ(printed_at(last, COLUMN, LOOKING), "Looking: 7,7, dungeon 0");
    EXPECT_EQ(printed_at(last, COLUMN, NAME), "Kobold (alert: 7)");
    EXPECT_EQ(panel_stat_lines(last), stat_lines(*kobold));
    // A monster gets no character level line, though its name, statistics and specials replace the
    // player's.
    EXPECT_EQ(printed_at(last, COLUMN, LEVEL), "");
    std::vector<std::string> expected;
    for (const auto& s : kobold->mStats.specials) expected.push_back("ffffffff " + s->label());
    EXPECT_EQ(specials_rows(last), expected);
    // Searches the actor layer for the kobold's tile. The level was cleared first, so no other
    // kobold there can supply it.
    const bool drawn = !std::none_of(last.begin(), last.end(), [&](const frame_item& item) {
      return item.layer == quota::ACTOR_LAYER &&
             item.code == static_cast<unsigned>(kobold->mBase.tile);
    });
    // The panel describes the kobold in both cases, but the map draws it only while it is in view.
    EXPECT_EQ(drawn, in_view);
  }
}

}  // namespace
}  // namespace quota_test
