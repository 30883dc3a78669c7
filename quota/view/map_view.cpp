// The map layers: terrain, items and actors of every view cell, placed from the anchor cell.
#include <cstdint>
#include <utility>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/data/fov.hpp"
#include "quota/data/text_glyph.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/tile_placement.hpp"
#include "quota/view/view_layers.hpp"
#include "terminal/terminal.hpp"

namespace quota {

namespace {

constexpr std::uint32_t IN_VIEW = 0xFFFFFFFF;
constexpr std::uint32_t REMEMBERED = 0x40FFFFFF;
constexpr int ALERT_MARKER = 3001;
constexpr int FRIEND_MARKER = 3002;

// The tileset code of a tile, as the configuration's tile() gives it; a frame puts only a few
// distinct tiles, so each is looked up in the configuration's map once per layer.
class tile_codes {
 public:
  explicit tile_codes(const configuration& settings) : mSettings(settings) {}

  int operator()(int tile) {
    for (const auto& known : mKnown) {
      if (known.first == tile) return known.second;
    }
    const int code = mSettings.tile(tile);
    mKnown.emplace_back(tile, code);
    return code;
  }

 private:
  const configuration& mSettings;
  std::vector<std::pair<int, int>> mKnown;
};

// terminal_color for one layer's loop, where only puts come between the calls: a call that would
// set the colour already in force is skipped, so every put keeps the colour it had.
class pen {
 public:
  void colour(std::uint32_t argb) {
    if (mSet && mArgb == argb) return;
    terminal_color(argb);
    mSet = true;
    mArgb = argb;
  }

 private:
  bool mSet = false;
  std::uint32_t mArgb = 0;
};

void start_layer(int layer, const configuration& c) {
  terminal_layer(layer);
  terminal_clear_area(0, 0, c.WINDOW_WIDTH_CELLS, c.WINDOW_HEIGHT_CELLS);
}

}  // namespace

void game_view::draw_terrain() {
  start_layer(TERRAIN_LAYER, config());
  const configuration& c = config();
  const tile_placement placement(*mGame.mPlayer);
  const auto& view = *mGame.mPlayer->mView;
  const auto& memory = *mGame.mPlayer->mMemory;
  tile_codes tile(c);
  pen ink;
  const bool marks_doorways = c.mPresentation.marks_doorways;
  for (const tessel::vec& cell : *c.mViewCells) {
    const pixel_offset at = placement.cell_offset(cell);
    // A doorway gets its marker over its floor, dimmed as the floor is when only remembered.
    const auto put_terrain = [&](const tessel::position<tessel::map_pos>& p, int index) {
      placement.put(at, tile(mGame.mMap.mTerrain->by_index(index)));
      if (marks_doorways && mGame.mMap.doorway_at(p)) placement.put(at, tile(DOORWAY_MARKER));
    };
    if (const int seen = mGame.mMap.cell_index(view[cell]); seen >= 0) {
      ink.colour(IN_VIEW);
      put_terrain(view[cell], seen);
    } else if (const int known = mGame.mMap.cell_index(memory[cell]); known >= 0) {
      ink.colour(REMEMBERED);
      put_terrain(memory[cell], known);
    }
    ink.colour(IN_VIEW);
  }
}

void game_view::draw_items() {
  start_layer(ITEM_LAYER, config());
  const configuration& c = config();
  const tile_placement placement(*mGame.mPlayer);
  const auto& view = *mGame.mPlayer->mView;
  pen ink;
  for (const tessel::vec& cell : *c.mViewCells) {
    if (const auto& seen = view[cell]; mGame.mMap.contains(seen)) {
      const pixel_offset at = placement.cell_offset(cell);
      for (const auto& thing : mGame.mMap.mItems->pile(seen))
        placement.put(at, thing->mTemplate->tile);
    }
    ink.colour(IN_VIEW);
  }
}

void game_view::draw_actors() {
  start_layer(ACTOR_LAYER, config());
  const configuration& c = config();
  const tile_placement placement(*mGame.mPlayer);
  const auto& view = *mGame.mPlayer->mView;
  tile_codes tile(c);
  pen ink;
  for (const tessel::vec& cell : *c.mViewCells) {
    const int seen = mGame.mMap.cell_index(view[cell]);
    // Not a shared pointer copy: nothing here moves an actor, and a copy would touch its count.
    if (const actor* a = seen >= 0 ? mGame.mMap.mActors->at_index(seen).get() : nullptr) {
      const pixel_offset at = tile_placement::actor_offset(placement.cell_offset(cell), *a);
      placement.put(at, a->mBase.tile);
      placement.put(at, tile(a->health_bar_tile()));
      if (a != mGame.mPlayer.get()) {
        if (!hostile(a->mAllegiance, mGame.mPlayer->mAllegiance))
          placement.put(at, tile(FRIEND_MARKER));
        else if (a->mAlert >= a->mBase.alert_threshold)
          placement.put(at, tile(ALERT_MARKER));
      }
    }
    ink.colour(IN_VIEW);
  }
}

}  // namespace quota
