// quota/view/pages.hpp — what the full-window pages and the death summary say.
//
// Each builder returns its text already wrapped to `width` cells (colour tags take no room),
// so a drawer only has to place the lines. The keys are those of the loaded key map, so rebinding
// a key shows up here, named as a player reads them ("Page Up", not PRIOR).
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

// Help's first page: every command with its keys, the mouse, the map's markers, the licence.
page_text help_page(const key_map& keys, int width);
// Help's second page: what the side panel's lines and numbers mean.
page_text panel_help_page(const key_map& keys, int width);

// The whole log, oldest first; a run of equal lines is shown once with its count.
page_text history_page(const message_log& log, const key_map& keys, int width);

// Every slot with the count of its places in use, and what the item in each gives.
page_text inventory_page(const actor& player, const key_map& keys, int width);

// How the game ended: the killer, the deepest level, the kills and what they did to the licence,
// whether the dragon was slain, experience and turns, and how to go on.
page_text death_summary(const actor& player, bool dragon_slain, int turns, const key_map& keys,
                        int width);

// How to scroll a page and which keys close it: ESCAPE and those of its command.
std::string scrolling_footer(const key_map& keys, int command);

// Every paragraph wrapped to `width`, one after another.
std::vector<std::string> wrapped(const std::vector<std::string>& paragraphs, int width);

}  // namespace quota
