// Broken variants of the configuration, the data files and the dungeon file, each made from the
// shipped file by one edit, run through the real program: either one line on stderr that names
// the file and what is wrong and a non-zero status (before the title screen unless the fault
// is only met when a game starts), or, where the game accepts the input, a game that starts
// and ends with status 0.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_folder.hpp"

namespace bad_input {
namespace {

// Builds tables of named cases, each pairing an edit to a game folder with the outcome and stderr
// fragments expected of it, and feeds them to one parameterised test. The table builders run while
// googletest registers the tests and read the shipped files then, to learn which keys exist and of
// what type. The edits are closures that run later, inside the test, on a game_folder made for
// that case. The test applies the edit, runs the program, and compares exit status, stderr and
// whether the title was shown with the case's outcome.
enum class outcome { accepted, rejected_at_start, rejected_in_game };

// One row of a table. The report is looked at only for the two rejected outcomes; an accepted case
// leaves it empty, because its stderr must be empty anyway.
struct bad_case {
  // Becomes the test's name through case_name, which turns punctuation and spaces into '_'. Two
  // names in one suite must therefore still differ after that.
  std::string name;
  // Runs in the test body and returns void, which the ASSERT macros inside the edits need. It must
  // own what it uses, since it is called long after the function that made it has returned.
  std::function<void(const game_folder&)> breaks;
  outcome expected;
  std::vector<std::string> report;  // fragments of the one stderr line
};

// The parser's error text is dropped here, so callers must pass valid JSON. Text that the reader
// refuses goes in through set_raw instead.
picojson::value json(const std::string& text) {
  picojson::value value;
  picojson::parse(value, text);
  return value;
}

// Makes an edit that puts the JSON text `value` at a dotted path, replacing what stands there or
// adding a new member to an object. Numbers in a path index arrays, so "TILES.1" is a member of an
// object but "0.1" in the inventory is the second element of its first entry.
std::function<void(const game_folder&)> set(const std::string& file, const std::string& path,
                                            const std::string& value) {
  // The capture by value copies the three strings. Callers pass temporaries, which are gone by the
  // time the edit runs.
  return [=](const game_folder& folder) {
    folder.edit_json(file, [&](picojson::value& root) {
      picojson::value* target = at_path(root, path);
      if (target != nullptr) {
        *target = json(value);
        return;
      }
      // A new member: the parent must exist.
      const std::size_t dot = path.rfind('.');
      // For "COMMANDS.FLY" the parent is "COMMANDS" and the new member "FLY". A path without a dot
      // gives npos: the parent is the root, and npos + 1 wraps to 0 below, so the whole path is
      // the member's name.
      picojson::value* parent =
          dot == std::string::npos ? &root : at_path(root, path.substr(0, dot));
      // A failed assertion returns from this inner lambda alone. The test body asks
      // HasFatalFailure afterwards, so the program is not run on a folder whose edit failed.
      ASSERT_NE(parent, nullptr) << path;
      parent->get<picojson::object>()[path.substr(dot + 1)] = json(value);
    });
  };
}

// Makes an edit that removes the value at a path. It asserts that there was something to remove,
// so a mistyped path fails the case instead of running the program on an unchanged file.
std::function<void(const game_folder&)> erase(const std::string& file, const std::string& path) {
  return [=](const game_folder& folder) {
    folder.edit_json(file,
                     [&](picojson::value& root) { ASSERT_TRUE(erase_path(root, path)) << path; });
  };
}

// Replaces the whole content without going through the JSON reader, so the text may be empty or
// malformed.
std::function<void(const game_folder&)> replace(const std::string& file, const std::string& text) {
  return [=](const game_folder& folder) { folder.write(file, text); };
}

// A JSON value of another type than `value`.
std::string other_type(const picojson::value& value) {
  // The result is JSON text, ready for set: a number such as 5 becomes the string "seven", and a
  // string becomes the number 7. Objects, and null too, reach the last line and become an empty
  // array.
  if (value.is<double>()) return "\"seven\"";
  if (value.is<std::string>()) return "7";
  if (value.is<bool>()) return "\"yes\"";
  if (value.is<picojson::array>()) return "{}";
  return "[]";
}

// Reads from the source tree rather than from a game_folder, because the tables are built before
// any case has a folder.
picojson::value shipped(const std::string& file) {
  std::ifstream in(std::string(QUOTA_SOURCE_DIR "/") + file);
  picojson::value value;
  picojson::parse(value, in);
  return value;
}

// Missing file, not JSON, and every listed key of `record` missing or of another type.
void add_key_cases(std::vector<bad_case>& cases, const std::string& file, const std::string& record,
                   const std::vector<std::string>& keys) {
  // Kept in a local for the whole loop, since at_path returns pointers into it.
  picojson::value root = shipped(file);
  for (const std::string& key : keys) {
    // Record "Strike" and key "effect" give "Strike.effect"; with an empty record the key is
    // already the full path, as for the configuration.
    const std::string path = record.empty() ? key : record + "." + key;
    const picojson::value* value = at_path(root, path);
    // A listed key that the shipped file lacks would make both cases below meaningless, so
    // building the table stops with the file and path instead.
    if (value == nullptr) throw std::logic_error(file + " has no " + path);
    cases.push_back({file + " without " + path,
                     erase(file, path),
                     outcome::rejected_at_start,
                     {file, "\"" + path + "\"", "missing"}});
    // The shipped value decides the wrong type, so the lists of keys need not carry types. The
    // path is expected in quotes in the report, which keeps "Value" from matching inside a longer
    // key.
    cases.push_back({file + " with " + path + " of another type",
                     set(file, path, other_type(*value)),
                     outcome::rejected_at_start,
                     {file, "\"" + path + "\"", "type mismatch"}});
  }
}

// Adds the four faults of a file as a whole. They stop at different points: a missing file fails
// the stream check, whose condition text is expected in the report, broken or empty text fails the
// parse, and null fails the test of the document's kind.
void add_file_cases(std::vector<bad_case>& cases, const std::string& file) {
  cases.push_back({file + " missing",
                   [=](const game_folder& f) { f.remove(file); },
                   outcome::rejected_at_start,
                   {file, "in.good()"}});
  cases.push_back({file + " not JSON",
                   replace(file, "{\"no\": json"),
                   outcome::rejected_at_start,
                   {file, "not valid JSON"}});
  cases.push_back(
      {file + " empty", replace(file, ""), outcome::rejected_at_start, {file, "not valid JSON"}});
  // A lone null is valid JSON and gets past the parser, so it needs a report of its own.
  cases.push_back({file + " null",
                   replace(file, " null\n"),
                   outcome::rejected_at_start,
                   {file + ": the document is null, not an object or array"}});
}

// The object must really be one, as get throws otherwise. picojson keeps members in a std::map, so
// the names come out sorted and not in the order of the file; data_cases relies on front() and so
// tests the record whose name sorts first.
std::vector<std::string> member_names(const picojson::value& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.get<picojson::object>()) names.push_back(name);
  return names;
}

// Sizes of 0 and below are taken as they stand: where a size must be positive, the game stops
// when it first needs a cell; the other sizes give a smaller (or empty) view and play on. Sizes
// that positions are divided by, or that make no window, are refused at once, naming the key.
// (FOV_SPARE and HALF_LIFE below 0 are refused too: see extreme_value_cases.)
void add_size_cases(std::vector<bad_case>& cases) {
  const std::string file = "config.json";
  for (const char* key : {"LEVEL_WIDTH_TRIM", "LEVEL_HEIGHT_TRIM", "DUNGEON_LEVELS"})
    for (const char* value : {"0", "-1"})
      cases.push_back({std::string(key) + " " + value,
                       set(file, key, value),
                       outcome::rejected_in_game,
                       {"no free floor cell", "level 0"}});
  // Nine keys with two values each give 18 cases that must start, play and end with an empty
  // stderr.
  for (const char* key : {"LEVEL_PADDING", "PATHING_MAX_DISTANCE", "FOV_MAX_RANGE", "UI_TOP",
                          "UI_BOTTOM", "UI_LEFT", "UI_RIGHT", "TILESET_COLUMNS", "FONT_SIZE"})
    for (const char* value : {"0", "-1"})
      cases.push_back(
          {std::string(key) + " " + value, set(file, key, value), outcome::accepted, {}});
  // The limit lies between the two values: 0 is the low end of the accepted range and gives an
  // empty view, while -1 is refused when the configuration is read.
  for (const char* key : {"FOV_WIDTH", "FOV_HEIGHT"}) {
    cases.push_back({std::string(key) + " 0", set(file, key, "0"), outcome::accepted, {}});
    cases.push_back({std::string(key) + " -1",
                     set(file, key, "-1"),
                     outcome::rejected_at_start,
                     {file, "\"" + std::string(key) + "\": -1 is outside the range 0 to 1024"}});
  }
  // Here the range begins at 1, so 0 is refused along with -1, and the report must quote the value
  // as it was set.
  for (const char* key : {"CHAR_WIDTH", "CHAR_HEIGHT", "REL_TILE_WIDTH", "REL_TILE_HEIGHT"})
    for (const char* value : {"0", "-1"})
      cases.push_back(
          {std::string(key) + " " + value,
           set(file, key, value),
           outcome::rejected_at_start,
           {file, "\"" + std::string(key) + "\": " + value + " is outside the range 1 to 4096"}});
  // UI_LEFT may be negative, as -1 is accepted above; what is refused is the width that the sum
  // gives. The -2 also depends on the shipped UI_RIGHT, FOV_WIDTH and REL_TILE_WIDTH, so a change
  // to one of those in config.json changes the number expected here.
  cases.push_back({"a window of negative width",
                   set(file, "UI_LEFT", "-40"),
                   outcome::rejected_at_start,
                   {file,
                    "the window width, (UI_RIGHT + UI_LEFT + FOV_WIDTH) x REL_TILE_WIDTH "
                    "cells = -2, outside the range 1 to 4096"}});
}

std::vector<bad_case> configuration_cases() {
  std::vector<bad_case> cases;
  const std::string file = "config.json";
  add_file_cases(cases, file);
  // Every key of the shipped file is required but EXTENDED_UI and GLYPHS (the text terminal's
  // glyphs), and so are the three named tile entries.
  std::vector<std::string> keys;
  // The list is taken from the shipped file, so a key added there gets its two cases without an
  // edit here. If the new key is optional, it must be excluded as these two are.
  for (const std::string& key : member_names(shipped(file)))
    if (key != "EXTENDED_UI" && key != "GLYPHS") keys.push_back(key);
  // member_names lists the top level only, so these nested entries are added by their dotted
  // paths.
  for (const char* tile : {"TILES.FIRST_TERRAIN", "TILES.FIRST_ACTOR", "TILES.FIRST_HEALTHBAR"})
    keys.push_back(tile);
  add_key_cases(cases, file, "", keys);
  // Single faults that the generated cases do not cover, among them the two optional keys left out
  // above. Unknown names in COMMANDS, KEYMAPS and TILES are accepted, but a numeric tile key must
  // fit 32 bits. A missing tile passes the loading and is reported when the game looks it up,
  // hence rejected_in_game.
  const std::vector<bad_case> more = {
      {"GLYPHS of another type",
       set(file, "GLYPHS", "[]"),
       outcome::rejected_at_start,
       {file, "\"GLYPHS\"", "type mismatch"}},
      {"a tile of one number",
       set(file, "TILES.1", "[0]"),
       outcome::rejected_at_start,
       {file, "\"TILES.1\"", "2 elements"}},
      {"a health level that is not a number",
       set(file, "HEALTH.0", "\"x\""),
       outcome::rejected_at_start,
       {file, "\"HEALTH.0\"", "type mismatch"}},
      {"a tile key beyond 32 bits",
       set(file, "TILES.99999999999", "[0, 0]"),
       outcome::rejected_at_start,
       {file, "99999999999"}},
      {"a tile name that is no number", set(file, "TILES.WATER", "[0, 0]"), outcome::accepted, {}},
      {"config.json without EXTENDED_UI", erase(file, "EXTENDED_UI"), outcome::accepted, {}},
      {"config.json with EXTENDED_UI of another type",
       set(file, "EXTENDED_UI", "1"),
       outcome::rejected_at_start,
       {file, "\"EXTENDED_UI\"", "type mismatch"}},
      {"an unknown key name in COMMANDS",
       set(file, "COMMANDS.FLY", "\"north\""),
       outcome::accepted,
       {}},
      {"an unknown command in COMMANDS",
       set(file, "COMMANDS.UP", "\"teleport\""),
       outcome::accepted,
       {}},
      {"an unknown key name in KEYMAPS", set(file, "KEYMAPS.ZZ", "\"UP\""), outcome::accepted, {}},
      {"an unknown bound key in KEYMAPS",
       set(file, "KEYMAPS.K", "\"NOPE\""),
       outcome::accepted,
       {}},
      {"no floor tile",
       erase(file, "TILES.1"),
       outcome::rejected_in_game,
       {"config.json: unknown tile \"1\" (invalid map<K, T> key)"}},
      {"no health-bar tile",
       erase(file, "TILES.108"),
       outcome::rejected_in_game,
       {"config.json: unknown tile \"108\" (invalid map<K, T> key)"}},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  add_size_cases(cases);
  return cases;
}

// Moves the specials file to the name the rules give it.
std::function<void(const game_folder&)> under_the_rules_name(const std::string& file) {
  // The move takes the file away from its usual name, so the program can find it under the rules'
  // name only. rename throws when it fails, which fails the test.
  return [=](const game_folder& folder) {
    std::filesystem::rename(folder.path() / file, folder.path() / "Game/specials.json");
  };
}

// Covers the files in the Game folder: the same generated faults for each table of records, then
// faults particular to slots, templates, specials and the inventory.
std::vector<bad_case> data_cases() {
  std::vector<bad_case> cases;
  // The lists build on each other: four common keys, eight for a creature, nine for a thing with
  // its Slot. Each key listed is held to be required and yields two cases.
  const std::vector<std::string> common = {"Name", "Value", "Stats", "Specials"};
  std::vector<std::string> creature = common;
  for (const char* key : {"Frequency", "Range", "Depth", "Tile"}) creature.push_back(key);
  std::vector<std::string> thing = creature;
  thing.push_back("Slot");
  const struct {
    std::string file;
    std::vector<std::string> keys;
  } tables[] = {{"Game/actors.json", creature},
                {"Game/items.json", thing},
                {"Game/temps.json", common},
                {"Game/levelups.json", common}};
  for (const auto& table : tables) {
    add_file_cases(cases, table.file);
    // One record stands for its whole table. It must hold every key in the table's list, or
    // add_key_cases throws; a new record whose name sorts first takes over this part.
    const std::string record = member_names(shipped(table.file)).front();
    add_key_cases(cases, table.file, record, table.keys);
    cases.push_back({table.file + " naming an unknown special",
                     set(table.file, record + ".Specials", "[\"NO_SUCH_SPECIAL\"]"),
                     outcome::rejected_at_start,
                     {table.file, "NO_SUCH_SPECIAL"}});
    cases.push_back({table.file + " with an unknown key",
                     set(table.file, record + ".Colour", "1"),
                     outcome::accepted,
                     {}});
  }
  // Only these two tables list a Tile among their keys, so only they get this case.
  for (const char* file : {"Game/actors.json", "Game/items.json"}) {
    const std::string record = member_names(shipped(file)).front();
    cases.push_back({std::string(file) + " with a Tile of one number",
                     set(file, record + ".Tile", "[3]"),
                     outcome::rejected_at_start,
                     {file, "\"" + record + ".Tile\"", "2 elements"}});
  }
  // Entry 2 of the inventory array is the Hand slot. The report blames items.json, where the slot
  // is asked for. The expected text is split around the item's name, so the case does not depend
  // on which item is met first.
  cases.push_back(
      {"no Hand slot",
       erase("Game/inventory.json", "2"),
       outcome::rejected_at_start,
       {"Game/items.json: key \"", ".Slot\": unknown slot \"Hand\" (invalid map<K, T> key)"}});
  cases.push_back({"an item of an unknown slot",
                   set("Game/items.json", "MAGIC_WAND.Slot", "\"Tail\""),
                   outcome::rejected_at_start,
                   {"Game/items.json", "Tail"}});
  // Names the game itself asks for when a game starts; the lookup error names the missing one.
  const struct {
    // The path says what to erase and the name what the report must quote; the two are equal in
    // each row so far.
    const char* file;
    const char* path;
    const char* name;
  } needed[] = {{"Game/actors.json", "WIZARD", "WIZARD"},
                {"Game/actors.json", "BOSS", "BOSS"},
                {"Game/actors.json", "SCEDR", "SCEDR"},
                {"Game/actors.json", "SCEDI", "SCEDI"},
                {"Game/items.json", "ROAST_CHICKEN", "ROAST_CHICKEN"}};
  for (const auto& n : needed)
    cases.push_back(
        {std::string(n.file) + " without " + n.name,
         erase(n.file, n.path),
         outcome::rejected_in_game,
         {std::string(n.file) + ": unknown template \"" + n.name + "\" (invalid map<K, T> key)"}});

  const std::string specials = "Game/abilities.json";
  add_file_cases(cases, specials);
  // Of a special's keys only "effect" is tested as required. The rows below try others for a wrong
  // type.
  add_key_cases(cases, specials, "Strike", {"effect"});
  const std::vector<bad_case> more = {
      {"a special of an unknown kind",
       set(specials, "Strike.effect", "\"Teleport\""),
       outcome::rejected_at_start,
       {specials + ": key \"Strike.effect\": unknown effect kind \"Teleport\" (invalid map<K, T> "
                   "key)"}},
      {"an actor with an unknown special",
       set("Game/actors.json", "WIZARD.Specials.0", "\"X\""),
       outcome::rejected_at_start,
       {"Game/actors.json: key \"WIZARD.Specials.0\": unknown special \"X\" (invalid map<K, T> "
        "key)"}},
      {"a special with a number of another type",
       set(specials, "Snack.use_cost", "\"x\""),
       outcome::rejected_at_start,
       {specials, "\"Snack.use_cost\"", "type mismatch"}},
      {"a special with a flag of another type",
       set(specials, "Strike.stacks", "1"),
       outcome::rejected_at_start,
       {specials, "\"Strike.stacks\"", "type mismatch"}},
      {"a special with an unknown key",
       set(specials, "Strike.colour", "\"red\""),
       outcome::accepted,
       {}},
      // A data folder written to the rules' file names is read as well.
      {"the specials under the rules' file name",
       under_the_rules_name(specials),
       outcome::accepted,
       {}},
      {"broken specials under the rules' file name",
       [=](const game_folder& folder) {
         set(specials, "Strike.effect", "\"Teleport\"")(folder);
         // The edit comes before the move, because set opens the file by its old name.
         under_the_rules_name(specials)(folder);
       },
       outcome::rejected_at_start,
       {"Game/specials.json", "Teleport"}},
  };
  cases.insert(cases.end(), more.begin(), more.end());

  // The inventory is an array of [name, size] pairs, so path "0" is the first pair and "0.1" its
  // size. Erasing "0.1" leaves a pair of one element, which is why that case expects "2 elements"
  // in the report.
  const std::string slots = "Game/inventory.json";
  add_file_cases(cases, slots);
  const std::vector<bad_case> inventory = {
      {"a slot size below 0",
       set(slots, "0.1", "-1"),
       outcome::rejected_at_start,
       {slots, "negative slot size"}},
      {"a slot size that is no number",
       set(slots, "0.1", "\"five\""),
       outcome::rejected_at_start,
       {slots, "\"0.1\"", "type mismatch"}},
      {"a slot that is no pair",
       set(slots, "0", "\"Body\""),
       outcome::rejected_at_start,
       {slots, "\"0\"", "type mismatch"}},
      {"a slot without its size",
       erase(slots, "0.1"),
       outcome::rejected_at_start,
       {slots, "\"0\"", "2 elements"}},
      {"inventory not an array",
       replace(slots, "{}"),
       outcome::rejected_at_start,
       {slots, "type mismatch"}},
  };
  cases.insert(cases.end(), inventory.begin(), inventory.end());
  return cases;
}

// Values beyond what the game can add up, hold in memory or play with. Each is refused when it
// is read, in one line naming the file, the key and what is wrong; the values at the limits
// play. The keys are set to raw text, so that numbers the JSON reader refuses (1e400) reach the
// game as written.
struct extreme_value {
  // The edits of a row share this one file, and the report is expected to name it.
  std::string file;
  std::vector<std::pair<std::string, std::string>> edits;  // key → raw JSON text
  std::string report;  // a fragment of the report; empty when the game plays
};

// Makes an edit that gets raw text into the file in two steps: a quoted placeholder is set through
// the JSON reader, then replaced in the file's text. For 1e400 the file holds "@@0@@" for a
// moment, and then the bare number.
std::function<void(const game_folder&)> set_raw(const extreme_value& row) {
  return [=](const game_folder& folder) {
    // Each round reads the file as JSON again, including the raw text of the rounds before. So
    // text that the reader refuses may stand only in the last edit of a row.
    for (std::size_t i = 0; i < row.edits.size(); ++i) {
      const std::string placeholder = "\"@@" + std::to_string(i) + "@@\"";
      set(row.file, row.edits[i].first, placeholder)(folder);
      // Binary mode and the stream buffer iterators take the bytes as they are; reading with >>
      // would skip white space.
      std::ifstream in(folder.path() / row.file, std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The search includes the quotes, so they are replaced too and the value does not stay a
      // string. The placeholder uses characters that JSON writes without escapes, or it would not
      // be found.
      const std::size_t at = text.find(placeholder);
      ASSERT_NE(at, std::string::npos) << row.edits[i].first;
      folder.write(row.file, text.replace(at, placeholder.size(), row.edits[i].second));
    }
  };
}

// An inventory file of `count` slots of `size` places each.
std::string slot_list(int count, int size) {
  // slot_list(2, 3) gives [["S0", 3], ["S1", 3], ["Head", 1], ["Hand", 1]]. The count must be at
  // least 1, since the closing part begins with a comma.
  std::string text = "[";
  for (int i = 0; i < count; ++i)
    text += (i ? ", [\"S" : "[\"S") + std::to_string(i) + "\", " + std::to_string(size) + "]";
  // These two entries count towards the limits: 63 slots make 65 entries, one above 64. With 5
  // slots of 64 places the first four reach exactly 256, and the fifth, at path "4.1", brings the
  // sum to 320.
  return text + ", [\"Head\", 1], [\"Hand\", 1]]";
}

std::vector<bad_case> extreme_value_cases() {
  const std::string config = "config.json", actors = "Game/actors.json", items = "Game/items.json",
                    temps = "Game/temps.json", levelups = "Game/levelups.json",
                    specials = "Game/abilities.json", slots = "Game/inventory.json";
  // The range texts are the ends of the expected reports. The report prints a value as a plain
  // number and not as the file spells it, so 1e7 is expected as 10000000.
  const std::string data_range = " is outside the range -1000000 to 1000000";
  const std::string level_range = " is outside the range -100 to 100";
  const std::string font_range = " is outside the range -256 to 256";
  const std::string view_range = " is outside the range 0 to 1024";
  const std::string margin_range = " is outside the range -4096 to 4096";
  const std::string cell_range = " is outside the range 1 to 4096";
  // Some rows break a limit on a product while each factor is allowed: trims of 1000 lie within
  // -1024 to 1024, but the map cells come to 5040080, above 262144. Such results also rest on
  // shipped values that the row does not set, so changing config.json can change the expected
  // numbers. Where both trims are too large, the width is the one reported.
  const extreme_value rows[] = {
      // Numbers that the game's int arithmetic adds up.
      {actors,
       {{"WIZARD.Stats.attack", "2147483647"}},
       "\"WIZARD.Stats.attack\": 2147483647" + data_range},
      {actors,
       {{"KOBOLD.Stats.defence", "-2147483648"}},
       "\"KOBOLD.Stats.defence\": -2147483648" + data_range},
      {actors, {{"KOBOLD.Value", "1e7"}}, "\"KOBOLD.Value\": 10000000" + data_range},
      {actors, {{"KOBOLD.Frequency", "2e9"}}, "\"KOBOLD.Frequency\": 2000000000" + data_range},
      {actors, {{"KOBOLD.Depth", "1000"}}, "\"KOBOLD.Depth\": 1000" + level_range},
      {actors, {{"WIZARD.Stats.attack", "1000000"}, {"WIZARD.Stats.defence", "-1000000"}}, ""},
      {items,
       {{"MAGIC_WAND.Stats.max_health", "2147483647"}},
       "\"MAGIC_WAND.Stats.max_health\": 2147483647" + data_range},
      {items, {{"MAGIC_WAND.Range", "-1000"}}, "\"MAGIC_WAND.Range\": -1000" + level_range},
      {temps,
       {{"BLESSED.Stats.attack", "-1e9"}},
       "\"BLESSED.Stats.attack\": -1000000000" + data_range},
      {levelups, {{"VIGOUR.Value", "2147483647"}}, "\"VIGOUR.Value\": 2147483647" + data_range},
      {levelups, {{"VIGOUR.Value", "0"}}, "\"VIGOUR.Value\": a level-up's price 0 is below 1"},
      {levelups,
       {{"VIGOUR.Value", "-1e6"}},
       "\"VIGOUR.Value\": a level-up's price -1000000 is below 1"},
      {levelups, {{"VIGOUR.Value", "1e6"}, {"VIGOUR.Stats.attack", "1e6"}}, ""},
      {levelups,
       {{"VIGOUR.Stats.max_health", "2e6"}},
       "\"VIGOUR.Stats.max_health\": 2000000" + data_range},
      {specials,
       {{"Upgrade.use_cost", "2147483647"}},
       "\"Upgrade.use_cost\": 2147483647" + data_range},
      {specials,
       {{"Snack.current_charge", "-2147483648"}},
       "\"Snack.current_charge\": -2147483648" + data_range},
      {specials,
       {{"Spark.recharge_rate", "2147483647"}},
       "\"Spark.recharge_rate\": 2147483647" + data_range},
      {specials, {{"Spark.max_charge", "1e9"}}, "\"Spark.max_charge\": 1000000000" + data_range},
      {specials, {{"Fireball.attack", "1e9"}}, "\"Fireball.attack\": 1000000000" + data_range},
      {specials, {{"Fireball.damage", "-1e9"}}, "\"Fireball.damage\": -1000000000" + data_range},
      {specials, {{"Doom.duration", "-2147483648"}}, "\"Doom.duration\": -2147483648" + data_range},
      {specials, {{"Doom.upkeep", "2147483647"}}, "\"Doom.upkeep\": 2147483647" + data_range},
      {config, {{"HALF_LIFE", "-1"}}, "\"HALF_LIFE\": -1 is not a float above 0"},
      {config, {{"HALF_LIFE", "0"}}, "\"HALF_LIFE\": 0 is not a float above 0"},
      {config, {{"HALF_LIFE", "-0.0"}}, "\"HALF_LIFE\": -0 is not a float above 0"},
      {config, {{"HALF_LIFE", "20000"}}, ""},
      {config, {{"TILES.FIRST_HEALTHBAR", "2147483647"}}, "the last health-bar tile"},
      // Sizes that a machine cannot hold.
      {config,
       {{"LEVEL_WIDTH_TRIM", "1e6"}},
       "\"LEVEL_WIDTH_TRIM\": 1000000 is outside the range -1024 to 1024"},
      {config,
       {{"LEVEL_WIDTH_TRIM", "1e5"}, {"LEVEL_HEIGHT_TRIM", "1e5"}},
       "\"LEVEL_WIDTH_TRIM\": 100000"},
      {config, {{"LEVEL_HEIGHT_TRIM", "2e9"}}, "\"LEVEL_HEIGHT_TRIM\": 2000000000"},
      {config,
       {{"LEVEL_PADDING", "1e4"}},
       "\"LEVEL_PADDING\": 10000 is outside the range -64 to 64"},
      {config,
       {{"LEVEL_WIDTH_TRIM", "1000"}, {"LEVEL_HEIGHT_TRIM", "1000"}},
       "the map cells, padded level width x height x DUNGEON_LEVELS = 5040080, outside the range "
       "0 to 262144"},
      {config, {{"DUNGEON_LEVELS", "2e9"}}, "\"DUNGEON_LEVELS\": 2000000000" + level_range},
      {config, {{"PATHING_MAX_DISTANCE", "1e9"}}, ""},
      {config, {{"FOV_MAX_RANGE", "-2e9"}}, "\"FOV_MAX_RANGE\": -2000000000"},
      {config, {{"FOV_MAX_RANGE", "70000"}}, ""},
      {config, {{"FOV_WIDTH", "1e4"}}, "\"FOV_WIDTH\": 10000" + view_range},
      {config, {{"FOV_HEIGHT", "1e5"}}, "\"FOV_HEIGHT\": 100000" + view_range},
      {config, {{"FOV_WIDTH", "256"}, {"FOV_SPARE", "16"}}, ""},
      {config, {{"FOV_SPARE", "17"}}, ""},
      {config, {{"UI_TOP", "1e9"}}, "\"UI_TOP\": 1000000000" + margin_range},
      {config, {{"UI_TOP", "300"}}, ""},
      {config,
       {{"UI_RIGHT", "256"}, {"CHAR_WIDTH", "256"}},
       "the window width in pixels, cells x CHAR_WIDTH = 142848, outside the range 1 to 16384"},
      {config,
       {{"UI_BOTTOM", "256"}, {"REL_TILE_HEIGHT", "16"}},
       "the window height, (UI_BOTTOM + UI_TOP + FOV_HEIGHT) x REL_TILE_HEIGHT cells = 4384, "
       "outside the range 1 to 4096"},
      {config, {{"CHAR_HEIGHT", "1e6"}}, "\"CHAR_HEIGHT\": 1000000" + cell_range},
      {config, {{"REL_TILE_WIDTH", "1e4"}}, "\"REL_TILE_WIDTH\": 10000" + cell_range},
      {config,
       {{"REL_TILE_WIDTH", "1e3"}},
       "the tile width in pixels, REL_TILE_WIDTH x CHAR_WIDTH = 16000, outside the range 1 to "
       "4096"},
      {config, {{"FONT_SIZE", "1e6"}}, "\"FONT_SIZE\": 1000000" + font_range},
      {slots, {{"0.1", "1e6"}}, "\"0.1\": 1000000 is outside the range 0 to 64"},
      {slots,
       {{"", slot_list(5, 64)}},
       "\"4.1\": the slot sizes add up to 320, more than 256 positions"},
      {slots, {{"", slot_list(63, 1)}}, "65 slot entries, more than 64"},
      // A number beyond the range of a double.
      {config, {{"FONT_SIZE", "1e400"}}, "not valid JSON: a number too large to hold"},
      {actors, {{"KOBOLD.Value", "-1e400"}}, "not valid JSON: a number too large to hold"},
      // What the game cannot play with.
      {config, {{"FOV_SPARE", "-1"}}, "\"FOV_SPARE\": -1" + view_range},
      {config, {{"FOV_SPARE", "-2"}}, "\"FOV_SPARE\": -2" + view_range},
      {config, {{"FOV_SPARE", "0"}}, ""},
      {slots,
       {{"0.1", "0"}},
       "\"0.1\": the first entry's size 0 leaves slot \"Body\" without place 0"},
      {slots,
       {{"0.1", "4"}},
       "\"0.1\": the first entry's size 4 leaves slot \"Neck\" without place 0; it must be at "
       "least the number of entries, 5"},
      {slots, {{"4.1", "0"}}, ""},
      // Counts that the game loops over.
      {specials,
       {{"Upgrade.repeat", "100000"}},
       "\"Upgrade.repeat\": 100000 is outside the range 0 to 10"},
      {specials, {{"Upgrade.repeat", "-1"}}, "\"Upgrade.repeat\": -1 is outside the range 0 to 10"},
      {specials, {{"Upgrade.repeat", "10"}}, ""},
      // Empty tables.
      {config, {{"HEALTH", "[]"}}, "\"HEALTH\": 0 health levels, expected 1 to 256"},
  };
  std::vector<bad_case> cases;
  for (const extreme_value& row : rows) {
    std::string name = row.file;
    // The cut to 16 characters keeps a whole inventory text out of the test's name. The two slot
    // lists still differ within it, as the first size, 64 or 1, comes before the cut.
    for (const auto& [key, value] : row.edits) name += " " + key + " " + value.substr(0, 16);
    // An empty report marks a row that must play. The others expect the file name with a colon and
    // the row's text as separate fragments, because the report may put words between them.
    if (row.report.empty())
      cases.push_back({name, set_raw(row), outcome::accepted, {}});
    else
      cases.push_back(
          {name, set_raw(row), outcome::rejected_at_start, {row.file + ": ", row.report}});
  }
  return cases;
}

// The generator does nothing and the game reads its dungeon file as written here.
std::function<void(const game_folder&)> dungeon(const std::string& text) {
  return [=](const game_folder& folder) {
    // The generator is a JSON string holding the command true, not a boolean. With DELETE_DUNGEON
    // off, the file written below is what the game finds. Both keys must exist in the shipped
    // configuration, since the results of at_path are used directly.
    folder.edit_json("config.json", [](picojson::value& root) {
      *at_path(root, "DUNGEON_GENERATOR") = json("\"true\"");
      *at_path(root, "DELETE_DUNGEON") = json("false");
    });
    folder.write(std::string(DUNGEON_FOLDER) + "/dungeon.txt", text);
  };
}

std::vector<bad_case> dungeon_cases() {
  std::string binary;
  // Because 37 is odd, each 256 steps of i go through every byte value once, so the 4096 bytes
  // hold each value 16 times, zero bytes and newlines included, and are the same in every run.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37) & 0xFF);
  // One level of 60 x 30 = 1800 cells without floor. The case below follows it with four levels of
  // nothing but floor, so that only level 0 can be at fault.
  const std::string level(60 * 30, '#');
  return {
      {"an empty dungeon file", dungeon(""), outcome::rejected_in_game, {"dungeon", "floor"}},
      {"a binary dungeon file", dungeon(binary), outcome::accepted, {}},
      {"a dungeon file that ends early", dungeon("#..#\n.."), outcome::accepted, {}},
      {"a dungeon without floor on level 0",
       dungeon(level + std::string(4 * 60 * 30, '.')),
       outcome::rejected_in_game,
       {"dungeon", "level 0"}},
      {"neither dungeon file",
       [](const game_folder& folder) {
         // Called for its configuration changes; the file it writes is removed again on the next
         // line. The fallback goes as well, and the report must name both files.
         dungeon("")(folder);
         folder.remove(std::string(DUNGEON_FOLDER) + "/dungeon.txt");
         folder.remove("Game/fallback_dungeon.txt");
       },
       outcome::rejected_in_game,
       {"dungeon.txt", "Game/fallback_dungeon.txt"}},
  };
}

// The files that the terminal loads: one it cannot load stops the start-up before the title,
// naming the key and the whole file name, found in the data folder.
std::vector<bad_case> terminal_file_cases() {
  const std::string file = "config.json";
  const struct {
    const char* name;
    const char* key;
    // Written as a plain name; serialize() below turns it into the quoted JSON text that set
    // expects. The last fragment wants the name between a slash and a closing quote, so a name cut
    // short, at its comma for instance, fails the case.
    const char* value;
  } broken[] = {{"a missing tileset", "TILESET_FILE_STR", "assets/none.png"},
                {"a tileset that is no image", "TILESET_FILE_STR", "Game/actors.json"},
                {"a missing tileset named with a comma and a quote", "TILESET_FILE_STR",
                 "assets/it's, none.png"},
                {"a missing font", "FONT_FILE_STR", "none.ttf"}};
  std::vector<bad_case> cases;
  for (const auto& b : broken)
    cases.push_back({b.name,
                     set(file, b.key, picojson::value(b.value).serialize()),
                     outcome::rejected_at_start,
                     {file, "\"" + std::string(b.key) + "\"", "/" + std::string(b.value) + "'"}});
  return cases;
}

// The dungeon file as something that is no regular file, or as one far larger than the map.
// The configuration or a data file as something that is no regular file: refused at once,
// saying what it is, instead of waiting on a pipe or reading a device without end.
std::vector<bad_case> odd_content_file_cases() {
  namespace fs = std::filesystem;
  // Wraps a maker of odd files into an edit. The shipped file is removed first, because a pipe or
  // a link cannot be created under a name that is taken.
  auto in_place_of = [](const std::string& file, std::function<void(const fs::path&)> make) {
    return [=](const game_folder& folder) {
      folder.remove(file);
      make(folder.path() / file);
    };
  };
  // Opening a pipe for reading blocks until something opens it for writing, and nothing does here.
  // A program that simply opened it would run into the time limit.
  const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  // The link leads to a device that never reaches its end, so reading until end of file would not
  // finish.
  const auto device = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
  const auto folder = [](const fs::path& file) { fs::create_directory(file); };
  // Pipes and devices share this wording, while a folder has its own, "is a folder".
  const std::string irregular = "is not a regular file (a pipe, device or socket)";
  return {
      {"config.json a pipe",
       in_place_of("config.json", pipe),
       outcome::rejected_at_start,
       {"config.json: " + irregular}},
      {"config.json a device",
       in_place_of("config.json", device),
       outcome::rejected_at_start,
       {"config.json: " + irregular}},
      {"config.json a folder",
       in_place_of("config.json", folder),
       outcome::rejected_at_start,
       {"config.json: is a folder"}},
      {"Game/actors.json a pipe",
       in_place_of("Game/actors.json", pipe),
       outcome::rejected_at_start,
       {"Game/actors.json: " + irregular}},
      {"Game/inventory.json a device",
       in_place_of("Game/inventory.json", device),
       outcome::rejected_at_start,
       {"Game/inventory.json: " + irregular}},
  };
}

std::vector<bad_case> odd_dungeon_file_cases() {
  namespace fs = std::filesystem;
  // Like in_place_of for the content files, but dungeon("") runs first, so that the configuration
  // points the game at this file and the generator leaves it alone.
  auto in_place_of_the_file = [](std::function<void(const fs::path&)> make) {
    return [=](const game_folder& folder) {
      dungeon("")(folder);
      folder.remove(std::string(DUNGEON_FOLDER) + "/dungeon.txt");
      make(folder.path() / DUNGEON_FOLDER / "dungeon.txt");
    };
  };
  return {
      {"a dungeon file that is a folder",
       in_place_of_the_file([](const fs::path& file) { fs::create_directory(file); }),
       outcome::rejected_in_game,
       {"/dungeon.txt\"", "not a regular file"}},
      {"a dungeon file that is a pipe",
       in_place_of_the_file([](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }),
       outcome::rejected_in_game,
       {"/dungeon.txt\"", "not a regular file"}},
      {"a device as the dungeon file",
       [](const game_folder& folder) {
         // Sets up the configuration as for the other cases; the next edit then turns the file
         // name to the device itself, without a link.
         dungeon("")(folder);
         set("config.json", "DUNGEON_FILENAME", "\"/dev/zero\"")(folder);
       },
       outcome::rejected_in_game,
       {"\"/dev/zero\"", "not a regular file"}},
      {"a sparse dungeon file of 4 GB",
       [](const game_folder& folder) {
         dungeon("")(folder);
         const fs::path file = folder.path() / DUNGEON_FOLDER / "dungeon.txt";
         // dungeon("") has just written an empty file under this name, so the copy must be allowed
         // to overwrite it.
         fs::copy_file(folder.path() / "Game/fallback_dungeon.txt", file,
                       fs::copy_options::overwrite_existing);
         // Grows the copy to 4 x 2^30 = 4294967296 bytes. The added part reads as zeros and takes
         // no disk space where the file system supports holes. The cast comes before the shift
         // because the result does not fit a 32-bit int.
         fs::resize_file(file, std::uintmax_t(4) << 30);
       },
       outcome::accepted,
       {}},
      // Sizes that cannot make a grid stop the game before the generator runs: its line on
      // stderr would make the report two lines.
      {"a padding that leaves no level",
       [](const game_folder& folder) {
         set("config.json", "LEVEL_PADDING", "-40")(folder);
         set("config.json", "DUNGEON_GENERATOR", "\"echo the generator ran >&2\"")(folder);
       },
       outcome::rejected_in_game,
       {"left < right && top < bottom", "tessel/chart.hpp"}},
  };
}

class BadInput : public testing::TestWithParam<bad_case> {};

TEST_P(BadInput, IsReportedOrAccepted) {
  const bad_case& c = GetParam();
  // A new folder for each case, so one edit cannot reach another case.
  const game_folder folder;
  c.breaks(folder);
  // An ASSERT that fails inside the edit returns from the edit only, so the test must stop itself
  // here.
  if (testing::Test::HasFatalFailure()) return;
  const run_result result = folder.run();
  if (c.expected == outcome::accepted) {
    EXPECT_EQ(result.status, 0) << result.errors;
    // A game that plays but prints a warning also fails the case.
    EXPECT_EQ(result.errors, "");
    return;
  }
  EXPECT_NE(result.status, 0);
  // A status of -1 stands for a run that was killed, which would otherwise pass as a non-zero
  // status. A crash or a hang does not count as a rejection.
  EXPECT_NE(result.status, -1) << "stopped by a signal or the time limit";
  // Must come before the next check: for an empty text find gives npos, and size() - 1 wraps to
  // the same value, so the comparison would hold.
  ASSERT_FALSE(result.errors.empty());
  // The first newline must be the last character, which demands one line and also that it is
  // ended.
  EXPECT_EQ(result.errors.find('\n'), result.errors.size() - 1)
      << "not one line: " << result.errors;
  // Fragments are looked for one by one, so neither their order nor the text between them is
  // checked.
  for (const std::string& fragment : c.report)
    EXPECT_NE(result.errors.find(fragment), std::string::npos)
        << "the report lacks \"" << fragment << "\": " << result.errors;
  // Checks both ways: a fault met in the game must come after the title, and one found at the
  // start must come before it.
  EXPECT_EQ(result.title_shown, c.expected == outcome::rejected_in_game) << result.errors;
}

std::string case_name(const testing::TestParamInfo<bad_case>& info) {
  std::string name;
  // googletest allows only letters, digits and underscores here, so "config.json missing" becomes
  // "config_json_missing". The cast matters because isalnum is undefined for a negative char.
  for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

// The suites share one fixture and are told apart by their prefix, so prefixes must differ while
// case names need to be distinct only within a suite. A prefix also lets one table be run alone
// with a test filter.
INSTANTIATE_TEST_SUITE_P(Configuration, BadInput, testing::ValuesIn(configuration_cases()),
                         case_name);
INSTANTIATE_TEST_SUITE_P(DataFiles, BadInput, testing::ValuesIn(data_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(ExtremeValues, BadInput, testing::ValuesIn(extreme_value_cases()),
                         case_name);
INSTANTIATE_TEST_SUITE_P(DungeonFile, BadInput, testing::ValuesIn(dungeon_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(TerminalFiles, BadInput, testing::ValuesIn(terminal_file_cases()),
                         case_name);
INSTANTIATE_TEST_SUITE_P(OddDungeonFile, BadInput, testing::ValuesIn(odd_dungeon_file_cases()),
                         case_name);
INSTANTIATE_TEST_SUITE_P(OddContentFile, BadInput, testing::ValuesIn(odd_content_file_cases()),
                         case_name);

}  // namespace
}  // namespace bad_input
