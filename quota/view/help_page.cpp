// The two help pages: the commands with the keys that give them, the mouse, the map's markers
// and the licence; then the side panel, each of its lines beside what it means. Left and Right
// turn between them, and their footers say so.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "quota/data/key_words.hpp"
#include "quota/view/pages.hpp"
#include "quota/view/panel_colours.hpp"
#include "quota/view/wrap_text.hpp"

namespace quota {

namespace {

constexpr std::uint32_t TERM = 0xFF80E0E0;  // what a line explains, before its meaning

std::string term(const std::string& shown) { return coloured(shown, TERM); }

// "X" for the first key of the command, as the player reads it; "no key" when none gives it.
std::string key_of(const key_map& keys, int command) {
  const std::string key = first_readable_key(keys, command);
  return key.empty() ? "no key" : key;
}

// "command: KEY, KEY" for every command that a key gives, in command order: one without a key is
// nothing a player can do.
std::vector<std::string> command_entries(const key_map& keys) {
  std::vector<std::string> entries;
  for (const auto& [id, name] : keys.command_names()) {
    if (id != CMD_NONE && !keys.keys_for(id).empty())
      entries.push_back(readable_command_name(name) + ": " + keys_named(keys, id));
  }
  return entries;
}

// The entries in two columns, read down the first, when they fit; otherwise one per line. Each
// column is as wide as its longest entry, the first with a space after it.
std::vector<std::string> in_columns(const std::vector<std::string>& entries, int width) {
  const std::size_t rows = (entries.size() + 1) / 2;
  std::size_t first = 0, second = 0;
  for (std::size_t i = 0; i < rows; ++i) first = std::max(first, entries[i].size());
  for (std::size_t i = rows; i < entries.size(); ++i) second = std::max(second, entries[i].size());
  if (first + 1 + second > static_cast<std::size_t>(std::max(width, 0))) return entries;
  std::vector<std::string> lines;
  for (std::size_t r = 0; r < rows; ++r) {
    std::string line = entries[r];
    if (r + rows < entries.size())
      line += std::string(first + 1 - line.size(), ' ') + entries[r + rows];
    lines.push_back(line);
  }
  return lines;
}

// The mouse, the map's markers, the doorways and the licence, under the keys.
std::vector<std::string> explanations(const key_map& keys) {
  return {term("Mouse:") +
              " point at a cell to see it in the panel; the left- and right-click abilities act "
              "on it. Click a special in the panel to choose it.",
          term("Map:") +
              " heart = friendly, [color=red]![color=white] = alert enemy, bar = health, dimmed "
              "cells = remembered, out of sight.",
          term("Doorways") + " (golden steps) join the levels: " + key_of(keys, CMD_EXPLORE) +
              " explores, " + key_of(keys, CMD_DESCEND) + " and " + key_of(keys, CMD_ASCEND) +
              " walk through the nearest one down or up that you have seen.",
          term("Licence:") +
              " 20 kills, counted when a ranger (VEVUVAD) sees them; the 21st, a ranger or the "
              "dragon makes you a poacher."};
}

// A line of the panel as it may read (in colour), and what it means.
struct panel_term {
  std::string shown;
  std::string meaning;
};

std::vector<panel_term> panel_terms(const key_map& keys) {
  return {{term("Location: 23,15, dungeon level 0"),
           "your cell and the dungeon's level: 0 is the top, the dragon is on the last"},
          {term("Looking: 25,14, dungeon level 0"), "the cell under the mouse, and who is there"},
          {term("Here: Spark Ring"),
           "what lies on that cell (" + key_of(keys, CMD_PICKUP) + " picks it up)"},
          {term("Wizard (kills: 3 / 20)"), "kills a ranger saw; the licence allows 20"},
          {term("Kobold (alert: 30)"), "from alert 25 on, an enemy hunts you"},
          {term("HP: 30 / 38 MP: 10 / 10"), "health and mana: now / most"},
          {term("ATT: 5 DEF: 4"),
           "attack and defence: the more an attack beats a defence, the more often it hits"},
          {term("DAM: 4 RES: 0"), "damage, the most a hit takes; resistance"},
          {term("Character level: 1 CP: 45 XP: 60"),
           "kills give experience (XP), which raises the level; character points (CP) pay for "
           "the bonuses that Study draws"},
          {term("Missile: 9 / 9 (3)"),
           "charge now / most (one use costs 3); it refills turn by turn, and a Missile short of "
           "charge takes the rest from MP"},
          {coloured("blue", LEFT_ABILITY) + " " + coloured("red", RIGHT_ABILITY) + " " +
               coloured("green", BOTH_ABILITIES) + " " + coloured("grey", PASSIVE),
           "left-click ability, right-click, both, passive; click a special to choose it"}};
}

// Each panel line with its meaning beside it, the meaning's further rows indented under its
// first; where the meanings would be narrower than NARROWEST, each line with its meaning after
// it, wrapped as one paragraph.
std::vector<std::string> as_table(const std::vector<panel_term>& terms, int width) {
  constexpr std::size_t NARROWEST = 24;
  std::size_t column = 0;
  for (const panel_term& t : terms) column = std::max(column, visible_length(t.shown) + 2);
  const std::size_t room = static_cast<std::size_t>(std::max(width, 0));
  std::vector<std::string> lines;
  for (const panel_term& t : terms) {
    if (room < column + NARROWEST) {
      const std::vector<std::string> rows = wrapped({t.shown + " " + t.meaning}, width);
      lines.insert(lines.end(), rows.begin(), rows.end());
      continue;
    }
    const std::vector<std::string> rows = wrapped({t.meaning}, static_cast<int>(room - column));
    const std::string first = t.shown + std::string(column - visible_length(t.shown), ' ');
    for (std::size_t i = 0; i < rows.size(); ++i)
      lines.push_back((i == 0 ? first : std::string(column, ' ')) + rows[i]);
  }
  return lines;
}

}  // namespace

page_text help_page(const key_map& keys, int width) {
  page_text page;
  page.title = "Help 1/2: every command and the keys that give it";
  page.lines = in_columns(command_entries(keys), width);
  const std::vector<std::string> explained = wrapped(explanations(keys), width);
  page.lines.insert(page.lines.end(), explained.begin(), explained.end());
  page.footer = "Right: the panel explained. Any other key closes help.";
  // Where the page is longer than the window, the scroll keys scroll it.
  page.overflow_footer = "Up, Down scroll. Right: the panel explained. Other keys close.";
  return page;
}

page_text panel_help_page(const key_map& keys, int width) {
  page_text page;
  page.title = "Help 2/2: the panel, right of the map";
  page.lines = as_table(panel_terms(keys), width);
  page.footer = "Left: the keys. Any other key closes help.";
  page.overflow_footer = "Up, Down scroll. Left: the keys. Other keys close.";
  return page;
}

}  // namespace quota
