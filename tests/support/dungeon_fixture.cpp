/*
 * Turns drawings made of text rows into playable games and lets tests refer to cells by letter. A
 * drawing is used twice: dungeon_text flattens its letters to floor for the game, and drawn_game
 * then reads the same rows again to record where each letter lies. Actors are placed through those
 * recorded spots. Separately, dungeon_lock serializes processes that share a dungeon file.
 */
#include "tests/support/dungeon_fixture.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace quota_test {

namespace {

bool is_spot(char c) { return c >= 'A' && c <= 'Z'; }

std::string lock_file(const quota::configuration& settings) {
  return settings.DUNGEON_FILENAME + ".lock";
}

}  // namespace

dungeon_lock::dungeon_lock(const quota::configuration& settings)
    : mDescriptor(::open(lock_file(settings).c_str(), O_RDWR | O_CREAT, 0644)) {
  // flock waits until the other holder lets go. On failure the descriptor is closed by hand,
  // because the destructor does not run for an object whose constructor throws.
  if (mDescriptor < 0 || ::flock(mDescriptor, LOCK_EX) != 0) {
    if (mDescriptor >= 0) ::close(mDescriptor);
    throw std::runtime_error("cannot lock " + lock_file(settings));
  }
}

dungeon_lock::~dungeon_lock() { ::close(mDescriptor); }  // closing releases the lock

std::string dungeon_text(const std::vector<std::string>& drawing) {
  std::string text;
  for (const std::string& row : drawing) {
    // The row "#A.#" becomes "#..#"; other characters, lower-case markers included, pass through
    // unchanged.
    for (char c : row) text += is_spot(c) ? '.' : c;
    text += '\n';
  }
  return text;
}

std::unique_ptr<quota::game> build_game(const quota::content& data, quota::random_source& random,
                                        const std::vector<std::string>& drawing,
                                        quota::game_mode mode) {
  return std::make_unique<quota::game>(data, random, mode,
                                       dungeon_of(data.mConfig, dungeon_text(drawing)));
}

drawn_game::drawn_game(const quota::content_files& files, const std::vector<std::string>& drawing,
                       unsigned seed, quota::game_mode mode)
    : data(files), random(seed), world(build_game(data.content, random, drawing, mode)) {
  const quota::configuration& c = data.config();
  for (std::size_t row = 0; row < drawing.size(); ++row) {
    for (std::size_t column = 0; column < drawing[row].size(); ++column) {
      const char spot = drawing[row][column];
      if (!is_spot(spot)) continue;
      // Undoes the stacking of levels and adds the padding the map has around each. With 30 rows a
      // level and a padding of 2, row 34, column 7 is level 1, y = 4 + 2 = 6, x = 9. A letter
      // drawn twice keeps its last position.
      const int level = static_cast<int>(row) / c.LEVEL_HEIGHT_TRIM;
      const int y = static_cast<int>(row) % c.LEVEL_HEIGHT_TRIM + c.LEVEL_PADDING;
      const int x = static_cast<int>(column) + c.LEVEL_PADDING;
      spots[spot] = tessel::map_pos(tessel::level_pos(x, y, static_cast<unsigned>(level)));
    }
  }
}

void drawn_game::leave_only_the_player() {
  quota::game& g = *world;
  for (auto entry = g.mTurnOrder.begin(); entry != g.mTurnOrder.end();) {
    if (entry->second == g.mPlayer) {
      ++entry;
      continue;
    }
    // The entry supplies the pointer for both container calls, so it is erased last; erase returns
    // the next entry, which keeps the loop valid.
    g.mMap.mActors->remove(entry->second);
    g.mMap.mActors->release(entry->second);
    entry = g.mTurnOrder.erase(entry);
  }
  g.mWitnesses.clear();
  for (const tessel::map_pos& cell : *g.mMap.mRange) {
    const auto pile = g.mMap.mItems->pile(cell);
    for (const auto& thing : pile) {
      g.mMap.mItems->remove(thing);
      g.mMap.mItems->release(thing);
    }
  }
}

// A letter missing from the drawing throws std::out_of_range.
tessel::map_pos drawn_game::at(char spot) const { return spots.at(spot); }

// An actor without a position is placed, one already on the map is moved. The result is judged by
// the actor's position afterwards, so a placement that did not take effect stops the test here
// rather than confusing it later.
void drawn_game::put(const std::shared_ptr<quota::actor>& a, char spot) {
  auto& actors = *world->mMap.mActors;
  actors.acquire(a);
  if (a->mPosition.none)
    actors.place(a, at(spot));
  else
    actors.move(a, at(spot));
  if (a->mPosition.none || a->mPosition.location() != at(spot).location())
    throw std::runtime_error(std::string("cannot put an actor at ") + spot);
}

std::shared_ptr<quota::actor> drawn_game::spawn(const std::string& name, quota::allegiance side,
                                                char spot) {
  std::shared_ptr<quota::actor> a = world->create_monster(name);
  // The side is set before the actor goes onto the map, so it never stands there with the
  // template's allegiance.
  a->mAllegiance = side;
  if (spot != 0) put(a, spot);
  return a;
}

}  // namespace quota_test
