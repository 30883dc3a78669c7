// The help page: the commands with the keys that give them, then what the screen shows.
#include <algorithm>
#include <cstddef>

#include "quota/view/pages.hpp"
#include "quota/view/panel_colours.hpp"

namespace quota {

namespace {

std::vector<std::string> explanations() {
  return {
      "Mouse: point at a cell to see it in the panel; ability1/2 act on it. Click a special in "
      "the panel to choose it.",
      "Panel: " + coloured("blue", LEFT_ABILITY) + " = left-click ability, " +
          coloured("red", RIGHT_ABILITY) + " = right-click, " + coloured("green", BOTH_ABILITIES) +
          " = both, " + coloured("grey", PASSIVE) + " = passive.",
      "Map: heart = friendly, [color=red]![color=white] = alert enemy, bar = health, dimmed "
      "cells = remembered, out of sight.",
      "Doorways (golden steps) join the levels; explore, descend and ascend walk there for "
      "you.",
      "Licence: 20 kills, counted when a ranger (VEVUVAD) sees them; the 21st, a ranger or the "
      "dragon makes you a poacher."};
}

// "name: KEY, KEY" for every command that a key gives, in command order: one without a key is
// nothing a player can do.
std::vector<std::string> command_entries(const key_map& keys) {
  std::vector<std::string> entries;
  for (const auto& [id, name] : keys.command_names()) {
    if (id != CMD_NONE && !keys.keys_for(id).empty())
      entries.push_back(name + ": " + readable_key_list(keys, id));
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

}  // namespace

page_text help_page(const key_map& keys, int width) {
  page_text page;
  page.title = "Help: every command and the keys that give it";
  page.lines = in_columns(command_entries(keys), width);
  const std::vector<std::string> explained = wrapped(explanations(), width);
  page.lines.insert(page.lines.end(), explained.begin(), explained.end());
  page.footer = "Any key closes this page.";
  // Where the page is longer than the window, the scroll keys scroll it.
  page.overflow_footer = "Up and Down scroll; any other key closes this page.";
  return page;
}

}  // namespace quota
