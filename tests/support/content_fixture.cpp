#include "tests/support/content_fixture.hpp"

#include <sstream>

#include "game/dungeon/game_map.hpp"

namespace quota_test {

quota::content_files repository_files() { return quota::content_files(QUOTA_SOURCE_DIR); }

test_content::test_content(const quota::content_files& files)
    : content(files, kinds.by_name()) {}

quota::dungeon_text dungeon_of(const quota::configuration& settings, const std::string& text) {
  std::istringstream in(text);
  return quota::read_dungeon_text(in, quota::game_map::dungeon_cells(settings));
}

}  // namespace quota_test
