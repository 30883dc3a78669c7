// The plain view and the extended one, case by case: every case runs once with EXTENDED_UI
// absent and once with it true, on the same game and the same input; only what the player is
// then shown and told differs.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "played_game.hpp"
#include "quota/data/ability.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/shell/title_screen.hpp"
#include "quota/view/panel_rows.hpp"
#include "quota/view/view_layers.hpp"
#include "tests/support/config_fixture.hpp"
#include "tests/support/content_fixture.hpp"

namespace quota_test {
namespace {

using quota::actor;
using tessel::vec;

// The switch as a change of the configuration: absent, or true.
std::string view_switch(bool extended) {
  return extended ? R"({"EXTENDED_UI": true})" : R"({"EXTENDED_UI": null})";
}

// The newest line of the log.
std::string newest(played_game& game) { return game.g().mMessages.back(); }

// The first line of the log that contains `part`, or "(none)".
std::string line_with(played_game& game, const std::string& part) {
  for (const std::string& line : game.g().mMessages)
    if (line.find(part) != std::string::npos) return line;
  return "(none)";
}

std::string yes_no(bool value) { return value ? "yes" : "no"; }

// The text with every run of digits as one "#".
std::string numbers_hidden(const std::string& text) {
  std::string hidden;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (!digit)
      hidden += text[i];
    else if (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1])))
      hidden += '#';
  }
  return hidden;
}

// A game on the two rooms with only the wizard, at (5, 7), and `script` as its input.
struct alone {
  alone(bool extended, const std::string& script = "") : game(script, 11, view_switch(extended)) {
    game.clear_level_and_place_player(5, 7);
  }
  actor& player() { return game.player(); }
  played_game game;
};

// Sets the wizard travelling towards (x, y) with its Travel special, as a click there does.
void travel_to(played_game& game, int x, int y) {
  quota::event_activate travel(game.g().mPlayer, {0, 0});
  travel.target_position = cell(x, y);
  travel.apply(game.g());
}

// The panel of the first frame: where the location, the name and the first special stand,
// whether an items line is shown, and the colours of a usable and a passive special.
std::string panel_layout_seen(bool extended) {
  alone a(extended, "MOUSE 0 0\nWAIT 1\nSNAPSHOT panel\n");
  a.game.add_item("SPARK_RING", 5, 7);
  a.player().mLeftClick = {0, 4};  // Pick Up; Travel stays on the right button
  a.game.play(3);
  a.game.finish();
  const frame f = a.game.dumped("panel");
  std::string seen;
  bool items = false;
  for (const frame_item& item : on_layer(f, quota::PANEL_LAYER)) {
    if (item.put || item.x != 42) continue;
    const auto starts = [&](const char* text) { return item.text.rfind(text, 0) == 0; };
    if (starts("Here:")) items = true;
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08x", static_cast<unsigned>(item.colour));
    if (starts("Location:") || starts("Wizard (kills"))
      seen += item.text.substr(0, 4) + "@" + std::to_string(item.y) + " ";
    if (starts("Travel") || starts("Pick Up") || starts("Strike"))
      seen += item.text.substr(0, 4) + "@" + std::to_string(item.y) + ":" + colour + " ";
  }
  return seen + "items " + yes_no(items);
}

// A click with the left button on the panel row of the wizard's special `index`.
std::string click_on_special(bool extended, int index) {
  const quota::panel_rows rows(
      quota::read_configuration(changed_files(".", view_switch(extended))));
  alone a(extended, "MOUSE 50 " + std::to_string(rows.first_special + index) + "\nLBUTTON\n");
  a.game.play(3);
  const quota::special_identity left = a.player().mLeftClick;
  return "left {" + std::to_string(left.first) + "," + std::to_string(left.second) + "}, " +
         newest(a.game);
}

// The specials the panel marks for the left button after the wizard picks up a Spark Ring,
// whose Spark shares its identity with the wand's Missile, and chooses it for that button by
// the identity; then what a use of the left button at a kobold tries with Spark uncharged.
std::string one_identity_twice(bool extended) {
  vec south;  // the view cell two steps south of the wizard
  {
    alone probe(extended);
    south = probe.game.view_cell_of(cell(5, 9)).value();
  }
  const auto [x, y] = played_game::mouse_over(south);
  alone a(extended, "MOUSE 0 0\nWAIT 1\nSNAPSHOT panel\nMOUSE " + std::to_string(x) + " " +
                        std::to_string(y) + "\nLBUTTON\n");
  a.game.add_item("SPARK_RING", 5, 7);
  quota::event_activate(a.game.g().mPlayer, {0, 4}).apply(a.game.g());
  a.game.add_monster("KOBOLD", 5, 9);
  std::string left;
  for (const auto& s : a.player().mStats.specials) {
    if (s->name == "Spark") {
      a.player().mLeftClick = s->identity();
      s->current_charge = 0;
    }
  }
  a.game.play(4);
  a.game.finish();
  for (const frame_item& item : on_layer(a.game.dumped("panel"), quota::PANEL_LAYER)) {
    if (item.put || item.x != 42) continue;
    if (item.colour == 0xFF4040FF || item.colour == 0xFF6A8CFF)
      left += item.text.substr(0, item.text.find(':')) + " ";
  }
  return left + "| " + line_with(a.game, "Missile");
}

// The panel's name line of the first frame, after `set_up`, with the mouse over view cell
// `looked_at` (the wizard stands at view cell (12, 9)).
std::string name_line(bool extended, const std::function<void(alone&)>& set_up,
                      std::optional<vec> looked_at = std::nullopt) {
  const auto [column, row] =
      looked_at ? played_game::mouse_over(*looked_at) : std::pair<int, int>(0, 0);
  alone a(extended, "MOUSE " + std::to_string(column) + " " + std::to_string(row) +
                        "\nWAIT 1\nSNAPSHOT panel\n");
  set_up(a);
  a.game.play(3);
  a.game.finish();
  const quota::panel_rows rows(a.game.config());
  return printed_at(a.game.dumped("panel"), rows.column, rows.row(quota::NAME_LINE));
}

// The lines a kill adds, the wizard holding `kills` registered kills and a ranger in view.
std::string lines_of_a_kill(bool extended, int kills) {
  alone a(extended);
  const std::shared_ptr<actor> kobold = a.game.add_monster("KOBOLD", 6, 7);
  quota::game& g = a.game.g();
  g.mWitnesses.push_back(a.game.add_monster("SCEDR", 5, 9, quota::allegiance::RANGER));
  g.field_of_view(g.mPlayer);
  a.player().mKills = kills;
  g.mMessages.clear();
  quota::event_die(kobold, g.mPlayer).apply(g);
  std::string lines;
  for (const std::string& line : g.mMessages) lines += line + "|";
  return lines;
}

// A walk that the key for a doorway (or for exploring) started, with `who` standing next to
// the wizard, on the walk's last cell (6, 7): whether its step used the turn, whether it
// struck, whether the walk goes on, and the newest line.
std::string key_walk_past(bool extended, const char* who, quota::allegiance side) {
  alone a(extended);
  const std::shared_ptr<actor> in_the_way = a.game.add_monster(who, 6, 7, side);
  travel_to(a.game, 6, 7);
  quota::game& g = a.game.g();
  g.mWalk = quota::game::walk_kind::through_doorway;
  a.game.random().script({9});  // a blow, if one is struck, hits whole
  const int health = in_the_way->mHealth;
  const bool used = g.continue_travel(g.mPlayer);
  return "turn used " + yes_no(used) + ", struck " + yes_no(in_the_way->mHealth < health) +
         ", travelling " + yes_no(a.player().mTravelling) + ", " + newest(a.game);
}

const char* const NOTICE_END =
    "Critically endangered species such as dragons may not be slain under "
    "[color=red]any[color=white] circumstances.";

// The welcome notice's last line in the extended view.
const std::string FIRST_STEPS = "Press X to explore, > to go down, F1 for help.";

struct view_case {
  const char* name;
  std::function<std::string(bool extended)> observe;
  std::string plain;
  std::string extended;
};

const view_case CASES[] = {
    {"title_rows_and_keys",
     [](bool extended) {
       // F1 opens the help page only where there is one; the next key then closes it.
       alone a(extended, "SNAPSHOT title\nF1\n1\n2\n");
       const int mode = static_cast<int>(quota::title_screen(a.game.config()));
       a.game.finish();
       std::string rows;
       for (const frame_item& item : a.game.dumped("title")) rows += std::to_string(item.y) + " ";
       return "mode " + std::to_string(mode) + ", rows " + rows;
     },
     "mode 1, rows 1 2 3 5 6 8 ", "mode 2, rows 0 1 2 3 5 6 8 10 11 12 13 14 "},
    {"title_keys_come_before_a_key_bound_to_help",
     [](bool extended) {
       played_game game("1\n", 11,
                        extended ? R"({"EXTENDED_UI": true, "COMMANDS": {"1": "help"}})"
                                 : R"({"EXTENDED_UI": null, "COMMANDS": {"1": "help"}})");
       return "mode " + std::to_string(static_cast<int>(quota::title_screen(game.config())));
     },
     "mode 1", "mode 1"},
    {"add_message_cut",
     [](bool extended) {
       // The map is 20 cells wide and the window 42; a wrapped message is kept whole, even
       // one wider than the window, for the view wraps it.
       std::tm day{};
       day.tm_mday = 17, day.tm_mon = 11, day.tm_year = 124;
       const quota::configuration c =
           build_configuration(extended ? R"({"EXTENDED_UI": true, "FOV_WIDTH": 10})"
                                        : R"({"EXTENDED_UI": null, "FOV_WIDTH": 10})");
       quota::message_log log;
       quota::add_message(log, c, "%s", std::string(50, 'x').c_str());
       return quota::welcome_notice(day, c).at(4) + " " + std::to_string(log.at(0).size());
     },
     "Additional notices ( 20", "Additional notices (17/12/624): 50"},
    {"message_rows",
     [](bool extended) {
       alone a(extended, "WAIT 1\nSNAPSHOT start\n");
       a.game.play(3);
       a.game.finish();
       // Row by row, newest first (the empty line above the date prints nothing), with each
       // number of today's date as "#".
       std::string rows;
       for (const frame_item& item : on_layer(a.game.dumped("start"), quota::MESSAGE_LAYER))
         rows += std::to_string(item.y) + ":" + numbers_hidden(item.text) + "|";
       return rows;
     },
     std::string("2:") + NOTICE_END + "|1:Additional notices (#/#/#):|",
     "2:Press X to explore, > to go down, F# for help.|"
     "1:under [color=red]any[color=white] circumstances.|"
     "0:Critically endangered species such as dragons may not be slain|"},
    {"levels_in_the_panel",
     [](bool extended) {
       alone a(extended, "WAIT 1\nSNAPSHOT panel\n");
       a.game.play(3);
       a.game.finish();
       const quota::panel_rows rows(a.game.config());
       const frame f = a.game.dumped("panel");
       return printed_at(f, rows.column, rows.row(quota::LOCATION_LINE)) + "|" +
              printed_at(f, rows.column, rows.row(quota::LEVEL_LINE));
     },
     "Location: 5,7, level 0|Level: 0 CP: 30 XP: 0",
     "Location: 5,7, dungeon 0|Char. lvl 0 CP: 30 XP: 0"},
    {"panel_layout", panel_layout_seen,
     "Loca@0 Wiza@2 Trav@8:ffff0000 Stri@9:ffffffff Pick@12:ff4040ff items no",
     "Loca@3 Wiza@6 Trav@12:ffff4040 Stri@13:ff8a8a8a Pick@16:ff6a8cff items yes"},
    {"click_on_a_usable_special", [](bool extended) { return click_on_special(extended, 4); },
     std::string("left {0,4}, ") + NOTICE_END, "left {0,4}, " + FIRST_STEPS},
    {"click_on_a_passive_special", [](bool extended) { return click_on_special(extended, 1); },
     std::string("left {0,0}, ") + NOTICE_END,
     "left {0,0}, Strike works by itself; it cannot be chosen."},
    {"one_identity_on_two_specials", one_identity_twice, "Spark Missile | Wizard used Missile.",
     "Spark | (none)"},
    {"a_missed_blow",
     [](bool extended) {
       alone a(extended, "RIGHT\n");
       a.game.add_monster("KOBOLD", 6, 7);
       a.game.random().script({0});  // the wizard's roll: a miss
       a.game.play(2);
       return line_with(a.game, "miss");
     },
     "(none)", "You miss the Kobold."},
    {"travel_into_a_hostile_occupant",
     [](bool extended) {
       // Travel to the kobold's cell, set after the sight pass that would have stopped it.
       alone a(extended);
       a.game.add_monster("KOBOLD", 6, 7);
       travel_to(a.game, 6, 7);
       const bool used = a.game.g().continue_travel(a.game.g().mPlayer);
       return "turn used " + yes_no(used) + ", travelling " + yes_no(a.player().mTravelling);
     },
     "turn used yes, travelling yes", "turn used no, travelling no"},
    {"travel_into_a_ranger",
     [](bool extended) {
       alone a(extended);
       a.game.add_monster("SCEDR", 6, 7, quota::allegiance::RANGER);
       travel_to(a.game, 6, 7);
       const bool used = a.game.g().continue_travel(a.game.g().mPlayer);
       return "turn used " + yes_no(used) + ", travelling " + yes_no(a.player().mTravelling);
     },
     "turn used no, travelling yes", "turn used no, travelling no"},
    {"an_enemy_comes_into_view_while_travelling",
     [](bool extended) {
       alone a(extended);
       travel_to(a.game, 9, 7);
       a.game.add_monster("KOBOLD", 8, 9);  // its sight pass stops the travel
       return "travelling " + yes_no(a.player().mTravelling) + ", " + newest(a.game);
     },
     std::string("travelling no, ") + NOTICE_END, "travelling no, You see a Kobold."},
    {"an_enemy_back_in_view_two_rounds_later",
     [](bool extended) {
       // The kobold steps behind the wall of the east room for a round and comes back.
       alone a(extended);
       travel_to(a.game, 9, 7);
       const std::shared_ptr<actor> kobold = a.game.add_monster("KOBOLD", 8, 9);
       quota::game& g = a.game.g();
       std::string seen;
       for (const int x : {15, 8}) {
         g.mRound += 1;
         g.mMap.mActors->move(kobold, cell(x, 9));
         a.player().mTravelling = true;
         g.field_of_view(g.mPlayer);
         seen += kobold->mViewCell.none ? "hidden, " : "seen, ";
       }
       return seen + "travelling " + yes_no(a.player().mTravelling);
     },
     "hidden, seen, travelling no", "hidden, seen, travelling yes"},
    {"kills_in_the_panel",
     [](bool extended) { return name_line(extended, [](alone& a) { a.player().mKills = 18; }); },
     // The test's panel is narrow: the longer wordings do not fit.
     "Wizard (kills: 18)", "Wizard (kills: 18 / 20)"},
    {"a_poacher_in_the_panel",
     [](bool extended) {
       return name_line(extended,
                        [](alone& a) { a.player().mAllegiance = quota::allegiance::POACHER; });
     },
     "Wizard (POACHER)", "POACHER (licence broken)"},
    {"the_dragon_in_the_panel",
     [](bool extended) {
       const auto dragon_beside = [](alone& a) {
         quota::game& g = a.game.g();
         g.mMap.mActors->move(g.mBoss, cell(6, 7));
         g.mBoss->mAlert = 3;
       };
       return name_line(extended, dragon_beside, vec(13, 9));
     },
     "Vazave (alert: 3)", "Dragon Vazave (alert: 3)"},
    {"kills_near_the_quota",
     [](bool extended) {
       return lines_of_a_kill(extended, 18) + lines_of_a_kill(extended, 19) +
              lines_of_a_kill(extended, 20);
     },
     "Your kill of a Kobold has been noted.|Kobold died.|"
     "Your kill of a Kobold has been noted.|Kobold died.|"
     "Your kill of a Kobold has been noted.|You are a poacher!|Kobold died.|",
     "Your kill of a Kobold has been noted: 0 XP (a level 0 creature gives none).|"
     "One kill is left on your licence.|Kobold died.|"
     "Your kill of a Kobold has been noted: 0 XP (a level 0 creature gives none).|"
     "Your licence is used up: the next kill a ranger sees makes you a poacher.|Kobold died.|"
     "Your kill of a Kobold has been noted: 0 XP (a level 0 creature gives none).|"
     "You are a poacher!|Kobold died.|"},
    {"a_walk_by_key_past_an_enemy",
     [](bool extended) { return key_walk_past(extended, "KOBOLD", quota::allegiance::WILDLIFE); },
     std::string("turn used yes, struck yes, travelling yes, Kobold took 4 damage."),
     "turn used no, struck no, travelling no, The way is blocked by a Kobold."},
    {"a_walk_by_key_past_a_ranger",
     [](bool extended) { return key_walk_past(extended, "SCEDR", quota::allegiance::RANGER); },
     std::string("turn used no, struck no, travelling yes, ") + NOTICE_END,
     "turn used yes, struck no, travelling yes, You change places with a Ranger."},
    {"a_second_blow",
     [](bool extended) {
       alone a(extended, "RIGHT\n");
       a.game.add_monster("KOBOLD", 6, 7)->mHealth = 100;
       a.player().mStats.specials.push_back(
           std::make_shared<quota::special>(*a.game.content().mSpecials.at("Flurry")));
       a.game.random().script({9, 9});  // two whole blows
       a.game.play(2);
       std::string lines;
       for (const std::string& line : a.game.g().mMessages)
         if (line.find("Kobold") != std::string::npos) lines += line + "|";
       return lines;
     },
     "Kobold took 4 damage.|Kobold took 4 damage.|",
     "Kobold took 4 damage.|Flurry: another blow at the Kobold.|Kobold took 4 damage.|"},
    {"the_dragon_dead_for_three_rounds",
     [](bool extended) {
       alone a(extended, "PERIOD\nPERIOD\nPERIOD\n");
       a.game.g().mBoss->mAlive = false;
       a.game.play(4);
       int told = 0;
       for (const std::string& line : a.game.g().mMessages)
         told += line == "The dragon Vazave has been defeated!" ? 1 : 0;
       return "told " + std::to_string(told) + " times, " +
              (a.player().mAllegiance == quota::allegiance::POACHER ? "poacher" : "licensed");
     },
     "told 3 times, poacher", "told 1 times, poacher"},
    {"picking_up",
     [](bool extended) {
       alone a(extended);
       a.game.add_item("SPARK_RING", 5, 7);
       quota::event_activate(a.game.g().mPlayer, {0, 4}).apply(a.game.g());
       return newest(a.game);
     },
     "Wizard used Pick Up.", "You pick up the Spark Ring."},
    {"studying",
     [](bool extended) {
       alone a(extended);
       quota::event_activate(a.game.g().mPlayer, {0, 5}).apply(a.game.g());
       return newest(a.game).substr(0, 9);
     },
     "Wizard us", "You study"},
    {"going_down_a_level",
     [](bool extended) {
       alone a(extended, "RIGHT\n");
       a.game.g().mMap.mActors->move(a.game.g().mPlayer, cell(30, 7));
       a.game.play(2);
       return "level " + std::to_string(a.player().mPosition.level()) + ", " + newest(a.game);
     },
     std::string("level 1, ") + NOTICE_END, "level 1, You go down to dungeon level 1."},
    {"a_page_key_in_play",
     [](bool extended) {
       alone a(extended, "M\n");
       a.game.play(2);
       return "page open " + yes_no(a.game.view().mPage.open != quota::page_kind::none);
     },
     "page open no", "page open yes"},
    {"keys_after_death",
     [](bool extended) {
       // One event a step: a page key, ESCAPE twice, then the window closing.
       alone a(extended, "M\nESCAPE\nESCAPE\nCLOSE\n");
       a.player().mAlive = false;
       std::string seen;
       for (int i = 0; i < 4 && !a.game.g().mOver; ++i) {
         a.game.g().step(a.game.view());
         seen += (a.game.view().mPage.open != quota::page_kind::none ? "page" : "-") +
                 std::string(a.game.g().mOver ? " over" : "") + "|";
       }
       return seen;
     },
     "-|-|-|- over|", "page|-|- over|"},
    {"death_summary",
     [](bool extended) {
       alone a(extended, "WAIT 1\nSNAPSHOT dead\nCLOSE\n");
       a.player().mAlive = false;
       a.game.play(5);
       a.game.finish();
       return "summary " + yes_no(!on_layer(a.game.dumped("dead"), quota::PAGE_TEXT_LAYER).empty());
     },
     "summary no", "summary yes"},
};

class BothViews : public testing::TestWithParam<std::tuple<view_case, bool>> {};

TEST_P(BothViews, ShowAndSayWhatTheirViewHas) {
  const auto& [test, extended] = GetParam();
  EXPECT_EQ(test.observe(extended), extended ? test.extended : test.plain);
}

INSTANTIATE_TEST_SUITE_P(Cases, BothViews,
                         testing::Combine(testing::ValuesIn(CASES), testing::Bool()),
                         [](const testing::TestParamInfo<BothViews::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_extended" : "_plain");
                         });

}  // namespace
}  // namespace quota_test
