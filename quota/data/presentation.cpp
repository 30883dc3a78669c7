/*
 * Maps one flag to a full set of presentation choices, so that callers can ask about a single
 * aspect instead of the flag.
 */
#include "quota/data/presentation.hpp"

namespace quota {

presentation presentation_for(bool extended) {
  // The struct has no default values, so each field must be assigned below; one left out would be
  // indeterminate.
  presentation chosen;
  chosen.messages = extended ? message_layout::wrapped : message_layout::one_per_row;
  chosen.panel = extended ? panel_layout::fitted : panel_layout::fixed_rows;
  chosen.travel = extended ? travel_steps::walk_only : travel_steps::as_events;
  chosen.title_help = extended;
  chosen.first_steps = extended;
  chosen.pages = extended;
  chosen.tells_misses = extended;
  chosen.tells_progress = extended;
  chosen.dragon_lines_once = extended;
  chosen.news = extended ? travel_news::new_in_the_window : travel_news::any_enemy_in_sight;
  chosen.marks_doorways = extended;
  chosen.swaps_places = extended;
  chosen.keeps_games = extended;
  chosen.watched_replays = extended;
  chosen.tells_abilities_apart = extended;
  return chosen;
}

}  // namespace quota
