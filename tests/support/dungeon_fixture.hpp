// tests/support/dungeon_fixture.hpp — games built on dungeons drawn inside the tests.
//
// A drawing lists the levels one after another, LEVEL_HEIGHT_TRIM rows of LEVEL_WIDTH_TRIM
// characters each: '#' wall, '.' floor, an upper-case letter a named floor spot, a lower-case
// letter a glue marker. A drawn game's dungeon is the drawing itself, with no generator and no
// file. Tests that write the dungeon
// files of a shared working folder take the dungeon lock, since test programs run side by side.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "quota/data/actor.hpp"
#include "quota/rules/game.hpp"
#include "quota/view/game_view.hpp"
#include "tests/support/content_fixture.hpp"
#include "tests/support/scripted_random.hpp"

namespace quota_test {

// Holds an exclusive lock on "DUNGEON_FILENAME.lock" of the configuration while it lives; the
// lock file is never deleted, unlike the dungeon file, so every process locks the same one.
class dungeon_lock {
 public:
  explicit dungeon_lock(const quota::configuration& settings);
  ~dungeon_lock();
  dungeon_lock(const dungeon_lock&) = delete;
  dungeon_lock& operator=(const dungeon_lock&) = delete;

 private:
  int mDescriptor;
};

// The dungeon file's text of a drawing: its named spots as floor, one row a line.
std::string dungeon_text(const std::vector<std::string>& drawing);

// A game of the content on the drawing, drawing from `random` (which must outlive it, as must
// the content) in the mode.
std::unique_ptr<quota::game> build_game(const quota::content& data, quota::random_source& random,
                                        const std::vector<std::string>& drawing,
                                        quota::game_mode mode = quota::game_mode::NORMAL);

// A game of the content of `files` on a drawn dungeon with its named spots, drawing from its own
// source started from `seed`; tests script its next draws through `random`.
struct drawn_game {
  drawn_game(const quota::content_files& files, const std::vector<std::string>& drawing,
             unsigned seed, quota::game_mode mode);

  // Leaves only the player on the map and in the turn order: every other actor and every item
  // is taken off the map (the dragon stays alive, off the map), and the witnesses are cleared.
  void leave_only_the_player();

  tessel::map_pos at(char spot) const;
  // Puts an actor (on the map or not yet) at the spot.
  void put(const std::shared_ptr<quota::actor>& a, char spot);
  // A new monster of the template on the side, at the spot or (spot 0) off the map.
  std::shared_ptr<quota::actor> spawn(const std::string& name, quota::allegiance side,
                                      char spot = 0);

  const test_content data;
  scripted_random random;
  std::unique_ptr<quota::game> world;
  quota::game_view view{*world};  // the player controller that steps hand the turn to
  std::map<char, tessel::map_pos> spots;
};

}  // namespace quota_test
