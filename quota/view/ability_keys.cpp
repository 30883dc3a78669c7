// The player's two abilities as special objects, and the keys that use or choose them without
// the mouse: the next left-click ability, the right-click one on the wizard himself, the
// left-click one at the nearest enemy, and picking up. A key that uses nothing costs no turn.
#include "quota/data/ability.hpp"
#include "quota/data/actor.hpp"
#include "quota/data/config.hpp"
#include "quota/rules/effects/effect_kind.hpp"
#include "quota/rules/events.hpp"
#include "quota/rules/hooks.hpp"
#include "quota/rules/message_log.hpp"
#include "quota/rules/view_geometry.hpp"
#include "quota/view/game_view.hpp"
#include "quota/view/panel_rows.hpp"

namespace quota {

namespace {

// A special without a USE_CHECK handler cannot be chosen for a click.
bool usable(const special& s) { return s.kind->handler(hook_id::USE_CHECK) != nullptr; }
bool of_kind(const special& s, const char* kind) { return s.kind->mName == kind; }
bool affordable(const actor& user, const special& s) { return price_of_use(user, s).affordable; }

// Specials aimed at another creature, which the wizard never turns on himself.
bool aimed_at_creatures(const special& s) {
  return of_kind(s, "Missile Attack") || of_kind(s, "Instakill");
}

// Exactly the special `s` (not another of its identity) used by the player on `target` at `at`.
bool use_exactly(game& g, const std::shared_ptr<actor>& player, const std::shared_ptr<special>& s,
                 const std::shared_ptr<actor>& target,
                 const tessel::position<tessel::map_pos>& at) {
  // Identity alone could match several specials, such as two items of the same sort; `only`
  // narrows the activation to this object. The result tells whether the use was performed, which
  // callers pass on as whether the key did something.
  event_activate activation(player, s->identity());
  activation.only = s;
  activation.target = target;
  activation.target_position = at;
  activation.apply(g);
  return activation.performed;
}

}  // namespace

// Returns a copy, so a caller can go on walking it even if the player's own list changes. Its
// order decides which special comes first in the fallbacks and in the cycling below.
std::vector<std::shared_ptr<special>> game_view::panel_specials() {
  const std::vector<std::shared_ptr<special>>& list = mGame.mPlayer->mStats.specials;
  return panel_rows(config()).fitted ? in_kept_order(mPanelOrder, list) : list;
}

std::shared_ptr<special> game_view::ability(bool primary) {
  // Held weakly, so that a remembered choice does not keep a special alive once the player's list
  // has dropped it.
  std::weak_ptr<special>& kept = primary ? mLeftChoice : mRightChoice;
  const special_identity wanted = primary ? mGame.mPlayer->mLeftClick : mGame.mPlayer->mRightClick;
  const std::vector<std::shared_ptr<special>> specials = panel_specials();
  const std::shared_ptr<special> chosen = kept.lock();
  // The remembered object counts only while it is still listed and still has the wanted identity;
  // a click identity changed elsewhere therefore overrides it.
  for (const std::shared_ptr<special>& s : specials)
    if (s == chosen && s->identity() == wanted) return s;
  // Lost (an item put away) or never chosen here: the first of the identity takes its place.
  for (const std::shared_ptr<special>& s : specials) {
    if (s->identity() == wanted && usable(*s)) {
      kept = s;
      return s;
    }
  }
  return nullptr;
}

// Identity and object are set together: with the object alone, ability would reject it for its old
// identity and pick another.
void game_view::choose(bool primary, const std::shared_ptr<special>& s) {
  (primary ? mGame.mPlayer->mLeftClick : mGame.mPlayer->mRightClick) = s->identity();
  (primary ? mLeftChoice : mRightChoice) = s;
}

void game_view::next_left_click() {
  const std::vector<std::shared_ptr<special>> specials = panel_specials();
  std::vector<std::shared_ptr<special>> choices;
  for (const std::shared_ptr<special>& s : specials)
    if (usable(*s)) choices.push_back(s);
  if (choices.empty()) return;
  const std::shared_ptr<special> current = ability(true);
  // With three choices and the last one current, (2 + 1) % 3 wraps to 0. Index 0 also serves when
  // the current ability is null or not among the choices.
  std::size_t next = 0;
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (choices[i] == current) next = (i + 1) % choices.size();
  choose(true, choices[next]);
  add_message(mGame.mMessages, config(), "Left click: %s.",
              name_apart(specials, *choices[next]).c_str());
}

bool game_view::pick_up(const std::shared_ptr<actor>& player) {
  // The first Inventory special settles the matter: both outcomes return at once, so the player's
  // own list is not walked any further after a use that may have changed it.
  for (const std::shared_ptr<special>& s : player->mStats.specials) {
    if (!of_kind(*s, "Inventory")) continue;
    if (use_exactly(mGame, player, s, player, player->mPosition)) return true;
    add_message(mGame.mMessages, config(), "That does nothing here.");
    return false;
  }
  add_message(mGame.mMessages, config(), "You cannot pick anything up.");
  return false;
}

bool game_view::use_on_self(const std::shared_ptr<actor>& player) {
  const std::shared_ptr<special> right = ability(false);
  // Both must be at their maximum: full health with mana at 3 of 10 still leaves a heal worth
  // using.
  const auto full = [&] {
    return player->mHealth >= player->mStats.stats.max_health &&
           player->mMana >= player->mStats.stats.max_mana;
  };
  std::shared_ptr<special> used;
  // The right-click ability is used here unless it is Travel or aimed at creatures; those fall
  // through to the search for a heal or an Upgrade.
  if (right && !of_kind(*right, "Travel") && !aimed_at_creatures(*right)) {
    // A heal at full health and mana would spend its charge for nothing.
    if (of_kind(*right, "Free Heal") && full()) {
      add_message(mGame.mMessages, config(), "You are already at full health.");
      return false;
    }
    used = right;
  } else {
    const std::vector<std::shared_ptr<special>> specials = panel_specials();
    // The order of kinds is the priority, and the first match stays because `used` blocks later
    // ones. At full health and mana heals are passed over, so an affordable Upgrade is taken even
    // when a heal is ready.
    for (const char* kind : {"Free Heal", "Upgrade"}) {
      for (const std::shared_ptr<special>& s : specials) {
        if (used || !of_kind(*s, kind) || !affordable(*player, *s)) continue;
        if (!of_kind(*s, "Free Heal") || !full()) used = s;
      }
    }
    if (!used) {
      const std::string name =
          right ? name_apart(specials, *right) : std::string("The right-click ability");
      add_message(mGame.mMessages, config(),
                  "%s is not for yourself, and no heal or Study is ready.", name.c_str());
      return false;
    }
  }
  // An ability that would do nothing here spends nothing, and the player is told so.
  if (use_exactly(mGame, player, used, player, player->mPosition)) return true;
  // When the price is out of reach, no message is added here.
  if (affordable(*player, *used)) add_message(mGame.mMessages, config(), "That does nothing here.");
  return false;
}

bool game_view::use_at_nearest(const std::shared_ptr<actor>& player) {
  std::shared_ptr<actor> nearest;
  int nearest_distance = 0;
  for (const std::shared_ptr<actor>& seen : mGame.mInView) {
    // The test for an empty view cell must come before value() is read below.
    if (seen == player || seen->mViewCell.none || !hostile(seen->mAllegiance, player->mAllegiance))
      continue;
    const int distance = view_distance(*config().mViewGrid, seen->mViewCell.value());
    // The strict comparison keeps the first of equals: distances 4, 2, 2 choose the second enemy.
    // The starting 0 is not compared, since a null `nearest` accepts the first one.
    if (!nearest || distance < nearest_distance) {
      nearest = seen;
      nearest_distance = distance;
    }
  }
  if (!nearest) {
    add_message(mGame.mMessages, config(), "No enemy in sight.");
    return false;
  }
  const std::shared_ptr<special> left = ability(true);
  std::shared_ptr<special> used;
  // The chosen ability goes first if it can be paid for. The fallback looks for Missile Attack
  // alone, so an Instakill is spent here only when it is the left-click choice.
  if (left && aimed_at_creatures(*left) && affordable(*player, *left)) {
    used = left;
  } else {
    for (const std::shared_ptr<special>& s : panel_specials()) {
      if (of_kind(*s, "Missile Attack") && affordable(*player, *s)) {
        used = s;
        break;
      }
    }
  }
  if (!used) {
    const std::string name =
        left ? name_apart(panel_specials(), *left) : std::string("The left-click ability");
    // Tells an attack that cannot be paid for from an ability that is no attack, or a missing one.
    if (left && aimed_at_creatures(*left))
      add_message(mGame.mMessages, config(),
                  "Not enough charge or mana for %s, and no other missile is charged.",
                  name.c_str());
    else
      add_message(mGame.mMessages, config(), "%s is not an attack, and no missile is charged.",
                  name.c_str());
    return false;
  }
  // The target's map position is passed, while the distance above was measured between view cells.
  return use_exactly(mGame, player, used, nearest, nearest->mPosition);
}

}  // namespace quota
