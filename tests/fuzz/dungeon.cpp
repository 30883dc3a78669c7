// The dungeon file reader and the whole map build (levels, glue, containers, waypoints and
// their distance fields) on any file, with three small levels so that every input is quick.
#include <fstream>

#include "fuzz_support.hpp"
#include "quota/data/config.hpp"
#include "quota/dungeon/dungeon_text.hpp"
#include "quota/dungeon/game_map.hpp"

namespace {

constexpr const char* SMALL_SIZES =
    R"({"DUNGEON_LEVELS": 3, "LEVEL_WIDTH_TRIM": 8, "LEVEL_HEIGHT_TRIM": 5, "LEVEL_PADDING": 1})";

// The shipped configuration with small levels, built once.
const quota::configuration& small_configuration() {
  static const quota::configuration settings = [] {
    picojson::value root;
    std::ifstream shipped(QUOTA_SOURCE_DIR "/config.json");
    picojson::parse(root, shipped);
    picojson::value sizes;
    picojson::parse(sizes, SMALL_SIZES);
    for (const auto& [key, value] : sizes.get<picojson::object>())
      root.get<picojson::object>()[key] = value;
    return quota::configuration(quota::json_node(root, ""));
  }();
  return settings;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  small_configuration();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& file = quota_fuzz::write_input(data, size);
  const quota::configuration& c = small_configuration();
  const std::size_t cells = static_cast<std::size_t>(c.DUNGEON_LEVELS) *
                            static_cast<std::size_t>(c.LEVEL_WIDTH_TRIM * c.LEVEL_HEIGHT_TRIM);
  quota_fuzz::expect_clean_stop([&] {
    quota::seeded_random random(1);
    const quota::game_map map(c, random, quota::read_dungeon_file(file, "no-fallback.txt", cells));
    // Every step through the glued space, from every cell and in every orientation met.
    for (const tessel::map_pos& p : *map.mRange)
      for (int d = 0; d < 8; ++d) map.is_blocked(map.mTopology->neighbour(p, tessel::dirN<8>(d)));
  });
  return 0;
}
