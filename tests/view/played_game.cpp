/*
 * Runs a real game behind a scripted terminal and turns the frames it dumps into items that tests
 * can search. The constructor sets the script, opens the terminal, then builds the game and the
 * view on it; tests arrange the level, draw or play, and read dumps back by name through
 * parse_frame. Helpers that move the player or add a monster recompute the field of view, so the
 * next frame shows the change.
 */
#include "played_game.hpp"

#include <iostream>
#include <sstream>

#include "quota/data/config.hpp"
#include "quota/dungeon/configured_dungeon.hpp"
#include "quota/shell/terminal_setup.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/settled_slides.hpp"

namespace quota_test {

frame parse_frame(const std::string& text) {
  frame result;
  std::istringstream lines(text);
  // A "layer" line sets the layer for all items after it, until the next such line.
  int layer = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    frame_item item;
    item.layer = layer;
    if (word == "layer") {
      in >> layer;
      continue;
    }
    if (word == "put") {
      item.put = true;
      in >> item.x >> item.y >> item.dx >> item.dy >> std::hex >> item.code >> item.colour;
    } else if (word == "print") {
      in >> item.x >> item.y >> std::hex >> item.colour;
      // Drops only the single space after the colour, so a text's own leading spaces, such as an
      // inventory indent, survive.
      in.get();
      std::getline(in, item.text);
    } else {
      continue;
    }
    result.push_back(item);
  }
  return result;
}

std::vector<frame_item> on_layer(const frame& f, int layer) {
  std::vector<frame_item> items;
  for (const frame_item& item : f)
    if (item.layer == layer) items.push_back(item);
  return items;
}

// Takes the first text starting at exactly this cell, on whatever layer. Nothing printed and an
// empty text both give "".
std::string printed_at(const frame& f, int x, int y) {
  for (const frame_item& item : f)
    if (!item.put && item.x == x && item.y == y) return item.text;
  return "";
}

tessel::position<tessel::map_pos> cell(int x, int y, unsigned level) {
  return tessel::map_pos(tessel::level_pos(x, y, level));
}

played_game::played_game(const std::string& script, unsigned seed,
                         const std::string& config_changes)
    : mSession("view"), mContent(changed_files(".", config_changes)), mRandom(seed) {
  mSession.use_script(script);
  mTerminal.emplace(quota::open_terminal({}, config()));
  mGame = std::make_unique<quota::game>(mContent.content, mRandom, quota::game_mode::EASY,
                                        quota::fetch_configured_dungeon(config(), {}, std::cerr));
  mView = std::make_unique<quota::game_view>(*mGame);
}

// The view was built on the game, so it goes first. Tests often call finish() themselves to read
// the last frame, so close() runs a second time here.
played_game::~played_game() {
  finish();
  mView.reset();
  mGame.reset();
}

void played_game::clear_level_and_place_player(int x, int y) {
  quota::game& game = *mGame;
  for (const auto& [id, a] : game.mTurnOrder) {
    // Spares the player, actors without a position and those on deeper levels. The others leave
    // the map and are marked dead, but stay in mTurnOrder, which this loop is walking.
    if (a == game.mPlayer || a->mPosition.none || a->mPosition.level() != 0) continue;
    game.mMap.mActors->remove(a);
    a->mAlive = false;
  }
  game.mMap.mActors->move(game.mPlayer, cell(x, y));
  *game.mPlayer->mMemory = quota::view_record(config().mViewGrid.get());
  // Comes after the move and the fresh memory, so the player knows only what is seen from the new
  // cell.
  game.field_of_view(game.mPlayer);
}

std::shared_ptr<quota::actor> played_game::add_monster(const std::string& name, int x, int y,
                                                       quota::allegiance side) {
  std::shared_ptr<quota::actor> monster = mGame->create_monster(name);
  monster->mAllegiance = side;
  mGame->mMap.mActors->acquire(monster);
  mGame->mMap.mActors->place(monster, cell(x, y));
  mGame->field_of_view(mGame->mPlayer);
  return monster;
}

// An unknown name throws from at(). Unlike add_monster, this does not recompute the player's field
// of view.
void played_game::add_item(const std::string& name, int x, int y) {
  auto thing = std::make_shared<quota::map_item>(mGame->mIds.mMapObjects,
                                                 mContent.content.mItemTemplates.at(name));
  mGame->mMap.mItems->acquire(thing);
  mGame->mMap.mItems->place(thing, cell(x, y));
}

void played_game::settle() { quota_test::settle_slides(*mGame); }

void played_game::finish() { mTerminal->close(); }

frame played_game::dumped(const std::string& name) const {
  return parse_frame(mSession.read(name + ".txt"));
}

// Reads the configuration afresh, so a game's config_changes have no effect on the result.
// FOV_SPARE is taken off because view cells are counted from beyond the edge of the drawn map.
std::pair<int, int> played_game::mouse_over(tessel::vec view) {
  const quota::configuration c = quota::read_configuration(quota::content_files());
  return {(view.x - c.FOV_SPARE + c.UI_LEFT) * c.REL_TILE_WIDTH,
          (view.y - c.FOV_SPARE + c.UI_TOP) * c.REL_TILE_HEIGHT};
}

// Searches the view cells for the one showing p, and gives an empty position when the player does
// not see it.
tessel::position<tessel::vec> played_game::view_cell_of(tessel::position<tessel::map_pos> p) const {
  for (const tessel::vec& view : *config().mViewCells) {
    const auto seen = (*mGame->mPlayer->mView)[view];
    if (!seen.none && seen.location() == p.location()) return view;
  }
  return {};
}

}  // namespace quota_test
