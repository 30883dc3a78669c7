// quota/view/pages.hpp — what the full-window pages and the death summary say.
//
// Each builder returns its text already wrapped to `width` cells (colour tags take no room),
// so a drawer only has to place the lines. Key names are those of the loaded key map, the names
// a player writes in config.json, so rebinding a key shows up here.
#pragma once

#include <string>
#include <vector>

#include "quota/data/key_map.hpp"
#include "quota/rules/message_log.hpp"

namespace quota {

class actor;

struct page_text {
  std::string title;
  std::vector<std::string> lines;
  std::string footer;
  // The footer instead when the lines do not all fit (a page that only scrolls then); empty:
  // the same footer either way.
  std::string overflow_footer;
};

// The names of the keys that give the command, joined by ", "; "no key" when none does.
std::string key_list(const key_map& keys, int command);

// Help's first page: every command with its keys, the mouse, the map's markers, the licence.
page_text help_page(const key_map& keys, int width);
// Help's second page: what the side panel's lines and numbers mean.
page_text panel_help_page(const key_map& keys, int width);

// The whole log, oldest first; a run of equal lines is shown once with its count.
page_text history_page(const message_log& log, const key_map& keys, int width);

// Every place of every slot, with what the item there gives.
page_text inventory_page(const actor& player, const key_map& keys, int width);

// How the game ended: the killer, the deepest level, the kills, experience and turns, and
// how to go on.
page_text death_summary(const actor& player, int turns, const key_map& keys, int width);

// How to scroll a page and which keys close it: ESCAPE and those of its command.
std::string scrolling_footer(const key_map& keys, int command);

// Every paragraph wrapped to `width`, one after another.
std::vector<std::string> wrapped(const std::vector<std::string>& paragraphs, int width);

}  // namespace quota
