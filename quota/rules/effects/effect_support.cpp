#include "quota/rules/effects/effect_support.hpp"

namespace quota {

bool in_player_view(const actor& a) { return !a.mViewCell.none; }

void flood_walkable(const configuration& settings, const game_map& map, game_map::field_type& field,
                    const tessel::position<tessel::map_pos>& source) {
  field.reset();
  field.add_source(source);
  field.propagate(static_cast<unsigned>(settings.PATHING_MAX_DISTANCE), *map.mWalkable);
}

}  // namespace quota
