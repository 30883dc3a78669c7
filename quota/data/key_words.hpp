// quota/data/key_words.hpp — keys named as a player reads them: "Page Up" for PRIOR, "left
// button" for LBUTTON, "/" for SLASH, for the lines and pages that tell a player which key to
// press. The configuration files keep the key map's own names.
#pragma once

#include <string>

#include "quota/data/key_map.hpp"

namespace quota {

// The key name of the key map as a player reads it; letters, digits and F-keys stay as named.
std::string readable_key_name(const std::string& name);

enum class key_naming {
  configured,  // as config.json names the key
  readable,    // as a player reads it
};

// Every key that gives the command now, named so, joined by ", "; "no key" when none does.
std::string keys_named(const key_map& keys, int command, key_naming naming);

// The key that COMMANDS binds to the command, or else the first that gives it, read so; ""
// when none does.
std::string first_readable_key(const key_map& keys, int command);

}  // namespace quota
