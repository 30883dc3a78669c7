// Key bindings: one key per command and one command per key, single substitution through
// KEYMAPS, and names that the tables do not know.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "quota/data/config.hpp"
#include "quota/data/key_map.hpp"
#include "tests/support/config_fixture.hpp"

namespace {

using namespace quota;

constexpr int UP = 38, NUMPAD8 = 104, A = 65, B = 66, C = 67, LBUTTON = 1, RBUTTON = 2;

struct press {
  int code;
  int command;
};

// Both tables are JSON text. COMMANDS leads from a key's name to a command's name; KEYMAPS leads
// from the key pressed to the key whose binding it borrows.
struct binding_case {
  const char* name;
  const char* commands;
  const char* keymaps;
  std::vector<press> presses;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const binding_case& c, std::ostream* out) { *out << c.name; }

class KeyBindings : public testing::TestWithParam<binding_case> {};

TEST_P(KeyBindings, GiveTheCommand) {
  const binding_case& c = GetParam();
  // The two texts are spliced in unquoted, so each must be a complete JSON value. The first case
  // becomes {"COMMANDS": {"UP": "north", "NUMPAD8": "north"}, "KEYMAPS": {}}.
  configuration settings = quota_test::build_configuration(
      std::string(R"({"COMMANDS": )") + c.commands + R"(, "KEYMAPS": )" + c.keymaps + "}");
  for (const press& p : c.presses)
    EXPECT_EQ(settings.mKeys.command_for(p.code), p.command) << "key code " << p.code;
}

// With A to B and B to C, pressing A gives B's own east and does not go on to C's rest. A remap
// also hides the pressed key's own command, so A bound to west but remapped to B gives east. In
// the case of unknown names, "up" is not taken for "UP", or UP would give north; B is remapped
// properly but finds nothing bound to UP. The lambda at the end turns each case's name into part
// of the test's name, so the names must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    cases, KeyBindings,
    testing::Values(
        // NUMPAD8 sorts before UP, so UP takes "north" from it.
        binding_case{"last_key_in_name_order_wins",
                     R"({"UP": "north", "NUMPAD8": "north"})",
                     "{}",
                     {{UP, CMD_NORTH}, {NUMPAD8, CMD_NONE}}},
        binding_case{"keymap_gives_a_second_key",
                     R"({"UP": "north"})",
                     R"({"NUMPAD8": "UP"})",
                     {{UP, CMD_NORTH}, {NUMPAD8, CMD_NORTH}}},
        binding_case{"substitution_is_done_once",
                     R"({"C": "rest", "B": "east"})",
                     R"({"A": "B", "B": "C"})",
                     {{A, CMD_EAST}, {B, CMD_REST}, {C, CMD_REST}}},
        binding_case{"remapped_key_loses_its_own_binding",
                     R"({"A": "west", "B": "east"})",
                     R"({"A": "B"})",
                     {{A, CMD_EAST}}},
        binding_case{"mouse_buttons",
                     R"({"LBUTTON": "ability1", "RBUTTON": "ability2"})",
                     "{}",
                     {{LBUTTON, CMD_ABILITY1}, {RBUTTON, CMD_ABILITY2}}},
        binding_case{"unknown_names_are_skipped",
                     R"({"BACKSPACE": 5, "ALT": "north", "up": "north", "UP": "jump"})",
                     R"({"ALT": "UP", "A": "up", "B": "UP"})",
                     {{UP, CMD_NONE}, {A, CMD_NONE}, {B, CMD_NONE}}},
        binding_case{"unknown_code_gives_none",
                     R"({"UP": "north"})",
                     "{}",
                     {{0, CMD_NONE}, {-1, CMD_NONE}, {1000, CMD_NONE}}}),
    [](const testing::TestParamInfo<binding_case>& info) { return info.param.name; });

TEST(KeyMap, RebindingKeepsTheRelationOneToOne) {
  key_map keys;
  keys.bind(A, CMD_NORTH);
  keys.bind(B, CMD_SOUTH);
  keys.bind(A, CMD_SOUTH);  // A leaves north, B loses south
  EXPECT_EQ(keys.command_for(A), CMD_SOUTH);
  EXPECT_EQ(keys.command_for(B), CMD_NONE);
  // North has been free since A moved to south, so B takes it without displacing another key.
  keys.bind(B, CMD_NORTH);
  keys.bind(C, CMD_NORTH);  // C takes north from B
  EXPECT_EQ(keys.command_for(B), CMD_NONE);
  EXPECT_EQ(keys.command_for(C), CMD_NORTH);
  // Moving north from B to C must leave the unrelated pair of A and south alone.
  EXPECT_EQ(keys.command_for(A), CMD_SOUTH);
}

TEST(KeyMap, LaterRemapOfAKeyReplacesTheEarlier) {
  key_map keys;
  keys.bind(B, CMD_EAST);
  keys.bind(C, CMD_WEST);
  keys.remap(A, B);
  keys.remap(A, C);
  // A key has one substitute at a time. The second remap puts C in B's place, so A gives west and
  // no longer east.
  EXPECT_EQ(keys.command_for(A), CMD_WEST);
}

TEST(KeyMap, NameTablesAreCompleteAndReverseEachOther) {
  key_map keys;
  EXPECT_EQ(keys.key_names().size(), 98u);
  EXPECT_EQ(keys.key_codes().size(), 98u);
  EXPECT_EQ(keys.command_names().size(), 26u);
  // at() throws for a name that is absent, so a gap in the reverse table fails the test too.
  // Together with the equal sizes above, the round trip shows that the two key tables are exact
  // inverses.
  for (const auto& [code, name] : keys.key_names()) EXPECT_EQ(keys.key_codes().at(name), code);
  for (const auto& [id, name] : keys.command_names()) EXPECT_EQ(keys.command_ids().at(name), id);
  EXPECT_EQ(keys.command_ids().at("ability2"), CMD_ABILITY2);
  EXPECT_EQ(keys.command_ids().at("help"), CMD_HELP);
  EXPECT_EQ(keys.command_ids().at("messages"), CMD_MESSAGES);
  EXPECT_EQ(keys.command_ids().at("inventory"), CMD_INVENTORY);
  EXPECT_EQ(keys.command_ids().at("explore"), CMD_EXPLORE);
  EXPECT_EQ(keys.command_ids().at("descend"), CMD_DESCEND);
  EXPECT_EQ(keys.command_ids().at("ascend"), CMD_ASCEND);
  EXPECT_EQ(keys.key_codes().at(">"), '>');
  EXPECT_EQ(keys.command_ids().at("leave_game"), CMD_LEAVE_GAME);
  EXPECT_EQ(keys.command_ids().at("nearest"), CMD_AT_NEAREST);
  EXPECT_EQ(keys.key_codes().at("NUMPAD8"), NUMPAD8);
}

TEST(KeyMap, KeysForACommandFollowBindingsAndRemaps) {
  struct case_t {
    const char* name;
    const char* commands;
    const char* keymaps;
    int command;
    std::vector<int> keys;
  };
  // keys_for is the reverse question to command_for: which codes give this command once remaps are
  // applied. In the chain A to B to C, the key B is bound to east but missing from east's keys,
  // because its remap makes it give rest. A remap onto an unbound key adds nothing, and a command
  // that no key reaches yields an empty list.
  const case_t cases[] = {
      {"bound_key_alone", R"({"A": "rest"})", "{}", CMD_REST, {A}},
      {"remapped_keys_join_it",
       R"({"UP": "north"})",
       R"({"NUMPAD8": "UP", "K": "UP"})",
       CMD_NORTH,
       {UP, 75, NUMPAD8}},  // in code order: K is 75
      // One substitution: A gives B's binding (east), B stands for C and gives rest.
      {"substitution_is_done_once",
       R"({"B": "east", "C": "rest"})",
       R"({"A": "B", "B": "C"})",
       CMD_EAST,
       {A}},
      {"substitution_is_done_once_too",
       R"({"B": "east", "C": "rest"})",
       R"({"A": "B", "B": "C"})",
       CMD_REST,
       {B, C}},
      {"unbound_command", R"({"A": "rest"})", R"({"B": "A"})", CMD_HELP, {}},
      {"remap_onto_an_unbound_key", "{}", R"({"B": "A"})", CMD_REST, {}},
  };
  for (const case_t& c : cases) {
    SCOPED_TRACE(c.name);
    configuration settings = quota_test::build_configuration(
        std::string(R"({"COMMANDS": )") + c.commands + R"(, "KEYMAPS": )" + c.keymaps + "}");
    // The vectors are compared element by element, so the expected keys must be listed in
    // ascending code order.
    EXPECT_EQ(settings.mKeys.keys_for(c.command), c.keys);
  }
}

}  // namespace
