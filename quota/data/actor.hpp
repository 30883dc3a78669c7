// quota/data/actor.hpp — the actor (the player, the creatures, the dragon and the rangers),
// its construction from a template with the wizard's start kit, the recomputation of its
// effective record, the allegiance relation and the choice of its health bar.
//
// Actors are held by shared pointers; the head (mId, mPosition, mLock) is tessel's locateable,
// whose id comes from the game's map-object ids, which actors share with map items. An actor
// reads the content it is built from (the actor, item and inventory tables, the
// configuration), which must outlive it; an unknown template, item or slot name fails with
// unknown template "NAME" (invalid map<K, T> key), or slot, after the file that lacks it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quota/data/content.hpp"
#include "quota/data/data_table.hpp"
#include "quota/data/fading_offset.hpp"
#include "quota/data/fov.hpp"
#include "quota/data/inventory.hpp"
#include "quota/data/item.hpp"
#include "quota/data/object_ids.hpp"
#include "tessel/directions.hpp"
#include "tessel/objects.hpp"
#include "tessel/paths.hpp"

namespace quota {

using tessel::map_pos;

using view_record = fov<tessel::position<map_pos>>;
using travel_field = tessel::distance_field<map_pos, tessel::dirN<8>, map_pos>;
using inventory_container = tessel::unique_container<inventory_pos, inventory_item>;

// Whose side an actor is on; the numbers are fixed.
enum class allegiance : std::int32_t {
  POACHER = 0,
  RANGER = 1,
  WILDLIFE = 2,
  LICENSED_WIZARD = 3,
};

class actor : public tessel::locateable<map_pos, actor> {
 public:
  // Builds the actor from the named template; "WIZARD" gets the roast chicken at (Head, 0)
  // and the magic wand at (Hand, 0). With a view, the two view records are made. Its id and
  // those of its kit come from `ids`.
  actor(const content& data, object_ids& ids, bool with_view, const std::string& name);
  actor(const actor&) = delete;
  actor& operator=(const actor&) = delete;

  // mStats = the template, plus the level-ups that mCP pays for (in order, skipping any that
  // is too expensive), plus the items that sit in their own slot.
  void recompute();

  // The tile-table key of the health bar nearest to the health ratio.
  int health_bar_tile() const;

  const content& mContent;
  std::shared_ptr<view_record> mView;
  std::shared_ptr<view_record> mMemory;
  std::shared_ptr<travel_field> mTravelField;
  tessel::position<map_pos> mDestination;
  bool mTravelling = false;
  special_identity mLeftClick{0, 0};
  special_identity mRightClick{0, 0};
  int mAlert = 0;
  fading_offset mOffsetX;
  fading_offset mOffsetY;
  temp mStats;
  int mHealth = 0;
  int mMana = 0;
  int mXP = 0;
  int mCP = 30;
  int mLevel = 0;
  bool mIsPlayer = false;
  allegiance mAllegiance = allegiance::WILDLIFE;
  int mFrustration = 0;
  bool mAlive = true;
  int mKills = 0;
  // For the death summary: the kills the player made unseen by rangers, the deepest level it
  // stood on, and the name of whoever killed this actor.
  int mUnregisteredKills = 0;
  int mDeepestLevel = 0;
  std::string mKilledBy;
  int mHomeLevel = -1;
  int mWaypoint = -1;
  actor_template mBase;
  inventory_container mInventory;
  std::vector<temp> mLevelups;
  tessel::position<tessel::vec> mViewCell;
};

// Whether an actor of allegiance a treats one of allegiance b as an enemy.
bool hostile(allegiance a, allegiance b);

// The index into `levels` (the configuration's "HEALTH") nearest to health / max_health,
// each level read as a fraction of the last; the last index when none is within 1.0 or the
// ratio is not a number. `levels` must not be empty.
int health_bar_choice(int health, int max_health, const std::vector<int>& levels);

}  // namespace quota
