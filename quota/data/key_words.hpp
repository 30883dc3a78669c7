// quota/data/key_words.hpp — keys and commands named as a player reads them: "Page Up" for
// PRIOR, "left button" for LBUTTON, "/" for SLASH, "leave the game" for leave_game, for the lines
// and pages that tell a player which key to press. The configuration files keep the key map's
// own names.
#pragma once

#include <string>

#include "quota/data/key_map.hpp"

namespace quota {

// The key name of the key map as a player reads it; letters, digits and F-keys stay as named.
std::string readable_key_name(const std::string& name);

// The command name of the key map in words ("next ability" for nextability); a name without
// words of its own stays as named.
std::string readable_command_name(const std::string& name);

// Every key that gives the command now, as a player reads it, joined by ", "; "no key" when none
// does.
std::string keys_named(const key_map& keys, int command);

// The key that COMMANDS binds to the command, or else the first that gives it, read so; ""
// when none does.
std::string first_readable_key(const key_map& keys, int command);

}  // namespace quota
