/*
 * Translates key and command names into words for the player and lists the keys that give a
 * command. The two list functions take codes from key_map::keys_for, so remaps are already
 * accounted for, then look up each code's name and pass it through readable_key_name. The word
 * tables hold only the names that need changing; a name they lack comes back as it was given.
 */
#include "quota/data/key_words.hpp"

#include <map>
#include <optional>
#include <vector>

namespace quota {

// Matching is exact and case-sensitive. The table is static, so it is built on the first call and
// shared by later ones. It is searched before the keypad rule.
std::string readable_key_name(const std::string& name) {
  static const std::map<std::string, std::string> words = {{"LBUTTON", "left button"},
                                                           {"RBUTTON", "right button"},
                                                           {"MBUTTON", "middle button"},
                                                           {"CLOSE", "closing the window"},
                                                           {"BACK", "Backspace"},
                                                           {"TAB", "Tab"},
                                                           {"RETURN", "Enter"},
                                                           {"SHIFT", "Shift"},
                                                           {"CONTROL", "Ctrl"},
                                                           {"PAUSE", "Pause"},
                                                           {"ESCAPE", "Esc"},
                                                           {"SPACE", "Space"},
                                                           {"PRIOR", "Page Up"},
                                                           {"NEXT", "Page Down"},
                                                           {"END", "End"},
                                                           {"HOME", "Home"},
                                                           {"LEFT", "Left"},
                                                           {"UP", "Up"},
                                                           {"RIGHT", "Right"},
                                                           {"DOWN", "Down"},
                                                           {"INSERT", "Insert"},
                                                           {"DELETE", "Delete"},
                                                           {"MULTIPLY", "Keypad *"},
                                                           {"ADD", "Keypad +"},
                                                           {"SUBTRACT", "Keypad -"},
                                                           {"DECIMAL", "Keypad ."},
                                                           {"DIVIDE", "Keypad /"},
                                                           {"SEMICOLON", ";"},
                                                           {"EQUALS", "="},
                                                           {"COMMA", ","},
                                                           {"MINUS", "-"},
                                                           {"PERIOD", "."},
                                                           {"SLASH", "/"},
                                                           {"GRAVE", "`"},
                                                           {"BACKSLASH", "\\"},
                                                           {"APOSTROPHE", "'"}};
  const auto word = words.find(name);
  if (word != words.end()) return word->second;
  // The keypad digits need no table entries: "NUMPAD5" has seven characters and becomes "Keypad
  // 5". The length test keeps out a bare "NUMPAD" and longer names.
  if (name.size() == 7 && name.compare(0, 6, "NUMPAD") == 0) return "Keypad " + name.substr(6);
  return name;
}

// Command names that already read well, such as "north" or "inventory", have no entry and pass
// through unchanged. The result is for display only, since key_map's command_ids knows the
// original names.
std::string readable_command_name(const std::string& name) {
  static const std::map<std::string, std::string> words = {{"ability1", "left-click ability"},
                                                           {"ability2", "right-click ability"},
                                                           {"descend", "go down"},
                                                           {"ascend", "go up"},
                                                           {"pickup", "pick up"},
                                                           {"self", "use on yourself"},
                                                           {"leave_game", "leave the game"},
                                                           {"nextability", "next ability"},
                                                           {"nearest", "at the nearest enemy"}};
  const auto word = words.find(name);
  return word == words.end() ? name : word->second;
}

// The order is that of the key codes, not of the bindings, so the bound key is not necessarily
// first. For CMD_NONE the list holds each named key that currently does nothing.
std::string keys_named(const key_map& keys, int command) {
  std::string list;
  for (int code : keys.keys_for(command)) {
    if (!list.empty()) list += ", ";
    // at() finds each code here, because keys_for walks the same name table that key_names
    // returns.
    list += readable_key_name(keys.key_names().at(code));
  }
  return list.empty() ? "no key" : list;
}

// Unlike keys_named, it gives an empty string when no key is found, so a caller can test for that
// and leave the hint out.
std::string first_readable_key(const key_map& keys, int command) {
  const std::vector<int> codes = keys.keys_for(command);
  if (codes.empty()) return "";
  // The key COMMANDS binds, while it still gives the command; else the first in code order.
  const std::optional<int> bound = keys.bound_key(command);
  // The bound key may have been remapped away. If A is bound to help but remapped to B, and C is
  // remapped to A, then A gives B's command and only C still gives help, so C is named. Without
  // the command_for test the player would be told to press A.
  const int code = bound && keys.command_for(*bound) == command ? *bound : codes.front();
  return readable_key_name(keys.key_names().at(code));
}

}  // namespace quota
