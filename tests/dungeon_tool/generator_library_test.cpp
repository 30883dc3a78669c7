// The generator linked into a program makes, byte for byte, the dungeon that the generator
// program writes for the same options and seed.
#include "generator_process.hpp"

#include "tools/dungeon/generator.hpp"
#include "tools/dungeon/options.hpp"

#include <gtest/gtest.h>

namespace quota::dungeon_tool_test {
namespace {

using namespace quota::dungeon_tool;

TEST(GeneratorLibrary, MakesWhatTheProgramWrites) {
  const struct {
    std::uint64_t seed;
    int levels, width, height;
  } cases[] = {
      {3, 5, 60, 30}, {42, 5, 60, 30}, {18446744073709551615u, 5, 60, 30},
      {7, 1, 20, 10},  // no doorways
      {9, 8, 40, 20},
  };
  const generator_folder folder;
  for (const auto& c : cases) {
    generator_options options;
    options.levels = c.levels;
    options.width = c.width;
    options.height = c.height;
    options.seed = c.seed;
    EXPECT_EQ(generate_dungeon(options),
              folder.generate(std::to_string(c.seed), c.levels, c.width, c.height))
        << "seed " << c.seed << ", " << c.levels << " levels of " << c.width << "x" << c.height;
  }
}

TEST(GeneratorLibrary, WithoutASeedEveryDungeonDiffers) {
  const generator_options options;
  EXPECT_NE(generate_dungeon(options), generate_dungeon(options));
}

}  // namespace
}  // namespace quota::dungeon_tool_test
