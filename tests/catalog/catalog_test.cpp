// The seed catalog: for seeds 1 to 20, the population of every level and the last frame of a
// short game of random input must be what tests/catalog/catalog.txt holds. A change that is
// meant to alter play regenerates the catalog with scripts/update-catalog (which sets
// QUOTA_UPDATE_CATALOG=1, so that this test writes the file instead of reading it).
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "catalog_file.hpp"
#include "seed_entry.hpp"

namespace {

using quota_catalog::catalog_section;

constexpr unsigned FIRST_SEED = 1;
constexpr unsigned LAST_SEED = 20;
const char* const CATALOG = QUOTA_SOURCE_DIR "/tests/catalog/catalog.txt";

std::map<unsigned, catalog_section> committed_sections() {
  std::ifstream in(CATALOG);
  std::stringstream text;
  text << in.rdbuf();
  return quota_catalog::read_sections(text.str());
}

void expect_in_catalog(unsigned seed, const std::vector<std::string>& entry,
                       const std::map<unsigned, catalog_section>& sections) {
  const auto section = sections.find(seed);
  if (section == sections.end()) {
    ADD_FAILURE() << "seed " << seed << " is not in " << CATALOG;
    return;
  }
  const std::string difference = quota_catalog::first_difference(section->second, entry);
  if (!difference.empty())
    ADD_FAILURE() << "seed " << seed << " plays otherwise than the catalog: " << difference
                  << " (scripts/update-catalog rewrites the catalog when that is meant)";
}

TEST(Catalog, EverySeedBuildsAndPlaysAsCatalogued) {
  quota_test::headless_session session("catalog");
  const bool update = std::getenv("QUOTA_UPDATE_CATALOG") != nullptr;
  const std::map<unsigned, catalog_section> sections = committed_sections();
  std::ostringstream written;
  for (unsigned seed = FIRST_SEED; seed <= LAST_SEED; ++seed) {
    const std::vector<std::string> entry = quota_catalog::seed_entry(seed, session);
    if (update) {
      for (const std::string& line : entry) written << line << '\n';
    } else {
      expect_in_catalog(seed, entry, sections);
    }
  }
  if (update) {
    std::ofstream out(CATALOG, std::ios::trunc);
    out << written.str();
    out.close();
    ASSERT_FALSE(out.fail()) << "cannot write " << CATALOG;
  } else {
    EXPECT_EQ(sections.size(), LAST_SEED - FIRST_SEED + 1) << CATALOG << " holds other seeds";
  }
}

// The catalog is written by playing every seed in turn in one process; a seed played alone in
// its own process must give the same entry (each game numbers its actors and items itself).
TEST(Catalog, ASeedPlayedFirstInItsProcessGivesItsEntry) {
  if (std::getenv("QUOTA_UPDATE_CATALOG")) GTEST_SKIP() << "the catalog is being written";
  quota_test::headless_session session("catalog");
  const unsigned seed = LAST_SEED;
  expect_in_catalog(seed, quota_catalog::seed_entry(seed, session), committed_sections());
}

TEST(CatalogFile, TheFirstDifferenceNamesTheCatalogLine) {
  const catalog_section section = quota_catalog::read_sections(
      "seed 1\nlevel 0\nactor A 1 2\nseed 2\nlevel 0\nactor B 3 4\n")[2];
  struct {
    std::vector<std::string> entry;
    std::string report;
  } cases[] = {
      {{"seed 2", "level 0", "actor B 3 4"}, ""},
      {{"seed 2", "level 0", "actor B 3 5"},
       "catalog.txt line 6 is 'actor B 3 4' but the game gives 'actor B 3 5'"},
      {{"seed 2", "level 0"}, "catalog.txt line 6 is 'actor B 3 4' but the game gives (none)"},
      {{"seed 2", "level 0", "actor B 3 4", "item C 1 1"},
       "catalog.txt line 7 is (none) but the game gives 'item C 1 1'"},
  };
  EXPECT_EQ(section.first_line, 4);
  for (const auto& c : cases)
    EXPECT_EQ(quota_catalog::first_difference(section, c.entry), c.report) << c.entry.back();
}

}  // namespace
