// quota/data/key_map.hpp — which command each key gives, as the configuration binds it.
//
// Invariant: mKeyOfCommand and mCommandOfKey describe one one-to-one relation; the last
// binding of a key or of a command wins. A remap substitutes a key once, never twice.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quota {

// Command ids; the names are those of the configuration's COMMANDS.
enum command_id : int {
  CMD_NONE = 0,
  CMD_NORTH,
  CMD_NORTHEAST,
  CMD_EAST,
  CMD_SOUTHEAST,
  CMD_SOUTH,
  CMD_SOUTHWEST,
  CMD_WEST,
  CMD_NORTHWEST,
  CMD_REST,
  CMD_CANCEL,
  CMD_CONFIRM,
  CMD_OPTIONS,
  CMD_ABILITY1,
  CMD_ABILITY2,
  CMD_HELP,
  CMD_MESSAGES,
  CMD_INVENTORY,
  CMD_EXPLORE,          // walk on to the nearest unseen cell of the level
  CMD_DESCEND,          // walk through the nearest doorway down that has been seen
  CMD_ASCEND,           // the same upwards
  CMD_PICKUP,           // pick up what lies under the wizard
  CMD_ON_SELF,          // use the right-click ability on the wizard himself
  CMD_LEAVE_GAME,       // ask to leave the game for the title
  CMD_NEXT_LEFT_CLICK,  // the next usable special becomes the left-click ability
  CMD_AT_NEAREST        // use the left-click ability at the nearest hostile creature in view
};

class key_map {
 public:
  // Knows the command names up to "ability2", and with `page_commands` also "help",
  // "messages" and "inventory", the commands of the extended view's pages, and "leave_game".
  explicit key_map(bool page_commands = true);

  void bind(int key, int command);
  void remap(int from, int to);
  int command_for(int code) const;
  // Every named key that gives the command now, in code order: the bound key (unless a remap
  // takes it elsewhere) and the keys remapped onto it.
  std::vector<int> keys_for(int command) const;
  // The key bound to the command by COMMANDS (remaps aside), or none.
  std::optional<int> bound_key(int command) const;

  const std::map<int, std::string>& command_names() const { return mCommandNames; }
  const std::map<int, std::string>& key_names() const { return mKeyNames; }
  const std::map<std::string, int>& command_ids() const { return mCommandIds; }
  const std::map<std::string, int>& key_codes() const { return mKeyCodes; }

 private:
  std::map<int, std::string> mCommandNames;
  std::map<int, std::string> mKeyNames;
  std::map<std::string, int> mCommandIds;
  std::map<std::string, int> mKeyCodes;
  std::map<int, int> mKeyOfCommand;
  std::map<int, int> mCommandOfKey;
  std::map<int, int> mRemap;
};

}  // namespace quota
