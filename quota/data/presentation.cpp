#include "quota/data/presentation.hpp"

namespace quota {

presentation presentation_for(bool extended) {
  if (!extended)
    return {message_layout::one_per_row,
            panel_layout::fixed_rows,
            travel_steps::as_events,
            travel_news::any_enemy_in_sight,
            false,
            false,
            false,
            false,
            false,
            false};
  return {message_layout::wrapped,
          panel_layout::fitted,
          travel_steps::walk_only,
          travel_news::new_in_the_window,
          true,
          true,
          true,
          true,
          true,
          true};
}

}  // namespace quota
