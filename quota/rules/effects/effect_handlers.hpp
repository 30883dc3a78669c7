// quota/rules/effects/effect_handlers.hpp — the handler functions that the effect kinds file under
// their hooks.
//
// Every handler takes the event being applied and the running game, returns nothing, and
// first tests the event's kind tag, doing nothing for an event of another kind.
#pragma once

namespace quota {

class game_event;
class game;

using effect_handler = void (*)(game_event&, game&);

// Walking and auto-travel.
void travel_use(game_event& event, game& world);
void travel_check(game_event& event, game& world);
void travel_resolve(game_event& event, game& world);

// The usable kinds.
void always_performed(game_event& event, game& world);
void free_heal(game_event& event, game& world);
void bite_tongue(game_event& event, game& world);
void instakill_check(game_event& event, game& world);
void instakill(game_event& event, game& world);
void missile_check(game_event& event, game& world);
void missile_attack(game_event& event, game& world);
void pickup_check(game_event& event, game& world);
void pickup(game_event& event, game& world);
void upgrade_use(game_event& event, game& world);
void upgrade_settle(game_event& event, game& world);

// Being alerted by the player.
void notice_check(game_event& event, game& world);
void notice_resolve(game_event& event, game& world);

// Combat and death.
void strike_check(game_event& event, game& world);
void strike_resolve(game_event& event, game& world);
void attacked_check(game_event& event, game& world);
void attacked_resolve(game_event& event, game& world);
void deal_damage_check(game_event& event, game& world);
void deal_damage_resolve(game_event& event, game& world);
void die_check(game_event& event, game& world);
void die_resolve(game_event& event, game& world);
void kobold_revenge(game_event& event, game& world);

}  // namespace quota
