// The map layers: terrain, items and actors of every view cell, placed from the anchor cell.
#include "game/data/actor.hpp"
#include "game/rules/game.hpp"
#include "game/shell/config.hpp"
#include "game/view/fov.hpp"
#include "game/view/tile_placement.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

// Higher layers are drawn over lower ones, so actors cover items and items cover terrain.
constexpr int TERRAIN_LAYER = 20;
constexpr int ITEM_LAYER = 30;
constexpr int ACTOR_LAYER = 40;
constexpr std::uint32_t IN_VIEW = 0xFFFFFFFF;
// White at alpha 0x40, about a quarter opaque, which dims remembered terrain.
constexpr std::uint32_t REMEMBERED = 0x40FFFFFF;
constexpr int ALERT_MARKER = 3001;
constexpr int FRIEND_MARKER = 3002;

// The layer must be selected before clearing, because terminal_clear_area empties only the current
// layer.
void start_layer(int layer) {
  const configuration& c = config();
  terminal_layer(layer);
  terminal_clear_area(0, 0, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS);
}

}  // namespace

// A cell in view wins over a remembered one, and a cell that is neither stays empty. Memory yields
// a position, not a tile, so remembered cells show the terrain the map holds there now.
void game::draw_terrain() {
  start_layer(TERRAIN_LAYER);
  const configuration& c = config();
  const tile_placement placement(*mPlayer);
  const auto& view = *mPlayer->mView;
  const auto& memory = *mPlayer->mMemory;
  for (const tessel::vec& cell : *c.mViewCells) {
    const pixel_offset at = placement.cell_offset(cell);
    if (auto seen = mMap.mChart->member_or_none(view[cell]); !seen.none) {
      terminal_color(IN_VIEW);
      placement.put(at, c.tile((*mMap.mTerrain)[seen]));
    } else if (auto known = mMap.mChart->member_or_none(memory[cell]); !known.none) {
      terminal_color(REMEMBERED);
      placement.put(at, c.tile((*mMap.mTerrain)[known]));
    }
    // The colour stays in force until changed, so the dim one must not leak into later puts.
    terminal_color(IN_VIEW);
  }
}

// Only the view is consulted, never the memory, so items out of sight are not drawn. A pile's
// things all go to the same offset, in pile order.
void game::draw_items() {
  start_layer(ITEM_LAYER);
  const configuration& c = config();
  const tile_placement placement(*mPlayer);
  const auto& view = *mPlayer->mView;
  for (const tessel::vec& cell : *c.mViewCells) {
    if (auto seen = mMap.mChart->member_or_none(view[cell]); !seen.none) {
      const pixel_offset at = placement.cell_offset(cell);
      for (const auto& thing : mMap.mItems->pile(seen)) placement.put(at, thing->mTemplate->tile);
    }
    terminal_color(IN_VIEW);
  }
}

void game::draw_actors() {
  start_layer(ACTOR_LAYER);
  const configuration& c = config();
  const tile_placement placement(*mPlayer);
  const auto& view = *mPlayer->mView;
  for (const tessel::vec& cell : *c.mViewCells) {
    const auto seen = mMap.mChart->member_or_none(view[cell]);
    // A cell outside the chart gives a null actor, so it is skipped just like an empty one.
    if (const std::shared_ptr<actor> a = seen.none ? nullptr : mMap.mActors->at(seen)) {
      const pixel_offset at = tile_placement::actor_offset(placement.cell_offset(cell), *a);
      placement.put(at, a->mBase.tile);
      placement.put(at, c.tile(a->health_bar_tile()));
      // The player gets no marker. A non-hostile actor always gets the friend marker, a hostile
      // one only once its alert reaches the threshold: with a threshold of 5, alert 4 shows
      // nothing and 5 shows the marker.
      if (a != mPlayer) {
        if (!hostile(a->mAllegiance, mPlayer->mAllegiance))
          placement.put(at, c.tile(FRIEND_MARKER));
        else if (a->mAlert >= a->mBase.alert_threshold)
          placement.put(at, c.tile(ALERT_MARKER));
      }
    }
    terminal_color(IN_VIEW);
  }
}

}  // namespace quota
