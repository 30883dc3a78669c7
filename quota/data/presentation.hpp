// quota/data/presentation.hpp — how the game presents itself: the plain view, which shows and
// says what the rules themselves show and say, or the extended view with its pages, fitted
// lines and extra messages.
//
// Contract: chosen once, from the configuration's EXTENDED_UI (absent means plain), and never
// changed. The view, the input, the title screen, the message log and the rules' extra lines
// ask this policy about the aspect they need; nothing else tells the two views apart.
#pragma once

namespace quota {

// How the message area lays out the log, and how long a formatted message may be.
enum class message_layout {
  one_per_row,  // cut to the map's width; one message a row, unwrapped
  // kept whole up to a generous bound; the view wraps them to the message area, which spans
  // the window
  wrapped,
};

// Where the side panel puts its lines and how it draws them.
enum class panel_layout {
  fixed_rows,  // rows 0 to 6 and 8 onwards; lines as they come, the abilities in colour
  // under the messages: a "Here:" line, lines fitted, the dungeon's level and the character's
  // named apart, the kills counted against the licence, the dragon called so, a paged
  // specials list with grey passive specials, and a click on a passive one says why it cannot
  // be chosen
  fitted,
};

// What auto-travel does with a step that does not simply walk.
enum class travel_steps {
  as_events,  // the step is a travel event: an occupant is struck, a refused step is retried
  // an occupant or a refused step ends the travel, whatever started it (a chosen cell,
  // exploring, a doorway's key): no walk strikes
  walk_only,
};

// Which enemies stop auto-travel when they come into sight.
enum class travel_news {
  any_enemy_in_sight,  // every enemy in sight, at every pass of the field of view
  // only one that the map window shows and did not show at the last pass, so that one who
  // stays in view, or stands in sight beyond the window's edge, lets the walk go on
  new_in_the_window,
};

struct presentation {
  message_layout messages;
  panel_layout panel;
  travel_steps travel;
  travel_news news;
  // The title screen's extra rows and its help page.
  bool title_help;
  // A line on the title and at the end of the welcome notice that names the keys to explore,
  // to go down and to open help.
  bool first_steps;
  // The help, history, inventory and options pages, and the death summary; once the player is dead,
  // ESCAPE ends the game as the window closing does.
  bool pages;
  // A line when a blow by or on the player misses, and one naming the special that gives the
  // player a further blow in the same strike.
  bool tells_misses;
  // Lines the rules do not say themselves: pick-ups, studies, "You see ..." when an enemy
  // stops the travel, level changes, a kill that leaves one on the licence or uses it up.
  bool tells_progress;
  // The lines of the dragon's death come once; else again at the end of every round.
  bool dragon_lines_once;
  // A marker of their own on the doorways the player has seen or remembers.
  bool marks_doorways;
  // The player walking into a creature that is not hostile changes places with it (the turn
  // is used) instead of being refused.
  bool swaps_places;
  // Finished games are kept in the morgue and the best of them shown on the title; without
  // it nothing of a play-through is written.
  bool keeps_games;
  // A replay says that it plays and at which frame, shows the recorded mouse and takes the
  // spectator's keys (pause, speed, skip); at its end it says the player is in control.
  bool watched_replays;
  // Each mouse button means one special object: the panel marks exactly one per button and
  // numbers specials that share a name, and a use tries only that object. Without it a button
  // means an identity, which the items of one slot share, and a use takes the first of them
  // that can be paid for.
  bool tells_abilities_apart;
};

// The plain view, or the extended one.
presentation presentation_for(bool extended);

}  // namespace quota
