// quota/rules/effects/effect_handlers.hpp — the handler functions that the effect kinds file under
// their hooks.
//
// Every handler takes the event of its hook's class, already told apart by its kind tag, and the
// running game, and returns nothing.
#pragma once

namespace quota {

class game;
struct event_travel;
struct event_strike;
struct event_attack;
struct event_damage;
struct event_die;
struct event_activate;
struct event_los;

// Walking and auto-travel.
void travel_use(event_activate& use, game& world);
void travel_check(event_travel& travel, game& world);
void travel_resolve(event_travel& travel, game& world);

// The usable kinds.
void always_performed(event_activate& use, game& world);
void free_heal(event_activate& use, game& world);
void bite_tongue(event_activate& use, game& world);
void instakill_check(event_activate& use, game& world);
void instakill(event_activate& use, game& world);
void missile_check(event_activate& use, game& world);
void missile_attack(event_activate& use, game& world);
void pickup_check(event_activate& use, game& world);
void pickup(event_activate& use, game& world);
void upgrade_use(event_activate& use, game& world);
void upgrade_settle(event_activate& use, game& world);

// Being alerted by the player.
void notice_check(event_los& sight, game& world);
void notice_resolve(event_los& sight, game& world);

// Combat and death.
void strike_check(event_strike& strike, game& world);
void strike_resolve(event_strike& strike, game& world);
void attacked_check(event_attack& attack, game& world);
void attacked_resolve(event_attack& attack, game& world);
void deal_damage_check(event_damage& damage, game& world);
void deal_damage_resolve(event_damage& damage, game& world);
void die_check(event_die& death, game& world);
void die_resolve(event_die& death, game& world);
void kobold_revenge(event_die& death, game& world);

}  // namespace quota
