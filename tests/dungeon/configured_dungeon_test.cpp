// The dungeon as the configuration asks for it: sizes that cannot make a map stop before the
// generator runs, and the run's seed reaches the generator. The generator linked into the game
// makes the dungeon that the started one writes.
#include "quota/dungeon/configured_dungeon.hpp"

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "quota/dungeon/in_process_dungeon.hpp"
#include "tests/support/config_fixture.hpp"

namespace quota {
namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder of its own, so the marker and dungeon files of one test cannot
// be mistaken for those of another.
class ConfiguredDungeon : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the XXXXXX in place with the name it chose, so it needs a writable
    // string, and the path is valid only after the call.
    std::string pattern = (fs::temp_directory_path() / "quota-configured-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    mFolder = pattern;
  }
  void TearDown() override { fs::remove_all(mFolder); }

  // The fixture configuration with this generator, writing into the scratch folder.
  configuration with_generator(const std::string& command, const std::string& more = "") const {
    // Serializing adds the quotes and escapes, which lets shell commands full of quotation marks
    // pass through JSON intact. The text in `more` is appended raw and must therefore begin with a
    // comma.
    const std::string generator = picojson::value(command).serialize();
    const std::string file = picojson::value(file_path("dungeon.txt")).serialize();
    return quota_test::build_configuration("{\"DUNGEON_GENERATOR\": " + generator +
                                           ", \"DUNGEON_FILENAME\": " + file + more + "}");
  }
  std::string file_path(const std::string& name) const { return (mFolder / name).string(); }

  fs::path mFolder;
};

TEST_F(ConfiguredDungeon, SizesThatMakeNoMapStopBeforeTheGeneratorRuns) {
  const std::string ran = file_path("ran");
  // The generator's only effect is to create the file "ran", so its absence below proves that the
  // size check came first.
  const configuration settings = with_generator("touch '" + ran + "'", ", \"LEVEL_PADDING\": -40");
  std::ostringstream reports;
  try {
    fetch_configured_dungeon(settings, std::nullopt, reports);
    FAIL() << "a dungeon was fetched";
  } catch (const tessel::check_failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("left < right && top < bottom"), std::string::npos)
        << failure.what();
  }
  EXPECT_FALSE(fs::exists(ran));
  EXPECT_EQ(reports.str(), "");
}

// The variable is cleared first because an inherited value would reach the generator in the row
// without a seed, and would also break the last check.
TEST_F(ConfiguredDungeon, TheSeedReachesTheGeneratorWhenThereIsOne) {
  ::unsetenv("QUOTA_DUNGEON_SEED");
  // Floor when the generator sees the seed 7, wall otherwise.
  const std::string out = "'" + file_path("dungeon.txt") + "'";
  const configuration settings =
      with_generator("if [ \"$QUOTA_DUNGEON_SEED\" = 7 ]; then printf . > " + out +
                     "; else printf '#' > " + out + "; fi");
  // The row with seed 8 shows that the value itself arrives, not merely that some seed was set.
  const struct {
    std::optional<unsigned> seed;
    char cell;
  } rows[] = {{7u, '.'}, {std::nullopt, '#'}, {8u, '#'}};
  for (const auto& row : rows) {
    std::ostringstream reports;
    const dungeon_text text = fetch_configured_dungeon(settings, row.seed, reports);
    // front() on an empty string is undefined, so the test must stop here if nothing was read.
    ASSERT_FALSE(text.mCells.empty());
    EXPECT_EQ(text.mCells.front(), row.cell) << (row.seed ? std::to_string(*row.seed) : "none");
    EXPECT_EQ(reports.str(), "");
  }
  EXPECT_EQ(std::getenv("QUOTA_DUNGEON_SEED"), nullptr) << "the game's environment is its own";
}

TEST_F(ConfiguredDungeon, TheLinkedGeneratorMakesTheStartedOnesDungeon) {
  const configuration settings = with_generator(
      QUOTA_BINARY_DIR "/quota-dungeon --levels 5 --width 60 --height 30 --output '" +
      file_path("dungeon.txt") + "'");
  // The last seed is above 2147483647, so it would not survive a trip through a signed 32-bit
  // integer.
  for (unsigned seed : {1u, 3u, 4000000000u}) {
    std::ostringstream reports;
    const dungeon_text started = fetch_configured_dungeon(settings, seed, reports);
    const dungeon_text linked = generate_configured_dungeon(settings, seed);
    EXPECT_EQ(linked.mCells, started.mCells) << "seed " << seed;
    EXPECT_EQ(linked.mMarkers, started.mMarkers) << "seed " << seed;
    EXPECT_EQ(reports.str(), "");
  }
  // The started generator did write this file, so its absence shows that fetching removed it and
  // that the linked run left none behind.
  EXPECT_FALSE(fs::exists(file_path("dungeon.txt")));
}

TEST_F(ConfiguredDungeon, TheLinkedGeneratorRefusesWhatItCannotRun) {
  // The linked generator reads its options from the command without a shell, so a redirection is
  // just an unknown option to it. Asking for help is refused as well, since that yields no
  // dungeon.
  const struct {
    std::string command;
    std::string reason;
  } rows[] = {
      {"quota-dungeon --levels 5 > dungeon.txt", "unknown option '>'"},
      {"quota-dungeon --width 6", "--width needs a whole number from 20"},
      {"quota-dungeon --seed", "--seed needs a value"},
      {"quota-dungeon --help", "the help text"},
  };
  for (const auto& row : rows) {
    try {
      generate_configured_dungeon(with_generator(row.command), 3u);
      // Unlike FAIL, this does not return from the test, so the remaining rows are still tried.
      ADD_FAILURE() << row.command << " made a dungeon";
    } catch (const fatal_error& failure) {
      const std::string report = failure.what();
      EXPECT_NE(report.find("\"" + row.command + "\""), std::string::npos) << report;
      EXPECT_NE(report.find(row.reason), std::string::npos) << report;
    }
  }
}

}  // namespace
}  // namespace quota
