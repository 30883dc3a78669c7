// The map layers of a game on the two-room dungeon: where tiles go, what remembered cells
// show, and which marker each actor gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "played_game.hpp"
#include "quota/data/config.hpp"
#include "quota/view/view_layers.hpp"

namespace quota_test {
namespace {

using tessel::vec;

// The two colours differ only in the top byte, 0xFF against 0x40: a remembered cell keeps the
// plain white tint and is merely drawn fainter.
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t DIMMED = 0x40FFFFFF;

// Reduces an item to its place and tile code as a tuple, which has the ordering a multiset needs.
// Colour is left out, so a caller that cares about it has to check it separately.
std::tuple<int, int, int, int, unsigned> placed(const frame_item& item) {
  return {item.x, item.y, item.dx, item.dy, item.code};
}

// Builds the expected tiles from the player's view and compares them with the dumped terrain
// layer. Each tile is printed at cell (2, 3) and moved by pixel offsets alone. For view cell (12,
// 9) that gives dx = 32 + 10 * 32 = 352 and dy = -5 + 7 * 32 = 219.
TEST(MapView, TerrainInViewIsPutFromTheAnchorShiftedByThePlayerSlide) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  game.settle();
  // The fractions tell the ways of rounding apart: 32.7 must become 32, not 33, and the -5.2 below
  // must become -5, not -6, so the slide is cut towards zero.
  game.player().mOffsetX.value = 32.7f;  // just stepped east, still sliding
  game.player().mOffsetY.value = -5.2f;
  game.view().draw_frame();
  game.finish();

  const quota::configuration& c = game.config();
  std::multiset<std::tuple<int, int, int, int, unsigned>> expected;
  for (const vec& v : *c.mViewCells) {
    // The view maps a view cell to the map cell seen there. A cell that shows nothing, or one
    // outside this level's chart, must get no tile, so it is left out of the expectation.
    const auto seen = (*game.player().mView)[v];
    if (seen.none || !game.g().mMap.mChart->contains(seen)) continue;
    expected.insert({2, 3, 32 + (v.x - 2) * 32, -5 + (v.y - 2) * 32,
                     static_cast<unsigned>(c.tile((*game.g().mMap.mTerrain)[seen]))});
  }
  // Without this, an empty view and an empty layer would compare equal and the test would prove
  // nothing.
  ASSERT_FALSE(expected.empty());
  // A multiset ignores the order of drawing but still counts duplicates, so a tile put twice in
  // one place fails the comparison.
  std::multiset<std::tuple<int, int, int, int, unsigned>> drawn;
  for (const frame_item& item : on_layer(game.dumped("last"), quota::TERRAIN_LAYER)) {
    EXPECT_EQ(item.colour, WHITE);
    drawn.insert(placed(item));
  }
  EXPECT_EQ(drawn, expected);
}

// The player's slide moves the others and not the player, who stays at (12 - 2) * 32 = 320 and (9
// - 2) * 32 = 224. The rat stands in view cell (14, 9): 32 from the player's slide, 12 * 32 for
// its cell and 32 for its own slide give 448.
TEST(MapView, AnActorIsDrawnBackByItsOwnSlideThePlayerStaysInPlace) {
  played_game game("");
  game.clear_level_and_place_player(5, 7);
  auto rat = game.add_monster("RAT", 7, 7);
  game.settle();
  game.player().mOffsetX.value = 32.2f;
  // Both slides are cut to whole pixels before they are combined: 32 + 32 = 64, whereas cutting
  // the sum 32.2 + 32.9 = 65.1 would put the rat one pixel further east.
  rat->mOffsetX.value = -32.9f;  // just stepped west, drawn where it came from
  game.view().draw_frame();
  game.finish();

  const frame actors = on_layer(game.dumped("last"), quota::ACTOR_LAYER);
  // Collects the position of every item with this code, so the one-element matches below also fail
  // when an actor is drawn twice.
  const auto drawn_at = [&](unsigned code) {
    std::vector<std::pair<int, int>> at;
    for (const frame_item& item : actors)
      if (item.code == code) at.emplace_back(item.dx, item.dy);
    return at;
  };
  // View centre (12, 9): the player is at its view cell, the rat two cells east and one more.
  EXPECT_THAT(drawn_at(static_cast<unsigned>(game.player().mBase.tile)),
              testing::ElementsAre(std::pair(320, 224)));
  EXPECT_THAT(drawn_at(static_cast<unsigned>(rat->mBase.tile)),
              testing::ElementsAre(std::pair(32 + 12 * 32 + 32, 224)));
}

// The rows fix two rules. An alert marker needs an alert of at least 25, as the rows with 24 and
// 25 show. The friend marker takes precedence over it: a ranger at alert 30 beside a licensed
// wizard, or a poacher at 50 beside a poacher, gets the friend marker alone.
TEST(MapView, EveryActorGetsAHealthBarAndTheMarkerItsAllegianceGives) {
  const quota::configuration c = quota::read_configuration(quota::content_files());
  const unsigned friend_marker = static_cast<unsigned>(c.tile(3002));
  const unsigned alert_marker = static_cast<unsigned>(c.tile(3001));
  struct case_t {
    const char* name;
    quota::allegiance side;
    quota::allegiance player_side;
    int alert;
    // What must follow the body and the health bar on the monster's cell, in drawing order; empty
    // when neither marker is due.
    std::vector<unsigned> markers;
  };
  const case_t cases[] = {
      {"SCEDR", quota::allegiance::RANGER, quota::allegiance::LICENSED_WIZARD, 0, {friend_marker}},
      {"SCEDR", quota::allegiance::RANGER, quota::allegiance::LICENSED_WIZARD, 30, {friend_marker}},
      {"SCEDR", quota::allegiance::RANGER, quota::allegiance::POACHER, 24, {}},
      {"SCEDR", quota::allegiance::RANGER, quota::allegiance::POACHER, 25, {alert_marker}},
      {"KOBOLD", quota::allegiance::WILDLIFE, quota::allegiance::LICENSED_WIZARD, 0, {}},
      {"KOBOLD",
       quota::allegiance::WILDLIFE,
       quota::allegiance::LICENSED_WIZARD,
       40,
       {alert_marker}},
      {"KOBOLD", quota::allegiance::WILDLIFE, quota::allegiance::POACHER, 0, {}},
      {"KOBOLD", quota::allegiance::POACHER, quota::allegiance::POACHER, 50, {friend_marker}},
  };
  for (const case_t& test : cases) {
    SCOPED_TRACE(std::string(test.name) + " alert " + std::to_string(test.alert) + " player " +
                 std::to_string(static_cast<int>(test.player_side)));
    played_game game("");
    game.clear_level_and_place_player(5, 7);
    // One column east of the player, so its items have dx 352 and can be told from the player's at
    // 320.
    auto monster = game.add_monster(test.name, 6, 8, test.side);
    game.settle();
    game.player().mAllegiance = test.player_side;
    monster->mAlert = test.alert;
    // Half health gives the monster another bar tile than the player's, which the last check of
    // the loop confirms. With equal bars, a mix-up of the two would go unnoticed.
    monster->mHealth = monster->mStats.stats.max_health / 2;
    game.view().draw_frame();
    game.finish();

    std::vector<unsigned> player_tiles, monster_tiles;
    // Whatever is not in the player's column counts as the monster's, so a stray item on this
    // layer also fails the comparison.
    for (const frame_item& item : on_layer(game.dumped("last"), quota::ACTOR_LAYER))
      (item.dx == 320 ? player_tiles : monster_tiles).push_back(item.code);
    const auto code = [&](int key) { return static_cast<unsigned>(c.tile(key)); };
    // The order matters here: the body comes first and the health bar after it, on top.
    EXPECT_THAT(player_tiles, testing::ElementsAre(game.player().mBase.tile,
                                                   code(game.player().health_bar_tile())));
    std::vector<unsigned> expected{static_cast<unsigned>(monster->mBase.tile),
                                   code(monster->health_bar_tile())};
    expected.insert(expected.end(), test.markers.begin(), test.markers.end());
    EXPECT_EQ(monster_tiles, expected);
    EXPECT_NE(monster->health_bar_tile(), game.player().health_bar_tile());
  }
}

TEST(MapView, RememberedCellsAreDimmedWithoutItemsOrActorsAndUnseenCellsAreEmpty) {
  played_game game("RIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\nRIGHT\n");
  game.clear_level_and_place_player(5, 7);
  // All three things are put in the part of the level the player walks away from, so that their
  // cells end up remembered rather than seen.
  game.add_item("MAGIC_WAND", 4, 4);
  game.add_item("ROAST_CHICKEN", 6, 11);
  game.add_monster("HARE", 4, 11);
  game.play();
  // The ten steps must all have succeeded, from column 5 to column 15; a blocked walk would leave
  // the west room in view.
  ASSERT_EQ(game.player().mPosition.cell(), vec(15, 7));
  game.settle();
  game.view().draw_frame();
  game.finish();

  const frame last = game.dumped("last");
  std::set<std::pair<int, int>> dimmed;
  std::size_t expected_terrain = 0;
  for (const vec& v : *game.config().mViewCells) {
    const auto& map = game.g().mMap;
    const bool seen = !map.mChart->member_or_none((*game.player().mView)[v]).none;
    const bool known = !map.mChart->member_or_none((*game.player().mMemory)[v]).none;
    // A cell that is both seen and remembered adds one, not two, because it must be drawn only
    // once.
    expected_terrain += seen || known;
  }
  const frame terrain = on_layer(last, quota::TERRAIN_LAYER);
  EXPECT_EQ(terrain.size(), expected_terrain);
  for (const frame_item& item : terrain) {
    ASSERT_THAT(item.colour, testing::AnyOf(WHITE, DIMMED));
    // The pixel offsets serve as the cell's key, which works across layers as long as no actor is
    // in the middle of a slide.
    if (item.colour == DIMMED) dimmed.insert({item.dx, item.dy});
  }
  ASSERT_GE(dimmed.size(), 20u);  // most of the west room is behind the wall now
  for (int layer : {30, 40})
    for (const frame_item& item : on_layer(last, layer))
      EXPECT_EQ(dimmed.count({item.dx, item.dy}), 0u)
          << "layer " << layer << " at " << item.dx << "," << item.dy;
}

}  // namespace
}  // namespace quota_test
