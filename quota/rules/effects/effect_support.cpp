#include "quota/rules/effects/effect_support.hpp"

#include <algorithm>

namespace quota {

bool in_player_view(const actor& a) { return !a.mViewCell.none; }

void flood_walkable(const configuration& settings, const game_map& map, game_map::field_type& field,
                    const tessel::position<tessel::map_pos>& source) {
  field.reset();
  field.add_source(source);
  // A limit below 0 explores nothing beyond the source (as an unsigned it would be everything).
  field.propagate(static_cast<unsigned>(std::max(0, settings.PATHING_MAX_DISTANCE)),
                  *map.mWalkable);
}

}  // namespace quota
