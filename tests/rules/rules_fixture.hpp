// tests/rules/rules_fixture.hpp — games built on dungeons drawn inside the tests, test specials
// with recording handlers, and scripted terminal input.
//
// A picture lists the levels one after another, one row a line, LEVEL_HEIGHT_TRIM rows of
// LEVEL_WIDTH_TRIM characters each (8 × 12 in this folder's configuration, rules_files()): '#'
// wall, '.' floor, an upper-case letter a named floor spot, a lower-case letter a glue marker.
// Rows it leaves out at the end are open floor.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/game.hpp"
#include "terminal/terminal.hpp"
#include "tests/support/dungeon_fixture.hpp"
#include "tests/support/headless_session.hpp"

namespace rules_test {

using quota::actor;
using quota::game;
using tessel::map_pos;
using tessel::position;

using quota_test::build_game;

// The repository's files with this folder's configuration: two levels of 8 × 12 cells, a
// narrower map area and the movement keys only; the extended view unless `extended` is false.
quota::content_files rules_files(bool extended = true);

// The shared scenario in this folder's configuration.
struct scenario : quota_test::scenario {
  explicit scenario(const std::vector<std::string>& picture, unsigned seed = 1,
                    bool extended = true);
};

// The id of a kind that a test makes, which belongs to no registry.
constexpr std::int32_t TEST_KIND = -1;

// One handler call seen by a recording kind: which hook ran for which actor.
struct record {
  quota::hook_id hook;
  int actor_id;
  friend bool operator==(const record& a, const record& b) {
    return a.hook == b.hook && a.actor_id == b.actor_id;
  }
  friend std::ostream& operator<<(std::ostream& out, const record& r) {
    return out << "{hook " << static_cast<int>(r.hook) << ", actor " << r.actor_id << "}";
  }
};

// Two kinds with a handler for every hook, which write each call into `journal` under the id
// of the participant whose chain is running (the traveller, the striker for strike hooks, the
// target for struck hooks …). Specials of its kinds must not be used after it is gone.
class recorder {
 public:
  recorder();
  recorder(const recorder&) = delete;
  recorder& operator=(const recorder&) = delete;

  // Records and leaves every gate as it finds it.
  const quota::effect_kind* recorder_kind() const { return &mRecording; }
  // Records, and each of its check hooks opens the event's gate.
  const quota::effect_kind* opener_kind() const { return &mOpening; }

  std::vector<record> journal;

 private:
  quota::effect_kind mRecording;
  quota::effect_kind mOpening;
};

// A special of the kind, read from a JSON object of special keys (such as "use_cost").
std::shared_ptr<quota::special> make_special(const quota::effect_kind* kind,
                                             const std::string& json = "{}");

// Replaces the actor's effective specials (until its next recompute).
void give(actor& a, std::vector<std::shared_ptr<quota::special>> specials);

// Opens the headless terminal with these script lines as its input; closes it when destroyed.
class scripted_terminal {
 public:
  explicit scripted_terminal(const std::vector<std::string>& lines);

 private:
  quota_test::headless_session mSession;
  std::optional<terminal_scope> mTerminal;  // opened once the script is in place
};

// Fills the field from one source across open floor, as the Travel and Notice rules do.
void fill_field(const game& g, quota::game_map::field_type& field, position<map_pos> source);

}  // namespace rules_test
