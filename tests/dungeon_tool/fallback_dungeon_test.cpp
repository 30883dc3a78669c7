// The hand-made dungeon that the game reads when the generator leaves no file keeps the
// same rules as a generated one, at the default size.
#include "dungeon_rules.hpp"
#include "generator_process.hpp"

#include <gtest/gtest.h>

namespace quota::dungeon_tool_test {
namespace {

TEST(FallbackDungeon, KeepsTheRulesAtTheDefaultSize) {
  const std::string text = read_file(QUOTA_SOURCE_DIR "/Game/fallback_dungeon.txt");
  const std::vector<std::string> faults = dungeon_faults(text, {5, 60, 30});
  for (const std::string& fault : faults) {
    ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace quota::dungeon_tool_test
