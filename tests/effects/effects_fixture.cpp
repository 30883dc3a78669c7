#include "effects_fixture.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "game/data/special.hpp"
#include "game/rules/effect_kind.hpp"
#include "game/shell/config.hpp"

namespace effects_test {

namespace {

using namespace quota;

const char* const LOCK_FILE = "/tmp/quota-effects-dungeon.lock";

// Test programs may run side by side; each holds the lock while it writes and reads the one
// dungeon file of the configuration.
class dungeon_lock {
 public:
  dungeon_lock() : mDescriptor(::open(LOCK_FILE, O_RDWR | O_CREAT, 0644)) {
    if (mDescriptor < 0 || ::flock(mDescriptor, LOCK_EX) != 0)
      throw std::runtime_error(std::string("cannot lock ") + LOCK_FILE);
  }
  ~dungeon_lock() { ::close(mDescriptor); }
  dungeon_lock(const dungeon_lock&) = delete;
  dungeon_lock& operator=(const dungeon_lock&) = delete;

 private:
  int mDescriptor;
};

level_picture filled_level(char cell) {
  const configuration& c = config();
  return level_picture(static_cast<std::size_t>(c.LEVEL_HEIGHT_TRIM),
                       std::string(static_cast<std::size_t>(c.LEVEL_WIDTH_TRIM), cell));
}

std::string dungeon_text(const std::vector<level_picture>& levels) {
  std::string text;
  for (const level_picture& level : levels) {
    for (const std::string& row : level) {
      for (char c : row) text += (c >= 'A' && c <= 'Z') ? '.' : c;
      text += '\n';
    }
  }
  return text;
}

std::unique_ptr<game> build_game(const std::vector<level_picture>& levels, unsigned seed,
                                 int mode) {
  dungeon_lock lock;
  {
    std::ofstream out(config().DUNGEON_FILENAME, std::ios::trunc);
    out << dungeon_text(levels);
  }
  std::srand(seed);
  return std::make_unique<game>(mode);
}

void take_everybody_else_off(game& g) {
  for (auto entry = g.mTurnOrder.begin(); entry != g.mTurnOrder.end();) {
    if (entry->second == g.mPlayer) {
      ++entry;
      continue;
    }
    g.mMap.mActors->remove(entry->second);
    g.mMap.mActors->release(entry->second);
    entry = g.mTurnOrder.erase(entry);
  }
  g.mWitnesses.clear();
  for (const map_pos& cell : *g.mMap.mRange) {
    const auto pile = g.mMap.mItems->pile(cell);
    for (const auto& thing : pile) {
      g.mMap.mItems->remove(thing);
      g.mMap.mItems->release(thing);
    }
  }
}

}  // namespace

level_picture open_level() { return filled_level('.'); }
level_picture solid_level() { return filled_level('#'); }

scenario::scenario(std::vector<level_picture> levels, unsigned seed, int mode) {
  const configuration& c = config();
  while (levels.size() < static_cast<std::size_t>(c.DUNGEON_LEVELS)) levels.push_back(open_level());
  world = build_game(levels, seed, mode);
  take_everybody_else_off(*world);
  mOldMessages = world->mMessages.size();

  for (std::size_t level = 0; level < levels.size(); ++level) {
    for (std::size_t row = 0; row < levels[level].size(); ++row) {
      for (std::size_t column = 0; column < levels[level][row].size(); ++column) {
        const char spot = levels[level][row][column];
        if (spot < 'A' || spot > 'Z') continue;
        spots[spot] = map_pos(tessel::level_pos(static_cast<int>(column) + c.LEVEL_PADDING,
                                                static_cast<int>(row) + c.LEVEL_PADDING,
                                                static_cast<unsigned>(level)));
      }
    }
  }
  if (spots.count('P') != 0) put(player(), 'P');
}

map_pos scenario::at(char spot) const { return spots.at(spot); }

void scenario::put(const std::shared_ptr<actor>& a, char spot) {
  auto& actors = *world->mMap.mActors;
  actors.acquire(a);
  if (a->mPosition.none)
    actors.place(a, at(spot));
  else
    actors.move(a, at(spot));
  if (a->mPosition.none || a->mPosition.location() != at(spot).location())
    throw std::runtime_error(std::string("cannot put an actor at ") + spot);
}

std::shared_ptr<actor> scenario::spawn(const std::string& name, int allegiance, char spot) {
  std::shared_ptr<actor> a = world->create_monster(name);
  a->mAllegiance = allegiance;
  if (spot != 0) put(a, spot);
  return a;
}

std::shared_ptr<actor> scenario::witness(bool in_view) {
  std::shared_ptr<actor> ranger = world->create_ranger("SCEDR");
  if (in_view) show(*ranger);
  world->mWitnesses.push_back(ranger);
  return ranger;
}

std::vector<std::string> scenario::news() const {
  return std::vector<std::string>(world->mMessages.begin() + static_cast<long>(mOldMessages),
                                  world->mMessages.end());
}

void show(actor& a) { a.mViewCell = position<tessel::vec>(tessel::vec(1, 0)); }

special_identity identity_of(const actor& a, const std::string& special_name) {
  for (const auto& s : a.mStats.specials) {
    if (s->name == special_name) return {s->source, s->index};
  }
  throw std::runtime_error("no special named " + special_name);
}

special_identity grant(actor& a, const std::string& table_name) {
  auto copy = std::make_shared<special>(*lookup(all_specials(), table_name));
  copy->source = 1000 + static_cast<int>(a.mStats.specials.size());
  copy->index = 0;
  a.mStats.specials.push_back(copy);
  return {copy->source, copy->index};
}

void strip_kind(actor& a, const std::string& kind_name) {
  auto& list = a.mStats.specials;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& s) { return s->kind->mName == kind_name; }),
             list.end());
}

void seed_for_roll(int roll) {
  for (unsigned seed = 1;; ++seed) {
    std::srand(seed);
    if (std::rand() % 10 == roll) {
      std::srand(seed);
      return;
    }
  }
}

}  // namespace effects_test
