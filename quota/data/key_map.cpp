/*
 * Resolves a key code to a command through a table of substitutes and then a table of bindings.
 * bind keeps the bindings as two mirrored maps, and remap fills the substitutes. keys_for asks
 * command_for about each named key, so both directions follow the same rules. The name tables are
 * filled in the constructor, and binding does not touch them.
 */
#include "quota/data/key_map.hpp"

#include "terminal/key_codes.hpp"

namespace quota {

key_map::key_map(bool page_commands)
    : mCommandNames{{CMD_NONE, "none"},
                    {CMD_NORTH, "north"},
                    {CMD_NORTHEAST, "northeast"},
                    {CMD_EAST, "east"},
                    {CMD_SOUTHEAST, "southeast"},
                    {CMD_SOUTH, "south"},
                    {CMD_SOUTHWEST, "southwest"},
                    {CMD_WEST, "west"},
                    {CMD_NORTHWEST, "northwest"},
                    {CMD_REST, "rest"},
                    {CMD_CANCEL, "cancel"},
                    {CMD_CONFIRM, "confirm"},
                    {CMD_OPTIONS, "options"},
                    {CMD_ABILITY1, "ability1"},
                    {CMD_ABILITY2, "ability2"},
                    {CMD_HELP, "help"},
                    {CMD_MESSAGES, "messages"},
                    {CMD_INVENTORY, "inventory"},
                    {CMD_EXPLORE, "explore"},
                    {CMD_DESCEND, "descend"},
                    {CMD_ASCEND, "ascend"},
                    {CMD_PICKUP, "pickup"},
                    {CMD_ON_SELF, "self"},
                    {CMD_LEAVE_GAME, "leave_game"},
                    {CMD_NEXT_LEFT_CLICK, "nextability"},
                    {CMD_AT_NEAREST, "nearest"}} {
  // The map is ordered by id, so this drops "help" and everything numbered after it, 15 to 25. It
  // must come before the loops below, which build the name-to-id table from what is left.
  if (!page_commands) mCommandNames.erase(mCommandNames.find(CMD_HELP), mCommandNames.end());
  for (const auto& [name, code] : terminal_keys::all_key_names()) mKeyNames.emplace(code, name);
  for (const auto& [id, name] : mCommandNames) mCommandIds.emplace(name, id);
  for (const auto& [code, name] : mKeyNames) mKeyCodes.emplace(name, code);
}

// With A on north and B on south, bind(A, south) leaves A on south alone: north has no key and B
// gives nothing.
void key_map::bind(int key, int command) {
  // Both sides of the one-to-one relation lose their old partner before the new pair is made.
  auto old_command = mCommandOfKey.find(key);
  if (old_command != mCommandOfKey.end()) {
    mKeyOfCommand.erase(old_command->second);
    mCommandOfKey.erase(old_command);
  }
  auto old_key = mKeyOfCommand.find(command);
  if (old_key != mKeyOfCommand.end()) {
    mCommandOfKey.erase(old_key->second);
    mKeyOfCommand.erase(old_key);
  }
  mCommandOfKey[key] = command;
  mKeyOfCommand[command] = key;
}

void key_map::remap(int from, int to) { mRemap[from] = to; }

int key_map::command_for(int code) const {
  auto substitute = mRemap.find(code);
  // One lookup, not a loop: with remaps 1 to 2 and 2 to 3, code 1 gives what key 2 is bound to.
  // Remaps that form a circle therefore cannot hang it.
  if (substitute != mRemap.end()) code = substitute->second;
  auto command = mCommandOfKey.find(code);
  return command == mCommandOfKey.end() ? CMD_NONE : command->second;
}

std::vector<int> key_map::keys_for(int command) const {
  std::vector<int> keys;
  for (const auto& [code, name] : mKeyNames) {
    if (command_for(code) == command) keys.push_back(code);
  }
  return keys;
}

std::optional<int> key_map::bound_key(int command) const {
  auto key = mKeyOfCommand.find(command);
  if (key == mKeyOfCommand.end()) return std::nullopt;
  return key->second;
}

}  // namespace quota
