/*
 * Sets up the small games the effect tests play in. A scenario joins its level pictures into one
 * drawing, lets the base class build the game from it with this folder's settings, then clears it
 * and places the player. The remaining helpers work directly on an actor's list of effective
 * specials.
 */
#include "effects_fixture.hpp"

#include <algorithm>
#include <stdexcept>

#include "quota/data/ability.hpp"
#include "quota/data/config.hpp"
#include "quota/data/content.hpp"
#include "quota/rules/effects/effect_kind.hpp"

namespace effects_test {

namespace {

using namespace quota;

const char* const SETTINGS = R"({
  "LEVEL_WIDTH_TRIM": 10, "LEVEL_HEIGHT_TRIM": 6, "LEVEL_PADDING": 1, "PATHING_MAX_DISTANCE": 4,
  "FOV_WIDTH": 30, "FOV_MAX_RANGE": 8, "UI_BOTTOM": 1, "UI_LEFT": 1, "UI_RIGHT": 12
})";

level_picture filled_level(char cell) {
  const configuration c = read_configuration(effects_files());
  return level_picture(static_cast<std::size_t>(c.LEVEL_HEIGHT_TRIM),
                       std::string(static_cast<std::size_t>(c.LEVEL_WIDTH_TRIM), cell));
}

// The levels one after another as one drawing.
std::vector<std::string> drawing_of(const std::vector<level_picture>& levels) {
  std::vector<std::string> rows;
  // Levels follow each other without a separator: with 6 rows each, level 1 starts at row 6.
  for (const level_picture& level : levels) rows.insert(rows.end(), level.begin(), level.end());
  return rows;
}

}  // namespace

quota::content_files effects_files() { return quota_test::repository_files(SETTINGS); }

level_picture open_level() { return filled_level('.'); }
level_picture solid_level() { return filled_level('#'); }

scenario::scenario(const std::vector<level_picture>& levels, unsigned seed, quota::game_mode mode)
    : quota_test::scenario(effects_files(), drawing_of(levels), seed, mode) {
  // Clearing comes first, so that the player is placed on an already emptied map.
  empty();
  if (spots.count('P') != 0) put(player(), 'P');
}

special_identity identity_of(const actor& a, const std::string& special_name) {
  for (const auto& s : a.mStats.specials) {
    if (s->name == special_name) return {s->source, s->index};
  }
  throw std::runtime_error("no special named " + special_name);
}

special_identity grant(actor& a, const std::string& table_name) {
  // A copy, so a test can change the granted special, such as its repeat count, without touching
  // the table's entry.
  auto copy = std::make_shared<special>(*lookup(a.mContent.mSpecials, table_name, "special"));
  // The list grows with each grant, so successive grants get different sources: 1007 with 7
  // specials present, then 1008.
  copy->source = 1000 + static_cast<int>(a.mStats.specials.size());
  copy->index = 0;
  a.mStats.specials.push_back(copy);
  return {copy->source, copy->index};
}

void strip_kind(actor& a, const std::string& kind_name) {
  auto& list = a.mStats.specials;
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& s) { return s->kind->mName == kind_name; }),
             list.end());
}

}  // namespace effects_test
